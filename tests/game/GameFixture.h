#pragma once

// What the tests of the game core share: short names for moves, a table that is laid out by hand, and a picture of
// the whole table that can be compared.

#include "game/cards/CommonRepository.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "game/selfplay/ScreenlessGame.h"
#include "support/Fixture.h"

#include <gmock/gmock.h>

namespace fennick::game {

using enum ActivityType;
using testing::ElementsAre;

constexpr int JOKER = Card::JOKER_RANK;

constexpr Move stockTo(int sequence) {
    return {PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE, -1, sequence};
}
constexpr Move handTo(int place, int sequence) {
    return {PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, place, sequence};
}
constexpr Move helpTo(int helpDeck, int sequence) {
    return {PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE, helpDeck, sequence};
}
constexpr Move discard(int place, int helpDeck) {
    return {PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, place, helpDeck};
}

void PrintTo(const Move& move, std::ostream* stream);

inline RanvelPlayer& seat(int index) {
    return *PlayerSet::instance().getPlayerAt(index);
}
inline int activeSeat() {
    return PlayerSet::instance().activePlayer()->order;
}
inline Sequence& sequenceAt(int index) {
    return *CommonRepository::sequenceSet().getSequenceAt(index);
}
inline GameLogging& logging() {
    return GameLogging::instance();
}

std::vector<int> idsOf(const Deck& deck);

/// An empty table with the log on, on which seat 0 is to move.
void layOutEmptyTable(const GameOptions& options = {});
/// Takes a card of that rank out of the deposit.
CardPtr takeCard(int rank);
/// Puts cards from the deposit on a pile, from the bottom up.
void give(Deck& deck, const std::vector<int>& ranks);
/// Plays cards from the deposit on a building pile until it is so high.
void buildUp(int sequence, int height);

/// Where every card lies, what the jokers stand for, which empty piles refuse a joker, and whose turn it is.
struct TablePicture {
    static TablePicture take();

    std::vector<std::vector<int>> piles;
    std::vector<int> ranks;
    std::vector<bool> jokerMarks;
    int activeSeat = 0;

    bool operator==(const TablePicture&) const = default;
    friend void PrintTo(const TablePicture& picture, std::ostream* stream);
};

/// Every card lies in exactly one place, with the rank that belongs there, and no pile is higher than it may be.
testing::AssertionResult tableIsConsistent();

} // namespace fennick::game
