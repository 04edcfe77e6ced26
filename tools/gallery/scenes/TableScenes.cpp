// The drawn table for each number of players, and the seats' symbols.

#include "display/animation/Animation.h"
#include "gallery/Scene.h"
#include "game/selfplay/ScreenlessGame.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "tables/SampleTable.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::gallery {

namespace {

using namespace table;
using toolkit::Symbols;

// A scene names only what differs from these defaults: {.looks = PlayerLookSet::FRUITS1} keeps
// card design "0" and the green cloth.
struct Appearance {
    // Plain character pointers, so that the constants below can be constexpr.
    const char* cardDesign = "0";
    int tableColor = GamblingTableColorSet::GREEN;
    const char* looks = PlayerLookSet::SPICES;
};

constexpr Appearance RED_TABLE{"1", GamblingTableColorSet::RED, PlayerLookSet::JEWELS1};
constexpr Appearance BLUE_TABLE{"1", GamblingTableColorSet::BLUE, PlayerLookSet::FRUITS2};

// The game must be dealt or laid out before this call. Design, colour and looks are set first,
// because the table is built with them.
void showTable(Studio& studio, const Appearance& appearance) {
    tools::loadCardDesign(studio, appearance.cardDesign);
    GamblingTableColorSet::set(appearance.tableColor);
    PlayerLookSet::activePlayerLooks() = PlayerLookSet::getByInternalName(appearance.looks);
    studio.show<tools::SampleTable>();
}

// Returns the scene's function rather than running it. The capture by value matters: options and
// default appearance are temporaries that are gone when the scene runs, and references to them
// would dangle.
auto midGame(const game::GameOptions& options, const Appearance& appearance = {}) {
    return [=](Studio& studio) {
        // The fixed seed gives the same deal on every run.
        game::ScreenlessGame::deal(options, 2024)->playRounds(6);
        showTable(studio, appearance);
    };
}

auto crowded(const game::GameOptions& options, const Appearance& appearance = {}) {
    return [=](Studio& studio) {
        tools::layOutCrowdedGame(options);
        showTable(studio, appearance);
    };
}

const Scene twoPlayers("table-2-players", midGame({.numPlayers = 2}));
const Scene threePlayers("table-3-players", midGame({.numPlayers = 3, .descendingSequences = true}, RED_TABLE));
const Scene fourPlayers("table-4-players", midGame({.numPlayers = 4, .numCardsPerHand = 55}, BLUE_TABLE));

const Scene twoCrowded("table-2-crowded", crowded({.numPlayers = 2, .descendingSequences = true}, BLUE_TABLE));
const Scene threeCrowded("table-3-crowded", crowded({.numPlayers = 3}, {.looks = PlayerLookSet::FRUITS1}));
const Scene fourCrowded("table-4-crowded", crowded({.numPlayers = 4, .descendingSequences = true}));

const Scene dragging("table-dragging", [](Studio& studio) {
    // Calls the returned function at once, so that the table stands before its parts are moved.
    midGame({.numPlayers = 2})(studio);
    const auto table = studio.find<tools::SampleTable>();
    GameSkin& skin = table->skin();

    const auto& card = skin.playerSkins().front().handCards.front();
    const auto& target = skin.commonSkin().sequences.front();
    card->hideGlowFilter();
    card->showMovingCardShadow();
    card->setPosition(target->place().center());
    // The card now lies over the sequence and must be drawn after it to stay visible.
    skin.bringToFront(card.get());
    target->showShading();

    table->layout().setSequenceToTopmost(3);
    table->layout().commonLayout().sequences[3]->flashingAnimation().play();
    // A short wait and no settling, as the flash is to be caught under way.
    studio.wait(300ms);
});

const Scene seatSymbols("seat-symbols", [](Studio& studio) {
    const auto page = studio.addPage();
    for (const char* set :
         {PlayerLookSet::SPICES, PlayerLookSet::JEWELS1, PlayerLookSet::FRUITS1, PlayerLookSet::FRUITS2}) {
        const PlayerLooks looks = PlayerLookSet::getByInternalName(set);
        page->addElement(
            PlayerSymbol::createSet(looks, 4, Symbols::SCALE_FACTOR_L, 0, PlayerSymbol::ShadowType::REGULAR_SHADOW));
    }
    for (const bool darkMode : {true, false}) {
        const auto row = page->addRow();
        // The phase is set by hand, so five moments of the indicator stand side by side without
        // waiting, ten in all with both modes.
        for (const int phase : {0, 1, 8, 15, 29})
            row->add<PlayerBusyIndicator>(darkMode)->setPhase(phase);
    }
});

} // namespace

} // namespace fennick::gallery
