#pragma once

// A playing card. Piles, activities and the table share a card by its handle, and compare cards by their ids.

#include <QString>

#include <memory>

namespace fennick::game {

/// Stands for no seat, no pile and no place in a pile.
inline constexpr int INDEX_OUT_OF_RANGE = -1;

class Card {
public:
    /// The rank of a joker while it stands for nothing.
    static constexpr int JOKER_RANK = 0;
    static constexpr int RANK_OF_ACE = 1;
    static constexpr int RANK_OF_TWO = 2;
    static constexpr int RANK_OF_THREE = 3;
    static constexpr int RANK_OF_FOUR = 4;
    static constexpr int RANK_OF_FIVE = 5;
    static constexpr int RANK_OF_SIX = 6;
    static constexpr int RANK_OF_SEVEN = 7;
    static constexpr int RANK_OF_EIGHT = 8;
    static constexpr int RANK_OF_NINE = 9;
    static constexpr int RANK_OF_TEN = 10;
    static constexpr int RANK_OF_JACK = 11;
    static constexpr int RANK_OF_QUEEN = 12;
    static constexpr int RANK_OF_KING = 13;

    static constexpr int SUIT_DIAMONDS = 0;
    static constexpr int SUIT_HEARTS = 1;
    static constexpr int SUIT_SPADES = 2;
    static constexpr int SUIT_CLUBS = 3;
    static constexpr int NUM_SUITS = 4;
    /// The extra jokers have no suit.
    static constexpr int DEFAULT_SUIT_INDEX = -1;

    Card(int id, int rank, int suitIndex, int numCardsPerHand);

    /// Unique over all packs of a game.
    [[nodiscard]] int id() const { return id_; }
    /// A joker on a building pile has the rank that it stands for.
    [[nodiscard]] int rank() const { return rank_; }
    [[nodiscard]] int suitIndex() const { return suitIndex_; }
    [[nodiscard]] bool isJoker() const { return isJoker_; }

    /// Both change only a joker, and return the rank.
    int replaceRankWith(int rank);
    int resetRank() { return replaceRankWith(JOKER_RANK); }

    /// "A", "2" ... "10", "J", "Q", "K", or the translated "Joker".
    [[nodiscard]] QString abbreviatedRank() const;
    /// Suit symbol and rank name, for diagnostics.
    [[nodiscard]] QString fullName() const;
    /// The index of the card's picture in the front design.
    [[nodiscard]] int skinIndex() const;

    /// Marks a card that was just drawn into a hand.
    bool justDealt = false;

private:
    int id_;
    int rank_;
    int suitIndex_;
    int indexInPack_;
    bool isJoker_;
};

using CardPtr = std::shared_ptr<Card>;

/// The text that stands for a rank on a card.
[[nodiscard]] QString abbreviationOfRank(int rank);

} // namespace fennick::game
