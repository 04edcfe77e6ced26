/*
 * Turns a level into a title's name and a badge number, and builds the group that shows them.
 * Levels are cut into bands of equal length: the band picks one of the plain names, or the number
 * behind a grandmaster's grade, and longer bands of their own pick the badge. The constructor adds
 * the badge first and then puts the label before or after it.
 */
#include "screens/stats/progress/Title.h"

#include "foundation/localization/Localization.h"
#include "screens/stats/progress/LevelColor.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/symbols/SharedPicture.h"

namespace fennick::screens {

using namespace display;
using accounts::Level;
using toolkit::LabelPosition;

namespace {

constexpr double GAP = 4; // dp

// The size follows from the level constants. Surplus names would not compile, but missing ones
// would leave null pointers at the end, so a change of either constant needs a matching list.
constexpr std::array<const char*, Level::MAX_LEVEL_LEGEND / Level::LEVELS_BETWEEN_TITELS> PLAIN_TITLES{
    textId("Beginner"),   textId("Recruit"),   textId("Enthusiast"), textId("Apprentice"), textId("Graduate"),
    textId("Aficionado"), textId("Talented"),  textId("Skilled"),    textId("Seasoned"),   textId("Specialist"),
    textId("Expert"),     textId("Veteran"),   textId("Pro"),        textId("Poker face"), textId("Genius"),
    textId("Master"),     textId("Superstar"), textId("Superjock"),  textId("Champion"),   textId("Legend"),
};

struct Grade {
    /// The last level below the grade.
    std::uint32_t above;
    const char* name;
};

/// The highest first.
constexpr std::array<Grade, 6> GRADES{{
    {Level::MAX_LEVEL_PLATINUM_GRANDMASTER, textId("Diamond Grandmaster")},
    {Level::MAX_LEVEL_GOLD_GRANDMASTER, textId("Platinum Grandmaster")},
    {Level::MAX_LEVEL_SILVER_GRANDMASTER, textId("Gold Grandmaster")},
    {Level::MAX_LEVEL_BRONZE_GRANDMASTER, textId("Silver Grandmaster")},
    {Level::MAX_LEVEL_GRANDMASTER, textId("Bronce Grandmaster")},
    {Level::MAX_LEVEL_LEGEND, textId("Grandmaster")},
}};

/// Into which band of this length a level falls, from 0. Level 0 belongs to the first.
constexpr std::uint32_t bandOf(std::uint32_t level, std::uint32_t length) {
    // Level 0 is caught first because the unsigned subtraction would wrap round. With a length of
    // 5, levels 1 to 5 give 0 and level 6 gives 1.
    return level == 0 ? 0 : (level - 1) / length;
}

// The 0 before the number is fixed, which suits the one-digit badges up to MAX_BADGES.
Picture badgePicture(std::uint32_t badge) {
    return toolkit::sharedPicture(u"assets/img/badges/badge0%1.png"_qs.arg(badge));
}

} // namespace

QString Title::determineExpression(std::uint32_t level) {
    // The first match wins, so the order of GRADES matters: with the lowest grade in front, the
    // higher ones would never be reached.
    for (const auto& [above, name] : GRADES) {
        // Numbering starts afresh in each grade: the first level above the threshold leaves a
        // difference of 1, hence band 0 and the number 1.
        if (level > above)
            return translate(name) + u' ' + QString::number(bandOf(level - above, Level::LEVELS_BETWEEN_TITELS) + 1);
    }
    // Only levels up to MAX_LEVEL_LEGEND get here. The index stays within the array as long as
    // that constant is a multiple of LEVELS_BETWEEN_TITELS.
    return translate(PLAIN_TITLES[bandOf(level, Level::LEVELS_BETWEEN_TITELS)]);
}

std::uint32_t Title::determineBadge(std::uint32_t level) {
    // Bands count from 0 and badges from 1. Band 4 gives badge 5, and higher bands stay at 5.
    return std::min(bandOf(level, Level::LEVELS_BETWEEN_BADGES) + 1, MAX_BADGES);
}

Title::Title(Level level, LabelPosition labelPosition, double scale) {
    const ListLayout layout{
        .gap = dp(GAP), .horizontalAlign = HorizontalAlign::CENTER, .verticalAlign = VerticalAlign::MIDDLE};
    const bool stacked = labelPosition == LabelPosition::TOP || labelPosition == LabelPosition::BOTTOM;
    toolkit::setRowOrColumnLayout(*this, !stacked, layout);

    const ColorTransform tint = LevelColor::colorTransformForTitle(level.value());
    addElement(toolkit::Symbols::createAndScale(badgePicture(determineBadge(level.value())), scale, tint));
    if (labelPosition == LabelPosition::NONE)
        return;

    label_ = make<Label>(determineExpression(level.value()), "mTextBold center", foundation::BaseColors::GREY);
    label_->setTint(tint);
    const bool labelFirst = labelPosition == LabelPosition::LEFT || labelPosition == LabelPosition::TOP;
    // The badge is already in place at index 0. Inserting the label there pushes the badge back,
    // while 1 appends the label behind it.
    addElementAt(label_, labelFirst ? 0 : 1);
}

} // namespace fennick::screens
