/*
 * Answers questions about the running app from its stage, its view navigator and the game's card
 * piles. An open pop-up takes precedence over what lies below it, both for the name of what is in
 * front and for whether the user has to wait. The table check joins two results: a count of the
 * places where the model holds each card, and the differences between the model and what the table
 * draws.
 */
#include "autoplay/monkey/Inspection.h"

#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"
#include "home/HomeScreen.h"
#include "table/play/Game.h"
#include "table/play/GameTable.h"
#include "tables/TableCheck.h"
#include "tables/TablePlayer.h"

#include <cxxabi.h>

namespace fennick::tools {

using namespace display;
using game::CommonRepository;

namespace {

QString classOf(const Element& element) {
    // typeid gives the element's real class, not Element. The demangler allocates with malloc, so
    // the name has to go back through std::free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(element).name(), nullptr, nullptr, nullptr), &std::free);
    // Keeps the part after the last "::", so fennick::home::HomeScreen becomes HomeScreen.
    return QString::fromLatin1(name.get()).section("::", -1);
}

// faultsOfTable() counts the cards in these piles, so a pile left out here would have each of its
// cards reported as lying in 0 places.
std::vector<const game::Deck*> allPiles() {
    std::vector<const game::Deck*> piles{&CommonRepository::deposit(), &CommonRepository::talon()};
    for (int index = 0; index < game::SequenceSet::MAX_SEQUENCES; ++index)
        piles.push_back(CommonRepository::sequenceSet().getSequenceAt(index));
    for (const auto& player : game::PlayerSet::instance().players()) {
        piles.insert(piles.end(), {&player->repository.handCards, &player->repository.reserve});
        for (const game::Deck& pile : player->repository.helpDecks)
            piles.push_back(&pile);
    }
    return piles;
}

} // namespace

std::shared_ptr<Callout> openPopup(const StageDriver& driver) {
    std::shared_ptr<Callout> frontmost;
    for (const ElementPtr& element : driver.stage().popUpLayer().elements()) {
        // A later open pop-up replaces an earlier one, so the last in the layer's order wins;
        // those no longer open are passed over.
        if (auto popup = std::dynamic_pointer_cast<Callout>(element); popup && popup->isOpen())
            frontmost = std::move(popup);
    }
    return frontmost;
}

QString nameOfFront(const StageDriver& driver) {
    if (const auto popup = openPopup(driver))
        return classOf(*popup);
    if (TablePlayer::game() && game::GameOptions::instance().online)
        return "OnlineGame";
    const View* view = ViewNavigator::current()->activeView();
    return view ? classOf(*view) : u"Splash"_qs;
}

bool keepsUserWaiting(const StageDriver& driver) {
    if (openPopup(driver))
        return false;
    // While a game runs, only the turn decides; the screen checks below are for the time outside a
    // game.
    if (TablePlayer::game())
        return !TablePlayer::myTurn();
    if (const auto* home = ViewNavigator::current()->activeViewAs<home::HomeScreen>(); home && !home->idle())
        return true;
    const auto* screen = ViewNavigator::current()->activeViewAs<toolkit::ScreenBase>();
    return !screen || screen->busy() || screen->viewContainerBase().darkened() || !screen->content().enabled();
}

QStringList faultsOfTable() {
    // Indexed by card id, so ids must run from 0 to the total less one; at() throws on any other.
    std::vector<int> places(CommonRepository::deposit().numCardsTotal());
    for (const game::Deck* pile : allPiles()) {
        for (const game::CardPtr& card : pile->cards())
            ++places.at(card->id());
    }
    QStringList faults = differencesFromModel(TablePlayer::game()->table().skin());
    for (std::size_t id = 0; id < places.size(); ++id) {
        // A card that is both in a hand and in a sequence counts 2, and a lost one 0; both are
        // faults.
        if (places[id] != 1)
            faults << u"card %1 lies in %2 places"_qs.arg(id).arg(places[id]);
    }
    return faults;
}

} // namespace fennick::tools
