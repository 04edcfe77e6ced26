#pragma once

// Runs the lobby: it loads pages of sessions, creates or joins one, waits until every seat is taken and every player
// is active, and starts the game. A session counts as joined only once the server has confirmed it as the player's,
// because leaving removes the joined session for all its players. It stays joined until the player leaves it, or a
// refusal shows that the server does not have the player there: while it is joined, the lobby shows it alone, and
// neither opens nor joins another. A new session or a seat whose run ended not knowing whether it arrived is looked for
// before the next tap opens or joins one, and settled when the player leaves.

#include "online/TaskChain.h"
#include "platform/core/Timer.h"

namespace fennick::server {
class RequestBaseIncludingErrorResponse;
}

namespace fennick::online {

class Session;
class SessionCreateRequest;
class SessionSubscribeRequest;
class StartOnlineGame;
struct SessionTableEvent;

class StartGameTaskManager final : public TaskChain {
public:
    /// How long the players of a full session wait for all of them to be active. One whose device has gone, or who
    /// never learnt that the session had been opened, would otherwise keep the others waiting for ever.
    static constexpr Milliseconds START_PATIENCE = 60s;

    /// The screen owns the chain, which listens to its table.
    explicit StartGameTaskManager(StartOnlineGame& view);

    /// Page 0 is the one that holds the player's own session.
    void runGetPendingSessionsAt(std::uint32_t page = 0);
    /// Stops the chain and removes the joined session, unless its game has begun. A new session that may have been
    /// opened, or a seat that may have been taken, is settled first, and removed if it is found. The task runs when
    /// that has ended. The quit of the app waits until the removal has been sent, or is known to be needless.
    void runRemoveSessionAndQuit(Task<> quit);
    /// At the app's quit: as that, and the session of a game about to begin goes too, since its table is never built.
    void runRemoveSessionAtQuit();

private:
    void initialize() override;

    void updateTableWithPendingSessions(bool reached);
    /// Runs a step without which there is no game: a refusal or a missing reply leads back to the lobby, and a refusal
    /// also out of the joined session.
    void runOrGiveUp(const std::shared_ptr<server::RequestBaseIncludingErrorResponse>& request);
    /// Runs a tap that may open a session or take a seat, once a seat that an earlier run may have taken is known.
    void runOnceTheSeatIsKnown(std::function<void()> tap);
    void runCreateSession();
    void runSubscribeToSession(const SessionTableEvent& click);
    void runSeat();
    void sitIn(std::shared_ptr<Session> session);
    void runGetSession();
    void runActivateUser();
    void runMonitorStateStarted();
    void giveUpTheStart();
    void playTheGame();
    void settleTheSeatThen(Task<> settled);

    void openGameCannotBeStarted();
    void returnToList();

    StartOnlineGame& view_;
    /// One for the lobby's whole visit, so that a tap after a run that ended not knowing whether the session was
    /// opened looks for it before it opens another.
    std::shared_ptr<SessionCreateRequest> create_;
    /// The last tap on "Join"'s, kept for the visit for the same reason: a seat that fills its session leaves it off
    /// every page.
    std::shared_ptr<SessionSubscribeRequest> seat_;
    Timer startWait_;
    bool playing_ = false;
};

} // namespace fennick::online
