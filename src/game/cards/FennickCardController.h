#pragma once

// What the running game's options mean for its cards: how many packs, which cards are jokers, and which pictures of
// the front design show them.

#include "game/GameOptions.h"

#include <QString>

#include <functional>

namespace fennick::game {

class FennickCardController {
public:
    explicit FennickCardController(const GameOptions& options = {});

    /// The running game's. Replace it before CommonRepository::initialize() builds the deck from it.
    static FennickCardController& instance();
    static void instantiate(const GameOptions& options) { instance() = FennickCardController(options); }

    /// Tells how many pictures the loaded front design has. Until this is set, a design counts as having the usual 55.
    static void setNumFrontPictures(std::function<int()> count);
    /// The number of card faces of the front design, which is also the index of its joker picture.
    [[nodiscard]] static int numSuppliedCards();
    /// The picture on which a joker's rank is written.
    [[nodiscard]] static int jokerReplacementIndex() { return numSuppliedCards() + 1; }
    /// The picture that marks an empty building pile which takes no joker.
    [[nodiscard]] static int jokerForbiddenIndex() { return numSuppliedCards() + 2; }

    [[nodiscard]] int numPlayers() const { return numPlayers_; }
    /// The number of packs.
    [[nodiscard]] int numHands() const { return numPlayers_ + 1; }
    /// The cards of one pack: 52 or 55.
    [[nodiscard]] int numCardsPerHand() const { return numCardsPerHand_; }
    [[nodiscard]] bool kingAsJoker() const { return kingAsJoker_; }

    /// The rank that an empty building pile expects, as it is written on it.
    [[nodiscard]] QString abbreviatedHighestOrLowestRank(bool descending) const;

private:
    int numPlayers_;
    int numCardsPerHand_;
    bool kingAsJoker_;
};

} // namespace fennick::game
