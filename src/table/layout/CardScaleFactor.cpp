#include "table/layout/CardScaleFactor.h"

#include "display/stage/AspectRatio.h"
#include "game/GameOptions.h"
#include "game/cards/Deck.h"
#include "platform/core/ProcessWide.h"
#include "table/layout/CardGeometry.h"
#include "table/layout/GameLayout.h"
#include "table/media/CardSupplier.h"

namespace fennick::table {

using display::AspectRatio;

namespace {

constexpr double STOCK = CardScaleFactor::UPSIZE_FACTOR;
constexpr int HAND = game::HandCardSet::MAX_CARDS;
constexpr int DISCARD_PILES = game::HelpDeckSet::MAX_DECKS;

struct CardScale {
    double value = CardScaleFactor::NEUTRAL_ELEMENT;
};

/// What has to fit along one axis, in unit paddings and in cards of full size.
struct Demand {
    double paddings;
    double cards;

    [[nodiscard]] double cardLengthWithin(double length) const { return (length - paddings * unitPadding()) / cards; }
};

int numPlayers() {
    return game::GameOptions::instance().numPlayers;
}

/// The widest row: that of slot 0, or two opponents side by side.
Demand across() {
    const double tablePaddings = GameLayout::numHorizontalPaddings();
    if (AspectRatio::landscape() && numPlayers() > 2) {
        const double factor = CardScaleFactor::DOWNSIZE_FACTOR;
        const double cardsOfArea = factor * (STOCK + 1 + DISCARD_PILES) + CardDimensions::overlappingFactorOf(HAND - 1);
        return {tablePaddings + 2 * factor * PlayerLayout::numHorizontalPaddings(), 2 * cardsOfArea};
    }
    return {tablePaddings + PlayerLayout::numHorizontalPaddings() + PlayerLayout::numAdditionalHorizontalPaddingsAt(0),
            STOCK + HAND + (AspectRatio::landscape() ? DISCARD_PILES : 0)};
}

/// The areas that lie above each other, and the row of building piles.
Demand down() {
    const double tablePaddings = GameLayout::numVerticalPaddings();
    if (AspectRatio::landscape()) {
        // A fourth player's area shares the row of the building piles.
        const int numAreas = numPlayers() > 3 ? 3 : 2;
        return {tablePaddings + numAreas * PlayerLayout::numVerticalPaddings(),
                STOCK + 1 + STOCK * CardScaleFactor::getAt(1)};
    }
    const double areas = 1 + (numPlayers() - 1) * CardScaleFactor::getAt(1);
    return {tablePaddings + numPlayers() * PlayerLayout::numVerticalPaddings(), areas * (STOCK + 1) + 1};
}

} // namespace

void CardScaleFactor::determine(QSizeF effectiveSize) {
    const double byWidth = across().cardLengthWithin(effectiveSize.width()) / CardSupplier::WIDTH_OF_CARD;
    const double byHeight = down().cardLengthWithin(effectiveSize.height()) / CardSupplier::HEIGHT_OF_CARD;
    processWide<CardScale>().value = std::max(std::min(byWidth, byHeight), 0.0);
}

double CardScaleFactor::value() {
    return processWide<CardScale>().value;
}

bool CardScaleFactor::neutralAt(int slot) {
    return slot == 0 || numPlayers() <= (AspectRatio::landscape() ? 2 : 3);
}

} // namespace fennick::table
