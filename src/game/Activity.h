#pragma once

// An activity is one card moving from one place to another. Dealing, drawing, playing and clearing form a chain of
// activities, which stops at an event wherever the table has something to show.

#include "game/cards/Card.h"
#include "platform/core/EventDispatcher.h"

namespace fennick::game {

class RanvelPlayer;

/// The numbers are those of the saved game and of the game server.
enum class ActivityType {
    IDLE = -1,
    TALON_IS_FILLED = 0,
    PLAYER_RECEIVES_RESERVECARD_FROM_TALON = 1,
    PLAYER_DRAWS_HANDCARD_FROM_TALON = 2,        ///< to: the place in the hand
    SEQUENCE_IS_CLEARED = 3,                     ///< from: the building pile
    PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE = 4, ///< to: the building pile
    PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE = 5,    ///< from: the place in the hand; to: the building pile
    PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE = 6,    ///< from: the discard pile; to: the building pile
    PLAYER_DISCARDS_HANDCARD_TO_HELPDECK = 7,    ///< from: the place in the hand; to: the discard pile
};

/// What a player can choose to do: an activity of the types 4 to 7, before it is made.
struct Move {
    ActivityType type = ActivityType::IDLE;
    int fromIndex = INDEX_OUT_OF_RANGE;
    int toIndex = INDEX_OUT_OF_RANGE;

    [[nodiscard]] bool goesToSequence() const;
    [[nodiscard]] bool endsTurn() const { return type == ActivityType::PLAYER_DISCARDS_HANDCARD_TO_HELPDECK; }
    bool operator==(const Move&) const = default;
};

struct Activity {
    ActivityType type = ActivityType::IDLE;
    CardPtr card = nullptr;
    /// The seat of the player who moved or received the card. Refilling and clearing have none.
    int playerIndex = INDEX_OUT_OF_RANGE;
    int fromIndex = INDEX_OUT_OF_RANGE;
    int toIndex = INDEX_OUT_OF_RANGE;
    /// The card opened a building pile on a place whose last pile a joker had completed.
    bool completedSequenceWithJoker = false;

    /// Logs the activity if the log is on, and lets the chain go on: a building pile that it completed is cleared,
    /// and a draw or a move is announced on its player. Every activity goes through here exactly once.
    static void completeAndLogIfNecessary(const Activity& activity);

    /// The running game's player on that seat, or null.
    [[nodiscard]] RanvelPlayer* player() const;
    [[nodiscard]] Move move() const { return {type, fromIndex, toIndex}; }
    /// Whether a player chose it (types 4 to 7).
    [[nodiscard]] bool isMove() const { return move().goesToSequence() || move().endsTurn(); }
    [[nodiscard]] bool typeIsDiscardingCardOfActivePlayer() const;
};

/// Dispatched on the player set.
struct GameEvent {
    /// The stock piles are dealt, or the saved game is replayed.
    static constexpr EventType<> GAME_IS_READY{"gameIsReady"};
    static constexpr EventType<> RESTORING_THE_GAME_ABORT{"restoringTheGameAbort"};
};

/// Dispatched on a player. A listener must not answer from inside the event, or the whole game nests on the stack.
struct PlayerEvent : Event {
    /// A card was drawn or played. The game waits until the table has shown it.
    static const EventType<PlayerEvent> CARD_READY_TO_MOVE;
    /// The hand is full and sorted. The activity only names the player.
    static const EventType<PlayerEvent> HANDCARDS_COMPLETE;

    Activity activity;
};
inline constexpr EventType<PlayerEvent> PlayerEvent::CARD_READY_TO_MOVE{"cardReadyToMove"};
inline constexpr EventType<PlayerEvent> PlayerEvent::HANDCARDS_COMPLETE{"handCardsComplete"};

} // namespace fennick::game
