#pragma once

// The client's copy of what the game server keeps for online play: the session that the user has joined, and the
// lobby's page of sessions that still wait for players. The session routes fill both.

#include "game/GameOptions.h"
#include "game/players/PlayerSet.h"
#include "online/session/MessageSet.h"
#include "server/Paging.h"

namespace fennick::server {
class RequestBase;
}

namespace fennick::online {

/// What the session record tells of a seat: whose it is, and how many online games that player has played.
struct SeatFigures {
    std::uint32_t accountId = 0;
    std::uint32_t gamesPlayed = 0;

    bool operator==(const SeatFigures&) const = default;
};

/// By seat.
using SessionFigures = std::vector<SeatFigures>;

/// The figures of the players as this device has them.
SessionFigures figuresOf(const game::PlayerSet& players);

/// The seat that this device plays in a game of the session, and the account that plays it, as they were at the deal.
/// An account signed on later, by a sign-on that an earlier screen left under way, has no part in that game.
struct OwnSeat {
    int seat = game::INDEX_OUT_OF_RANGE;
    std::uint32_t accountId = 0;
    /// The account's generation at the deal.
    std::uint64_t generation = 0;

    /// Whether the signed-on account is still this one.
    [[nodiscard]] bool signedOn() const;
};

class Session final : public Object {
public:
    /// The joined session, or null. It outlives its games, and replies refill it in place.
    [[nodiscard]] static std::shared_ptr<Session> instance();
    static void setInstance(std::shared_ptr<Session> session);
    [[nodiscard]] static bool joined() { return instance() != nullptr; }

    /// In seat order, which is the same on every device. A seat's account is a copy, also for the signed-on user.
    [[nodiscard]] game::PlayerSet& playerSet() const { return *playerSet_; }

    /// Whether every player is active, and whether none is.
    [[nodiscard]] bool started() const;
    [[nodiscard]] bool finished() const;
    [[nodiscard]] bool full() const { return playerSet().length() == gameOptions.numPlayers; }
    /// Whether it has an id, options that can be played, and no more players than seats.
    [[nodiscard]] bool valid() const;

    /// The seed from which every device deals the running game; never negative.
    [[nodiscard]] int seed() const;

    /// Forgets all but the options, the messages and whether it has been left.
    void reset();
    /// Moves on to the next game of the same players, whose figures at its deal are yet to be read.
    void resetForReplay();
    /// The running game has ended on this device, whichever way: what is done for it alone ends.
    void endGame();
    /// Takes the id, the options and the players of a session read from the server, and their figures as those at
    /// the deal.
    void takeRecord(const Session& read);

    /// At the deal: the running game is played by the signed-on account, at its seat.
    void takeOwnSeat();
    /// The signed-on account, if it is still the one that played the running game; else null.
    [[nodiscard]] accounts::UserAccount* ownAccount() const;
    /// What this device holds of the account that played the running game: the signed-on account if it still is that
    /// one, and else the seat's copy. Null if the game was dealt to no seat of this device.
    [[nodiscard]] const accounts::UserAccount* accountOfOwnSeat() const;

    /// 0 means none, as for the two ids below.
    std::uint32_t id = 0;
    game::GameOptions gameOptions = game::GameOptions::newInstance(true);
    /// The seats that the lobby last saw taken.
    int numSubscribedUsers = 0;
    /// The games played before the running one.
    std::uint32_t repeats = 0;
    /// The last move of this game that was sent or received.
    std::uint32_t lastActivity = 0;
    /// The last message received.
    std::uint32_t lastMessage = 0;
    MessageSet messageSet;
    /// What the record said of the seats when the running game was dealt; empty if that is not known. A player who
    /// has booked the game counts one game more on the server.
    SessionFigures figuresAtDeal;
    /// While the figures at the deal are still being read, during the game. The reading goes on only while it is
    /// this one.
    std::weak_ptr<server::RequestBase> figuresAtDealReading;
    OwnSeat ownSeat;
    /// Whether this device has begun to leave it, after which it sends no other state or removal for it.
    bool left = false;

private:
    std::shared_ptr<game::PlayerSet> playerSet_ = make<game::PlayerSet>();
};

struct SessionSet {
    /// The page last read; empty before the first. Each reply overwrites it.
    [[nodiscard]] static SessionSet& instance();

    /// Also counts it among the paginator's visible results.
    void addSession(std::shared_ptr<Session> session);
    /// Null outside the page.
    [[nodiscard]] std::shared_ptr<Session> getSessionAt(int index) const;
    /// -1 if no session of the page has this id.
    [[nodiscard]] int indexOf(std::uint32_t id) const;
    /// The first session of the page with a seat of the signed-on user, or null. A server need not mark the user's
    /// own row; its seats tell as well.
    [[nodiscard]] std::shared_ptr<Session> ownSession() const;
    /// By ascending id.
    void sort();

    /// In the server's order, until they are sorted.
    std::vector<std::shared_ptr<Session>> sessions;
    server::Paging paginator;
};

} // namespace fennick::online
