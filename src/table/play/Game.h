#pragma once

// The screen on which every game is played; GameMode leads to it. It starts the game, serves the controller and sees
// to the way out. GameTable draws the game and takes the input, and TurnLoop moves it on.

#include "table/controllers/IGameView.h"
#include "toolkit/frame/Screen.h"

namespace fennick::table {

class GameTable;
class IGameController;
class TurnLoop;

class Game final : public toolkit::ScreenBase, public IGameView {
public:
    Game();

    [[nodiscard]] GameTable& table() const { return *table_; }
    /// True from the moment that the game is over, aborted or left.
    [[nodiscard]] bool stopped() const { return stopped_; }

    [[nodiscard]] toolkit::ViewContainerBase& viewContainerBase() const override;
    void changeActivePlayer() override;
    void prepareExit() override;
    void openAbortOrContinueGame() override;
    void closeAbortOrContinueGame() override;
    [[nodiscard]] display::Callout* abortOrContinueGame() const override;
    void enablePlayerSkin() override;
    void disablePlayerSkin() override;
    void enablePlayerSkinAndHideBusyIndicator() override;
    void disablePlayerSkinAndHideBusyIndicator() override;
    void showBusyIndicator() override { ScreenBase::showBusyIndicator(); }
    std::shared_ptr<CardSkin> getSourceOfUndoLastMove() override;
    std::shared_ptr<CardSkin> getTargetOfUndoLastMove() override;
    void completeSourceOfUndoLastMove() override;

private:
    void initialize() override;
    void onCreationComplete() override;
    void onActivate() override;
    void onDeactivate() override;
    void onBackKeyPressed(const Event& event) override;
    void onAppQuit() override;

    void fitTable();
    void startGame();
    void buildTable();
    void onGameIsReady();
    void onRestoringAborted();
    void giveUpSavedGame();
    void emptyBrokenSavedGame();
    void stop();
    void leave();

    std::shared_ptr<IGameController> controller_;
    std::shared_ptr<GameTable> table_;
    std::shared_ptr<TurnLoop> turnLoop_;
    std::weak_ptr<display::Callout> abortOrContinueCallout_;
    bool stopped_ = false;
    /// Until the broken saved game has been emptied.
    bool restoreFailed_ = false;
    /// From the end of the game until its advert is over.
    bool leaving_ = false;
};

} // namespace fennick::table
