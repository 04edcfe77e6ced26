/*
 * Arranges the badges of a set of options in rows. Each class lists its badges as compact rows,
 * and one shared routine keeps those rows, joins them into one or splits them into a column. The
 * badges are made during initialization, not in the constructor, so that the list of the actual
 * subclass is used.
 */
#include "screens/setup/GameOptionsGroup.h"

#include "display/stage/AspectRatio.h"
#include "foundation/appearance/Dimensions.h"
#include "toolkit/layout/Arranging.h"

namespace fennick::screens {

using enum GameOptionSymbol::Type;

namespace {

// In dp
constexpr double HORIZONTAL_GAP = 4;
constexpr double VERTICAL_GAP = 8;

} // namespace

std::shared_ptr<GameOptionsGroup>
GameOptionsGroup::newInstanceDependingOnAspectRatio(bool landscape, const game::GameOptions& options) {
    return make<FennickOptionsGroup>(landscape ? HORIZONTAL : COMPACT, options);
}

bool GameOptionsGroup::suitsOneRow(double screenWidth) {
    return display::AspectRatio::landscape() && toolkit::hasRoomForRow(screenWidth);
}

GameOptionsGroup::GameOptionsGroup(Layout layout, const game::GameOptions& options, double scale)
    : VGroup({.gap = dp(VERTICAL_GAP)}), arrangement_(layout), options_(options), symbolScale_(scale) {}

// The subclass with rows of two, one and two badges gives three rows when compact, one row of five
// when horizontal and five rows of one when vertical.
void GameOptionsGroup::initialize() {
    std::shared_ptr<Group> row;
    for (const auto& compactRow : createSymbols()) {
        for (const auto& symbol : compactRow) {
            // The first badge opens a row in any layout. After that, a compact layout opens one at
            // the first badge of each list, which is recognized by comparing pointers.
            if (!row || arrangement_ == VERTICAL || (arrangement_ == COMPACT && symbol == compactRow.front()))
                row = addRow({.gap = dp(HORIZONTAL_GAP)});
            row->addElement(symbol);
        }
    }
}

GameOptionsGroup::Rows GameOptionsGroup::createSymbols() const {
    return {rowOf<GameOptionSymbol>({TYPE_NUM_PLAYERS})};
}

GameOptionsGroup::Rows RanvelOptionsGroup::createSymbols() const {
    return {rowOf<RanvelOptionSymbol>({TYPE_NUM_PLAYERS, TYPE_NUM_RESERVE_CARDS}),
            rowOf<RanvelOptionSymbol>({TYPE_ASCENDING_AND_DESCENDING_SEQUENCES, TYPE_PLACING_JOKER_ON_TOP_OF_JOKER})};
}

// The badge class matters as well as the type: the jokers are drawn by this class alone, and it
// labels the piles by the rule for kings.
GameOptionsGroup::Rows FennickOptionsGroup::createSymbols() const {
    return {rowOf<FennickOptionSymbol>({TYPE_NUM_PLAYERS, TYPE_NUM_RESERVE_CARDS}),
            rowOf<FennickOptionSymbol>({TYPE_ASCENDING_AND_DESCENDING_SEQUENCES}),
            rowOf<FennickOptionSymbol>({TYPE_NUM_JOKERS, TYPE_PLACING_JOKER_ON_TOP_OF_JOKER})};
}

} // namespace fennick::screens
