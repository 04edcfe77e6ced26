/*
 * Turns a card's rank and suit into text and a picture index, and lets jokers take on a rank.
 * Whether a card is a joker is settled once, from the rank it is built with, so a later change of
 * rank leaves it a joker.
 */
#include "game/cards/Card.h"

#include "foundation/localization/Localization.h"
#include "game/cards/FennickCardController.h"

#include <algorithm>
#include <array>

namespace fennick::game {

namespace {

QString nameOfRank(int rank) {
    switch (rank) {
    case Card::JOKER_RANK:
        return translate("Joker");
    case Card::RANK_OF_ACE:
        return translate("Ace");
    case Card::RANK_OF_JACK:
        return translate("Jack");
    case Card::RANK_OF_QUEEN:
        return translate("Queen");
    case Card::RANK_OF_KING:
        return translate("King");
    default:
        return abbreviationOfRank(rank);
    }
}

} // namespace

QString abbreviationOfRank(int rank) {
    constexpr std::array ABBREVIATIONS{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (rank < Card::RANK_OF_ACE || rank > Card::RANK_OF_KING)
        return {};
    // Ranks start at 1 and the array at 0: the jack, rank 11, reads entry 10, "J".
    return ABBREVIATIONS[rank - Card::RANK_OF_ACE];
}

Card::Card(int id, int rank, int suitIndex, int numCardsPerHand)
    : id_(id), rank_(rank), suitIndex_(suitIndex), indexInPack_(id % numCardsPerHand), isJoker_(rank == JOKER_RANK) {}

int Card::replaceRankWith(int rank) {
    if (isJoker_)
        rank_ = rank;
    return rank_;
}

QString Card::abbreviatedRank() const {
    return rank_ == JOKER_RANK ? nameOfRank(rank_) : abbreviationOfRank(rank_);
}

QString Card::fullName() const {
    constexpr std::array<QChar, NUM_SUITS> SUIT_SYMBOLS{u'♢', u'♡', u'♠', u'♣'};
    // This also keeps the suit index -1 away from the array. A joker standing for a seven gives
    // just "7".
    if (isJoker_ || suitIndex_ == DEFAULT_SUIT_INDEX)
        return nameOfRank(rank_);
    return SUIT_SYMBOLS[suitIndex_] + (u' ' + nameOfRank(rank_));
}

int Card::skinIndex() const {
    // All extra jokers share the one joker picture: with 52 faces, indices 52, 53 and 54 all give
    // 52. A king that serves as a joker keeps its own face.
    return std::min(indexInPack_, FennickCardController::numSuppliedCards());
}

} // namespace fennick::game
