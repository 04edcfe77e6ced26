/*
 * Turns a contest result into what is shown for it: colour, place name, time left and symbols. The
 * podium table decides which places have a medal, and `placeOnThePodium()` guards the lookups in
 * it by place. The set last received is kept process-wide and swapped as a whole.
 */
#include "accounts/AwardSet.h"

#include "foundation/DateTime.h"
#include "foundation/appearance/AppAppearance.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "platform/core/Clock.h"

#include <array>

namespace fennick::accounts {

using foundation::BaseColors;

namespace {

struct Medal {
    Rgb color;
    const char* name;
};

// Place 1 is at index 0, and the size of the table is the limit of the podium.
constexpr std::array<Medal, 3> PODIUM{{
    {BaseColors::GOLD, textId("Gold")},
    {BaseColors::SILVER, textId("Silver")},
    {BaseColors::BRONZE, textId("Bronze")},
}};

struct CurrentAwardSet {
    std::shared_ptr<AwardSet> instance;
};

} // namespace

Rgb colorOfPlace(std::uint32_t place) {
    // Zero must be caught here, as `place - 1` would wrap around for an unsigned number. Place 2
    // gives silver, 7 dark red and 11 black.
    if (place == 0 || place > LAST_HIGHLIGHTED_PLACE)
        return BaseColors::BLACK;
    return place <= PODIUM.size() ? PODIUM[place - 1].color : BaseColors::DARK_RED;
}

bool Award::placeOnThePodium() const {
    return pos > 0 && pos <= PODIUM.size();
}

bool Award::offlineGames() const {
    // Any other id counts as online.
    return id == foundation::AppAppearance::offlineId();
}

QString Award::positioning() const {
    return placeOnThePodium() ? translate(PODIUM[pos - 1].name) : translate("{0}. place", {QString::number(pos)});
}

bool Award::fromActualMonthAndYear() const {
    return foundation::DateTime::sameMonthAndYear(utcMonthAndYear, currentUtcMonth());
}

QString Award::stateOfCompletion() const {
    if (!fromActualMonthAndYear())
        return translate("Completed");
    // The contest ends with the UTC month, whichever month the device is in.
    const QDate today = service<Clock>().currentDateTime().toUTC().date();
    // On the 28th of a month of 30 days this gives 2; on the last day it gives 0, which is shown
    // as less than a day.
    const int daysLeft = today.daysInMonth() - today.day();
    return daysLeft > 0 ? translate("{0} day left", {QString::number(daysLeft)})
                        : translate("Less than {0} day", {"1"});
}

AwardSymbol Award::symbolTrophy() const {
    if (offlineGames())
        return placeOnThePodium() ? AwardSymbol::TROPHY_OFFLINE : AwardSymbol::RANK_OFFLINE;
    return placeOnThePodium() ? AwardSymbol::TROPHY_ONLINE : AwardSymbol::RANK_ONLINE;
}

AwardSymbol Award::symbolContestType() const {
    return offlineGames() ? AwardSymbol::ROBOT : AwardSymbol::ONLINE;
}

std::shared_ptr<AwardSet> AwardSet::instance() {
    return processWide<CurrentAwardSet>().instance;
}

void AwardSet::setInstance(std::shared_ptr<AwardSet> awardSet) {
    // Whoever still holds the former set keeps it alive through the shared pointer.
    processWide<CurrentAwardSet>().instance = std::move(awardSet);
}

std::size_t AwardSet::addAward(Award award) {
    awards_.push_back(std::move(award));
    return awards_.size();
}

} // namespace fennick::accounts
