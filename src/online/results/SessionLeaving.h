#pragma once

// This device's way out of a session, from whichever screen the player leaves it, Back or the quit alike: it marks the
// player inactive and removes the session, once for each session. It is a job of its own, so it goes on behind the
// next screen, and its requests hold the app's quit.
//
// A game that has ended by the rules has not yet ended on a device that has not read its last move; the removal would
// end it there as aborted, neither noted nor uploaded. So after such a game the session goes only once every other
// seat is seen to have booked it, and a device that has booked has read the last move. A device that never does, say
// one that has vanished, keeps the removal waiting for BOOKINGS_PATIENCE at most.
//
// Both requests keep trying through an outage from the moment of leaving, for a minute while the app stays open and for
// as long as the quit waits once it quits (RequestBase::leavingBound()); the removal goes even where the state could
// not.

#include "online/results/Bookings.h"
#include "platform/core/Timer.h"

namespace fennick::server {
class RequestBase;
}

namespace fennick::online {

class SessionLeaving final : public Object {
public:
    /// Long enough for the others to read the last move and book the game as they would at a slow turn of the table,
    /// and short enough to leave the removal a few seconds of the quit's bound.
    static constexpr Milliseconds BOOKINGS_PATIENCE = 10s;

    /// After a game that has ended by the rules, with what is known of who has booked it: only the other seats count.
    /// Nothing is sent for a session that has been left before, or for none.
    static void afterGame(const std::shared_ptr<Session>& session, Bookings bookings);
    /// Where nobody can be waiting for the last move, as after the game has been aborted, or once everybody is known to
    /// have booked it: the session goes at once.
    static void atOnce(const std::shared_ptr<Session>& session);

    SessionLeaving(std::shared_ptr<Session> session, std::optional<Bookings> awaited);

private:
    static void leave(const std::shared_ptr<Session>& session, std::optional<Bookings> awaited);

    void begin();
    void awaitBookings();
    void onStatesRead();
    void onFiguresRead(const SessionFigures& figures);
    [[nodiscard]] bool othersBooked() const;
    void remove();
    void end();

    const std::shared_ptr<Session> session_;
    std::optional<Bookings> awaited_;
    /// From the moment of leaving; the quit, once it comes, ends it sooner.
    const Milliseconds bound_;
    Timer patience_;
    std::vector<std::shared_ptr<server::RequestBase>> polls_;
    bool removing_ = false;
};

} // namespace fennick::online
