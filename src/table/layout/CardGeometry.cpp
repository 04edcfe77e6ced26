/*
 * Computes the size and place of each pile from the present card scale. Sizes start from the
 * building pile, which is the card picture times the common scale, and the others multiply that by
 * further factors. Places build on the sizes: a player's piles are offset from the area's
 * position, the shared ones from a given corner. Nothing is cached here, so ask again after the
 * scale, the orientation or the number of players has changed.
 */
#include "table/layout/CardGeometry.h"

#include "display/stage/AspectRatio.h"
#include "foundation/appearance/Dimensions.h"
#include "game/cards/Sequence.h"
#include "table/layout/CardScaleFactor.h"
#include "table/layout/PlayerLayout.h"
#include "table/media/CardSupplier.h"

namespace fennick::table {

using display::AspectRatio;

namespace {

constexpr double UNIT_PADDING_DP = 8;
constexpr double CORNER_RADIUS_RATIO = 0.07;
/// How much of a card the next one covers in an overlapped hand.
constexpr double HORIZONTAL_OVERLAP = 0.85;
constexpr int DISCARD_PILES = game::HelpDeckSet::MAX_DECKS;

// In paddings.
constexpr int ROOM_FOR_NAME_PLATE = 3;
constexpr int GAP_AFTER_TALON = 3;
constexpr int GAP_BEFORE_HAND_IN_LANDSCAPE = 3;
constexpr int GAP_BEFORE_HAND_IN_PORTRAIT = 2;

} // namespace

double unitPadding() {
    return dp(UNIT_PADDING_DP);
}

double horizontalPaddingAt(int slot) {
    return unitPadding() * CardScaleFactor::getAt(slot);
}

QSizeF CardDimensions::sequence() {
    return QSizeF(CardSupplier::WIDTH_OF_CARD, CardSupplier::HEIGHT_OF_CARD) * CardScaleFactor::value();
}

QSizeF CardDimensions::talon() {
    return sequence() * CardScaleFactor::DOWNSIZE_FACTOR;
}

QSizeF CardDimensions::reserveAt(int slot) {
    // In a downsized slot the two factors cancel out: 0.8 * 1.25 = 1, so the stock pile is as
    // large as a building pile.
    return handCardAt(slot) * CardScaleFactor::UPSIZE_FACTOR;
}

QSizeF CardDimensions::handCardAt(int slot) {
    return sequence() * CardScaleFactor::getAt(slot);
}

QSizeF CardDimensions::commonArea() {
    // Measured from the origin, the right edge of the last building pile is the width of the whole
    // row. The draw pile is lower and adds no height.
    return {CardPositions::sequenceAt(game::SequenceSet::MAX_SEQUENCES - 1, {}).right(), sequence().height()};
}

double CardDimensions::radiusInRelationTo(double height) {
    return height * CORNER_RADIUS_RATIO;
}

double CardDimensions::overlappingFactorOf(int cardIndex) {
    // Index 4, for example, gives 4 * 0.8 * 0.15 = 0.48 widths.
    return cardIndex * CardScaleFactor::DOWNSIZE_FACTOR * (1 - HORIZONTAL_OVERLAP);
}

double CardDimensions::horizontalDistanceHandCardAt(int slot, int cardIndex) {
    // Only downsized hands in landscape overlap; in the others a padding separates the cards.
    if (AspectRatio::landscape() && !CardScaleFactor::neutralAt(slot))
        return overlappingFactorOf(cardIndex) * sequence().width();
    return cardIndex * (handCardAt(slot).width() + horizontalPaddingAt(slot));
}

double CardDimensions::maxWidthHandCardsAt(int slot) {
    return handCardAt(slot).width() + horizontalDistanceHandCardAt(slot, game::HandCardSet::MAX_CARDS - 1);
}

double CardDimensions::horizontalDistanceBetweenHelpDecksAt(const PlayerLayout& area) {
    // Each pile with its gap takes an equal share of the width, after one padding is set aside for
    // the right edge.
    return (area.width() - horizontalPaddingAt(area.index())) / DISCARD_PILES - helpDeckAt(area.index()).width();
}

QPointF CardDimensions::reachOfFanAt(const PlayerLayout& area) {
    // In landscape the pile stands one padding above the area's bottom, so this shift takes the
    // last card of the fan to one padding below the area's top. In portrait the fan stops one
    // padding short of the pile to its left.
    if (AspectRatio::landscape())
        return {0, -(area.height() - helpDeckAt(area.index()).height() - 2 * unitPadding())};
    return {-(horizontalDistanceBetweenHelpDecksAt(area) - horizontalPaddingAt(area.index())), 0};
}

QRectF CardPositions::reserve(const PlayerLayout& area) {
    return {area.position() + QPointF(horizontalPaddingAt(area.index()), ROOM_FOR_NAME_PLATE * unitPadding()),
            CardDimensions::reserveAt(area.index())};
}

QRectF CardPositions::handCardAt(int cardIndex, const PlayerLayout& area) {
    const int slot = area.index();
    const QRectF stock = reserve(area);
    const QSizeF size = CardDimensions::handCardAt(slot);
    const int gap = AspectRatio::landscape() ? GAP_BEFORE_HAND_IN_LANDSCAPE : GAP_BEFORE_HAND_IN_PORTRAIT;
    const double first = stock.right() + gap * horizontalPaddingAt(slot);
    return {
        {first + CardDimensions::horizontalDistanceHandCardAt(slot, cardIndex), stock.center().y() - size.height() / 2},
        size};
}

QRectF CardPositions::helpDeckAt(int deckIndex, const PlayerLayout& area) {
    const QSizeF size = CardDimensions::helpDeckAt(area.index());
    const double padding = horizontalPaddingAt(area.index());
    const bool landscape = AspectRatio::landscape();
    // Slot 1 speaks for the whole table here: in portrait with more than three players, even the
    // area of slot 0 gets the halved bottom padding.
    const bool crowded = !landscape && !CardScaleFactor::neutralAt(1);

    // In both orientations the row ends one padding before the area's right edge.
    const double gap = landscape ? padding : CardDimensions::horizontalDistanceBetweenHelpDecksAt(area);
    const double last = area.width() - padding - size.width();
    // Counts back from the last pile, so deck 0 lies DISCARD_PILES - 1 steps to its left.
    const QPointF inArea(last - (DISCARD_PILES - 1 - deckIndex) * (size.width() + gap),
                         area.height() - size.height() - unitPadding() / (crowded ? 2 : 1));
    return {area.position() + inArea, size};
}

QRectF CardPositions::talon(QPointF common) {
    const QSizeF size = CardDimensions::talon();
    // The draw pile has 0.8 of a building pile's height, so centring it leaves a tenth of that
    // height above and below.
    return {common + QPointF(0, (CardDimensions::sequence().height() - size.height()) / 2), size};
}

QRectF CardPositions::sequenceAt(int index, QPointF common) {
    const QSizeF size = CardDimensions::sequence();
    const double first = CardDimensions::talon().width() + GAP_AFTER_TALON * unitPadding();
    return {common + QPointF(first + index * (size.width() + unitPadding()), 0), size};
}

} // namespace fennick::table
