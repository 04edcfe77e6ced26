#pragma once

// The controller of the joined session's games. Every device of the session deals from the same seed and runs the whole
// game; this one plays the seat of the signed-on account. The transfers exist only while a game runs.

#include "online/play/IOnlineGameController.h"
#include "online/session/Session.h"
#include "table/controllers/GameControllerBase.h"

namespace fennick::online {

class ActivityTransfer;
class MessageTransfer;
class OnlineGameBar;

class OnlineGameController final : public table::GameControllerBase, public IOnlineGameController {
public:
    void initializeCardsDependingOnGameOptions(bool continueGame) override;

    [[nodiscard]] game::RanvelPlayer* playerInDragAndDropArea() const override;
    [[nodiscard]] bool faceUpHandCardsOf(const game::RanvelPlayer& player, bool turnEnds) const override;
    [[nodiscard]] bool isMyTurn() const override;
    void startIdleTime() override;

    bool handleBackKey() override;
    bool endAtQuit() override;
    void quitBeforeGameOver() override;
    [[nodiscard]] display::ViewFactory gameOverClassType() const override;
    void runAfterViewDeactivated() override { stopTransfers(); }

    void watch(const std::shared_ptr<SessionRequest>& request, toolkit::ServerConnectionProblem::Request type) override;
    void openGameHasBeenAbortedPopup() override;
    void openPopup(const std::shared_ptr<display::Callout>& popup, toolkit::CloseHandler onClose, bool modal) override;

private:
    std::shared_ptr<game::RanvelPlayer> createPlayer(int order) override;
    std::shared_ptr<table::GameBar> createGameBar() override;
    [[nodiscard]] int initialInt() const override { return session_->seed(); }
    void deal() override;
    void onExit() override;

    void openConnProblemPopup(toolkit::ServerConnectionProblem::Request type);
    void onClosingConnProblemPopup(const display::PopUpEvent& closed);
    void openFailurePopup(const std::shared_ptr<display::Callout>& popup, toolkit::CloseHandler onClose);
    void dismissFailurePopup();
    void stopTransfers();
    /// Ends the session for all its players, once per game.
    void leaveTheSession();

    std::shared_ptr<Session> session_ = Session::instance();
    std::shared_ptr<ActivityTransfer> moves_;
    std::shared_ptr<MessageTransfer> chat_;
    std::weak_ptr<OnlineGameBar> gameBar_;
    bool left_ = false;

    std::vector<std::weak_ptr<SessionRequest>> watched_;
    /// What "Repeat" starts again. An outage fails several requests, and one pop-up stands for all of them.
    std::vector<std::shared_ptr<SessionRequest>> failed_;
    /// The connection problem or the aborted game, while it is shown.
    std::weak_ptr<display::Callout> failurePopup_;
};

} // namespace fennick::online
