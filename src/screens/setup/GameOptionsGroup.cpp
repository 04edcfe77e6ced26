#include "screens/setup/GameOptionsGroup.h"

#include "display/stage/AspectRatio.h"
#include "foundation/Dimensions.h"
#include "screens/setup/GameOptionSymbol.h"

namespace fennick::screens {

namespace {

// In dp
constexpr double HORIZONTAL_GAP = 4;
constexpr double VERTICAL_GAP = 8;
constexpr double LEAST_SCREEN_WIDTH_FOR_ONE_ROW = 600;

struct Badge {
    GameOptionSymbol::Type type;
    int compactRow;
};

constexpr Badge BADGES[] = {
    {GameOptionSymbol::TYPE_NUM_PLAYERS, 0},
    {GameOptionSymbol::TYPE_NUM_RESERVE_CARDS, 0},
    {GameOptionSymbol::TYPE_ASCENDING_AND_DESCENDING_SEQUENCES, 1},
    {GameOptionSymbol::TYPE_NUM_JOKERS, 2},
    {GameOptionSymbol::TYPE_PLACING_JOKER_ON_TOP_OF_JOKER, 2},
};

} // namespace

std::shared_ptr<GameOptionsGroup>
GameOptionsGroup::newInstanceDependingOnAspectRatio(bool landscape, const game::GameOptions& options) {
    return make<GameOptionsGroup>(landscape ? HORIZONTAL : COMPACT, options);
}

bool GameOptionsGroup::suitsOneRow(double screenWidth) {
    return display::AspectRatio::landscape() && screenWidth >= dp(LEAST_SCREEN_WIDTH_FOR_ONE_ROW);
}

GameOptionsGroup::GameOptionsGroup(Layout layout, const game::GameOptions& options)
    : VGroup({.gap = dp(VERTICAL_GAP)}), options_(options) {
    for (const auto& [type, compactRow] : BADGES) {
        const int row = layout == COMPACT ? compactRow : 0;
        if (row == numElements())
            addRow({.gap = dp(HORIZONTAL_GAP)});
        elementAt<Group>(row)->add<GameOptionSymbol>(type, options);
    }
}

} // namespace fennick::screens
