/*
 * Defines the sets of seat looks and holds the set in force. getByInternalName() builds four new
 * looks on each call, while activePlayerLooks() returns a reference to one process-wide array,
 * through which callers replace or edit it. lookOfSeat() reads the same array. Assigning a newly
 * built set also drops the player names and symbols that the former looks had received.
 */
#include "table/looks/PlayerLookSet.h"

#include "foundation/localization/Localization.h"
#include "platform/core/ProcessWide.h"

namespace fennick::table {

namespace {

using Colors = foundation::BaseColors;

PlayerLook dark(const char* name, Rgb background) {
    return {name, true, Colors::WHITE, background};
}

PlayerLook light(const char* name, Rgb font, Rgb background) {
    return {name, false, font, background};
}

PlayerLooks spices() {
    return {dark("Cleo Chili", Colors::CHILI), dark("Chris Cinnamon", Colors::CINNAMON),
            dark("Caspar Curry", Colors::CURRY), dark("Pepe Pimento", Colors::PIMENTO)};
}

// The two jewel sets share this function and differ only in the green of the first seat.
PlayerLooks jewels(Rgb green) {
    return {dark("Stan Smaragd", green), dark("Ruth Ruby", Colors::RUBY), dark("Amy Amethyst", Colors::AMETHYST),
            dark("Alma Amber", Colors::GOLDEN_AMBER)};
}

PlayerLooks fruits1() {
    return {light("Gil Grape", Colors::GRAPE_DARK, Colors::GRANADILLA_LIGHT),
            light("Max Mango", Colors::MANGO_DARK, Colors::MANGO_LIGHT),
            light("Caro Cherry", Colors::CHERRY_DARK, Colors::CHERRY_LIGHT),
            light("Linus Lemon", Colors::LEMON_DARK, Colors::LEMON_LIGHT)};
}

PlayerLooks fruits2() {
    return {light("Stella Strawberry", Colors::STRAWBERRY_DARK, Colors::STRAWBERRY_LIGHT),
            light("Grit Granadilla", Colors::GRANADILLA_DARK, Colors::GRANADILLA_LIGHT),
            light("Pia Pear", Colors::PEAR_DARK, Colors::PEAR_LIGHT),
            light("Blair Blueberry", Colors::BLUEBERRY_DARK, Colors::BLUEBERRY_LIGHT)};
}

struct ActiveLooks {
    PlayerLooks looks = spices();
};

} // namespace

// The comparison is case-sensitive. The spices have no branch of their own: their name reaches the
// last return, as an unknown one does.
PlayerLooks PlayerLookSet::getByInternalName(const QString& internalName) {
    if (internalName == JEWELS1)
        return jewels(Colors::EMERALD);
    if (internalName == JEWELS2)
        return jewels(Colors::SMARAGD);
    if (internalName == FRUITS1)
        return fruits1();
    if (internalName == FRUITS2)
        return fruits2();
    return spices();
}

PlayerLooks& PlayerLookSet::activePlayerLooks() {
    // Looks that were copied from here, such as the one in a PlayerLayout, do not follow a later
    // assignment.
    return processWide<ActiveLooks>().looks;
}

QString PlayerLookSet::externalName() const {
    const QString name = translate(langExpression);
    // The space comes only with an affix: "Jewels" with the affix "2" gives "Jewels 2", and
    // without one it stays "Jewels".
    return affix.isEmpty() ? name : name + u' ' + affix;
}

} // namespace fennick::table
