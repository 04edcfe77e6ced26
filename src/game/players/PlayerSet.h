#pragma once

// The players of a game or of an online session in seat order: whose turn it is, who starts and who has won.

#include "accounts/PendingOfflineScore.h"
#include "game/players/RanvelPlayer.h"

#include <optional>

namespace fennick::game {

/// What follows a move of the active player once it has been shown, wherever the game is played.
enum class NextStep {
    /// The stock pile is empty: the game is over.
    GAME_OVER,
    /// The hand is empty: five new cards, and then the same player again.
    REFILL_HAND,
    /// The move ended the turn: the next seat becomes active.
    NEXT_TURN,
    SAME_PLAYER,
};

class PlayerSet final : public EventDispatcher {
public:
    using Players = std::vector<std::shared_ptr<RanvelPlayer>>;

    static constexpr int POINTS_PER_WIN = 5;

    explicit PlayerSet(const Players& players = {});

    /// The running game's; empty before the first game.
    [[nodiscard]] static PlayerSet& instance();
    /// Makes a new set the running game's.
    static PlayerSet& instantiate(const Players& players);

    /// Puts a player on the next seat, and sets its `order`.
    void addItem(std::shared_ptr<RanvelPlayer> player);

    [[nodiscard]] const Players& players() const { return players_; }
    [[nodiscard]] int length() const { return static_cast<int>(players_.size()); }
    /// Null outside the set.
    [[nodiscard]] RanvelPlayer* getPlayerAt(int seat) const;
    [[nodiscard]] RanvelPlayer* getSubsequentPlayerAt(int seat) const;

    /// The seat of an account, or -1.
    [[nodiscard]] int indexOf(quint32 accountId) const;
    /// The seat of the signed-on account, or -1.
    [[nodiscard]] int myIndex() const;
    /// The translated "Me", or the name that the seat's account shows to others.
    [[nodiscard]] QString externalNameOf(int seat) const;

    /// Null until the starter is chosen.
    [[nodiscard]] RanvelPlayer* activePlayer() const;
    void setActivePlayer(const Player& player);
    void activateNextPlayer();
    /// After the move, or without one for a turn that goes on where a saved game left it.
    [[nodiscard]] NextStep nextStep(const std::optional<Move>& shown = std::nullopt) const;

    /// Deals the stock pile of the seat after this one if it is empty, and otherwise dispatches GAME_IS_READY.
    void startFillingReserveOfNextPlayerIfEmpty(int seat);
    /// Activates the player whose stock pile shows the best card.
    void determinePlayerWhoStarts();
    /// The one player with the fewest stock cards; null for a draw.
    [[nodiscard]] RanvelPlayer* determinePlayerWhoWon() const;
    [[nodiscard]] int determineActualPointsAt(int seat, const RanvelPlayer* winner) const;
    /// The finished game as it counts for the player on that seat.
    [[nodiscard]] accounts::FinishedGame resultOf(int seat) const;

    void resetCardsAndDecks();
    void sortHandCards();

    /// The starter's seat.
    int playerWhoStarts = 0;

private:
    Players players_;
};

} // namespace fennick::game
