#pragma once

// A table that shows the running game without playing it, for pictures and tests.
//
//     ScreenlessGame::deal({.numPlayers = 4}, 7)->playRounds(6);
//     stage.add<SampleTable>();

#include "game/GameOptions.h"
#include "table/layout/GameLayout.h"
#include "table/skins/GameSkin.h"

namespace fennick::tools {

class StageDriver;

/// Loads the front and the back design of this name.
void loadCardDesign(StageDriver& driver, const QString& name = "0");

/// Gives a game that has hardly begun all that a table can have to show: full discard piles, a joker that stands for
/// a ten, and an empty building pile that takes no joker.
void crowdRunningGame();
/// Deals a game, and crowds it.
void layOutCrowdedGame(const game::GameOptions& options);

/// Fills its parent. The table is built when it is first laid out, and follows every change of size.
class SampleTable final : public display::Group {
public:
    /// Only this seat's hand is face up.
    void setSeatAtFoot(int seat);
    /// Draws the whole game anew.
    void redraw();

    [[nodiscard]] table::GameLayout& layout() const { return *layout_; }
    [[nodiscard]] table::GameSkin& skin() const { return *skin_; }

private:
    class Viewpoint;

    void initialize() override;
    void onResize() override;

    std::shared_ptr<Viewpoint> viewpoint_;
    std::shared_ptr<table::GameLayout> layout_;
    std::shared_ptr<table::GameSkin> skin_;
};

} // namespace fennick::tools
