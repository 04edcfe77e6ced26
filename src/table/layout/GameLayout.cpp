/*
 * Places the players' areas and the frames of the common piles in the rectangle that
 * effectiveArea() computes. create() makes the elements once and ends in resize(), which can then
 * be repeated whenever the size or the orientation changes. resize() has the card scale determined
 * before it asks for any size or position, because those are measured at the present scale. The
 * local helpers turn a slot into a column, given as a share of the table's width, and a row,
 * measured from the table's top edge, its bottom edge or the gap between.
 */
#include "table/layout/GameLayout.h"

#include "display/stage/AspectRatio.h"
#include "game/cards/CommonRepository.h"
#include "table/layout/CardGeometry.h"
#include "table/layout/CardScaleFactor.h"
#include "toolkit/bars/GameBarBase.h"

namespace fennick::table {

using display::AspectRatio;

namespace {

constexpr int BUILDING_PILES = game::SequenceSet::MAX_SEQUENCES;

// Where across the table something is centred, as a share of its width.
constexpr double LEFT_HALF = 0.25;
constexpr double MIDDLE = 0.5;
constexpr double RIGHT_HALF = 0.75;

int numPlayers() {
    return game::GameOptions::instance().numPlayers;
}

double leftEdgeOf(QSizeF size, double column, const QRectF& table) {
    // The column counts from the table's left edge, not from the layout's: with a table from 80 to
    // 1000, a share of 0.25 and a width of 200, the result is 80 + 230 - 100 = 210.
    return table.left() + column * table.width() - size.width() / 2;
}

double columnOfSlot(int slot) {
    // In landscape with three or four players, slot 1 takes the left half, and slots 2 and 3 share
    // the right one.
    if (slot == 0 || numPlayers() == 2 || !AspectRatio::landscape())
        return MIDDLE;
    return slot == 1 ? LEFT_HALF : RIGHT_HALF;
}

/// The top edge of the areas of the opponents that lie above the building piles.
double topOfOpponent(int slot, const QRectF& table) {
    // In portrait the highest slot is on top: with four players, slot 3 has 4 - 1 - 3 = 0 areas
    // above it and slot 1 has two. The step is this slot's own height, so the stack is even only
    // while the opponents' areas are equally tall.
    const int areasAbove = AspectRatio::landscape() ? 0 : numPlayers() - 1 - slot;
    return table.top() + unitPadding() + areasAbove * (PlayerLayout::determineSizeAt(slot).height() + unitPadding());
}

double topOfOwnArea(const QRectF& table) {
    return table.bottom() - unitPadding() - PlayerLayout::determineSizeAt(0).height();
}

/// The top edge of something that is centred between slot 1 and slot 0.
double topInMiddleRow(QSizeF size, const QRectF& table) {
    const double above = topOfOpponent(1, table) + PlayerLayout::determineSizeAt(1).height();
    // With slot 1 ending at 200, the own area starting at 500 and a height of 100, the top is (200
    // + 500 - 100) / 2 = 300, which leaves 100 free on both sides.
    return (above + topOfOwnArea(table) - size.height()) / 2;
}

QPointF positionOfSlot(int slot, const QRectF& table) {
    const QSizeF size = PlayerLayout::determineSizeAt(slot);
    const double x = leftEdgeOf(size, columnOfSlot(slot), table);
    if (slot == 0)
        return {x, topOfOwnArea(table)};
    // In landscape slot 3 has the column of slot 2, and topOfOpponent() gives the same top for
    // both, so without this case it would cover slot 2.
    if (slot == 3 && AspectRatio::landscape())
        return {x, topInMiddleRow(size, table)};
    return {x, topOfOpponent(slot, table)};
}

QPointF positionOfCommonArea(const QRectF& table) {
    const QSizeF size = CardDimensions::commonArea();
    // Slot 3 then fills the right half of the middle row, so the common area moves to the left
    // half.
    const bool besideSlot3 = AspectRatio::landscape() && numPlayers() == 4;
    return {leftEdgeOf(size, besideSlot3 ? LEFT_HALF : MIDDLE, table), topInMiddleRow(size, table)};
}

} // namespace

double GameLayout::leftOffset() {
    return AspectRatio::landscape() ? toolkit::GameBarBase::maxVerticalTotalWidth() : 0;
}

double GameLayout::topOffset() {
    return AspectRatio::landscape() ? 0 : toolkit::GameBarBase::maxHorizontalTotalHeight();
}

int GameLayout::numHorizontalPaddings() {
    return AspectRatio::landscape() && numPlayers() > 2 ? 3 : 2;
}

int GameLayout::numVerticalPaddings() {
    return AspectRatio::landscape() ? 4 : 4 + numPlayers();
}

void GameLayout::create() {
    // The slot is also the index in playerLayouts_. The lists are only appended to, so a second
    // call would leave two sets of areas in the group.
    for (int slot = 0; slot < numPlayers(); ++slot) {
        const auto area = playerLayouts_.emplace_back(add<PlayerLayout>(slot));
        addElement(area->reserve());
        for (const auto& frame : area->helpDecks())
            addElement(frame);
    }
    commonLayout_.talon = add<DeckLayout>(DeckLayout::Filling::DARK);
    for (int pile = 0; pile < BUILDING_PILES; ++pile)
        addElement(commonLayout_.sequences.emplace_back(add<SequenceLayout>(pile))->rank());
    resize();
}

void GameLayout::resize() {
    const QRectF table = effectiveArea();
    CardScaleFactor::determine(table.size());

    for (const auto& area : playerLayouts_)
        area->placeAt(positionOfSlot(area->index(), table));

    const QPointF common = positionOfCommonArea(table);
    commonLayout_.talon->setSizeAndPosition(CardPositions::talon(common));
    for (int pile = 0; pile < BUILDING_PILES; ++pile)
        commonLayout_.sequences[pile]->setSizeAndPosition(CardPositions::sequenceAt(pile, common));
}

// Only the left and top edges move, so the bar's room is taken from the table's width or height.
// In landscape, a size of 600 by 1000 is read as 1000 by 600, and a bar 80 wide leaves a table of
// 920 by 600.
QRectF GameLayout::effectiveArea() const {
    // While the device turns, the stage can have its new orientation before this layout has its new size.
    const bool turned = AspectRatio::landscape() ? width() < height() : width() > height();
    const QRectF whole({}, turned ? size().transposed() : size());
    return whole.adjusted(leftOffset(), topOffset(), 0, 0);
}

void GameLayout::setSequenceToTopmost(int index) {
    const auto& frame = commonLayout_.sequences[index];
    // The frame goes first and its rank second; the other way round, the frame would end up over
    // its own rank. The index is used unchecked and must be that of an existing pile.
    bringToFront(frame.get());
    bringToFront(frame->rank().get());
}

} // namespace fennick::table
