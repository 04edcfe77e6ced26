#pragma once

// What the controllers of all kinds of play share.

#include "game/cards/CommonRepository.h"
#include "table/controllers/IGameController.h"
#include "table/controllers/IGameView.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

class GameControllerBase : public EventDispatcher, public IGameController {
public:
    /// The controller of the running or the last game; null before the first.
    [[nodiscard]] static GameControllerBase* instance();
    static void setInstance(std::shared_ptr<GameControllerBase> controller);

    [[nodiscard]] IGameView* activeView() const override { return activeView_.lock().get(); }
    void setActiveView(std::weak_ptr<IGameView> view) final { activeView_ = std::move(view); }

    /// Makes the card controller for GameOptions::instance(), which a subclass fills first.
    void initializeCardsDependingOnGameOptions(bool continueGame) override;
    void initializeGameEnvironment(bool restartGame) override;
    std::shared_ptr<GameBar> newInstanceOfGameBar() final;

    [[nodiscard]] bool continueTheGame() const final { return continueTheGame_; }
    void setContinueTheGame(bool continues) final { continueTheGame_ = continues; }
    void startGame() final;

    [[nodiscard]] int activePlayerIndex() const override { return 0; }
    void startIdleTime() override {}
    void changeActivePlayer() override;

    /// Asks first.
    void abortGame() override;
    bool handleBackKey() override { return false; }
    void exitGame(bool aborted) final;
    bool endAtQuit() override { return false; }
    void quitBeforeGameOver() override {}
    [[nodiscard]] bool aborted() const final { return aborted_; }

    void runAfterViewActivated() override {}
    void runAfterViewDeactivated() override {}

protected:
    /// Writes a player's name and pictogram into the look of its seat.
    static void labelSeat(int order, const QString& playerName, toolkit::Symbol symbol);

    /// Makes the player of a seat, and labels the seat.
    virtual std::shared_ptr<game::RanvelPlayer> createPlayer(int order) = 0;
    /// A subclass makes its own bar and wires the items that it adds. Back and Mute are wired for it.
    virtual std::shared_ptr<GameBar> createGameBar();
    /// The seed of the shuffle.
    [[nodiscard]] virtual int initialInt() const { return game::CommonRepository::NO_SEED; }
    /// Whether the game's activities are logged, so that it can be saved and undone.
    [[nodiscard]] virtual bool withLogging() const { return false; }

    /// The last step of startGame(): deals the stock piles, from seat 0 on.
    virtual void deal();
    /// Runs once per game within exitGame(), with aborted() set and before the view leaves.
    virtual void onExit() {}

private:
    std::vector<std::shared_ptr<game::RanvelPlayer>> createAllPlayers();

    std::weak_ptr<IGameView> activeView_;
    bool aborted_ = false;
    bool continueTheGame_ = false;
};

} // namespace fennick::table
