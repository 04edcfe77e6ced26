#include "game/computer/MoveSearch.h"

#include "game/cards/CommonRepository.h"
#include "game/computer/GapSearch.h"
#include "game/computer/LevelOfDifficulty.h"
#include "game/players/PlayerSet.h"

#include <algorithm>
#include <limits>

namespace fennick::game {

namespace {

using enum ActivityType;

/// The top cards of its four discard piles and of its stock pile: how far the opponent is expected to get on a pile.
constexpr int MAX_VISIBLE_CARDS_OF_OPPONENT = 5;
constexpr int NUM_RESERVE_CARDS_TO_FORCE_DISCARDING = 2;

class MoveSearch {
public:
    MoveSearch(const RanvelPlayer& player, int smallestPermissibleGap)
        : player_(player), piles_(player.repository),
          nextOpponent_(PlayerSet::instance().getSubsequentPlayerAt(player.order)->repository),
          ownCard_(*piles_.reserve.cards().back()), opponentsRank_(nextOpponent_.reserve.cards().back()->rank()),
          smallestPermissibleGap_(smallestPermissibleGap) {}

    [[nodiscard]] Move choose() const {
        for (const auto step :
             {&MoveSearch::tryToDiscardReserveCard, &MoveSearch::tryToCloseGapToOwnReserve,
              &MoveSearch::tryToCloseGapToOpponentsReserve, &MoveSearch::tryToDiscardAnyHandCardToAnySequence,
              &MoveSearch::tryToDiscardAnyHelpCardToAnySequence}) {
            if (const auto move = (this->*step)())
                return *move;
        }
        return completeMove();
    }

private:
    using Choice = std::optional<Move>;

    [[nodiscard]] Choice tryToDiscardReserveCard() const {
        if (forceDiscardingOfReserveCard())
            return tryToDiscardReserveCardToAnySequence();
        if (nextOpponentIsAboutToWin())
            return tryToDiscardReserveCardToAnySequenceIfAvoidClosingTheGap();
        // A joker fits nearly everywhere, so it can afford to look for the best place.
        const auto careful =
            ownCard_.isJoker() ? tryToDiscardReserveCardToAnySequenceIfAvoidClosingTheGap() : std::nullopt;
        return careful ? careful : tryToDiscardReserveCardToAnySequence();
    }

    [[nodiscard]] Choice tryToDiscardReserveCardToAnySequence() const {
        return discardReserveCardToFirst([](int) { return true; });
    }

    [[nodiscard]] Choice tryToDiscardReserveCardToAnySequenceIfAvoidClosingTheGap() const {
        const Move move{PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE};
        if (const auto run = searchPastOpponentsCard().determineSmallestGapToReserve(ownCard_, move))
            return run->move;
        return discardReserveCardToFirst([this](int sequence) { return isSafe(sequence); });
    }

    [[nodiscard]] Choice discardReserveCardToFirst(std::predicate<int> auto suitable) const {
        for (int sequence = 0; sequence < SequenceSet::MAX_SEQUENCES; ++sequence) {
            if (sequences_.matchesRankOf(ownCard_, sequence) && suitable(sequence))
                return Move{PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE, INDEX_OUT_OF_RANGE, sequence};
        }
        return std::nullopt;
    }

    [[nodiscard]] Choice tryToCloseGapToOwnReserve() const {
        GapSearch::Targets targets;
        targets.fill(ownCard_.rank());
        const auto run = GapSearch(piles_, sequences_, targets).findSmallestGap();
        if (!run)
            return std::nullopt;
        // The run is its first card, the gap and the stock card.
        const bool worthIt = forceDiscardingOfReserveCard() || opponentsRank_ == ownCard_.rank() ||
                             !nextOpponentIsAboutToWin() ||
                             preventClosingTheGapToOpponentsReserveAt(run->move.toIndex, run->sizeOfGap + 2);
        return worthIt ? Choice(run->move) : std::nullopt;
    }

    [[nodiscard]] Choice tryToCloseGapToOpponentsReserve() const {
        const auto run = searchPastOpponentsCard().findSmallestGap();
        return run && (run->usedJokers == 0 || nextOpponentIsAboutToWin()) ? Choice(run->move) : std::nullopt;
    }

    [[nodiscard]] Choice tryToDiscardAnyHandCardToAnySequence() const {
        return discardToSafeSequence(PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, piles_.handCards.numCards());
    }

    [[nodiscard]] Choice tryToDiscardAnyHelpCardToAnySequence() const {
        return discardToSafeSequence(PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE, HelpDeckSet::MAX_DECKS);
    }

    /// Gains nothing but room, so no joker is spent on it.
    [[nodiscard]] Choice discardToSafeSequence(ActivityType type, int numSources) const {
        for (int sequence = 0; sequence < SequenceSet::MAX_SEQUENCES; ++sequence) {
            for (int source = 0; source < numSources; ++source) {
                const Move move{type, source, sequence};
                const auto card = player_.cardOf(move);
                if (card && !card->isJoker() && sequences_.matchesRankOf(*card, sequence) && isSafe(sequence))
                    return move;
            }
        }
        return std::nullopt;
    }

    /// The discard that ends the turn: onto an equal rank if possible, and otherwise where it buries least.
    [[nodiscard]] Move completeMove() const {
        const auto& hand = piles_.handCards.cards();
        for (int place = 0; place < std::ssize(hand); ++place) {
            for (int helpDeck = 0; helpDeck < HelpDeckSet::MAX_DECKS; ++helpDeck) {
                if (hasSameRankAsHelpDeck(*hand[place], helpDeck))
                    return {PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, place, helpDeck};
            }
        }
        const auto noJoker = std::ranges::find(hand, false, &Card::isJoker);
        const int place = noJoker == hand.end() ? 0 : static_cast<int>(noJoker - hand.begin());
        return {PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, place, smallestHelpDeckWithoutJokerOnTop()};
    }

    [[nodiscard]] bool hasSameRankAsHelpDeck(const Card& card, int helpDeck) const {
        const auto top = piles_.helpDecks.getDeckAt(helpDeck)->getCardAtTop();
        return top && top->rank() == card.rank();
    }

    /// The first pile if every one has a joker on top.
    [[nodiscard]] int smallestHelpDeckWithoutJokerOnTop() const {
        const auto cost = [](const Deck& deck) {
            return !deck.empty() && deck.cards().back()->isJoker() ? std::numeric_limits<int>::max() : deck.numCards();
        };
        return static_cast<int>(std::ranges::min_element(piles_.helpDecks, {}, cost) - piles_.helpDecks.begin());
    }

    /// A run that puts the rank of the opponent's stock card on a pile takes that place away from it.
    [[nodiscard]] GapSearch searchPastOpponentsCard() const {
        GapSearch::Targets targets;
        for (int sequence = 0; sequence < SequenceSet::MAX_SEQUENCES; ++sequence)
            targets[sequence] = sequences_.subsequentRankOfRankAt(sequence, opponentsRank_);
        return {piles_, sequences_, targets};
    }

    /// Whether one more card on the pile leaves the opponent far enough from playing its stock card there.
    [[nodiscard]] bool isSafe(int sequence) const {
        return gapToOpponentsReserveIsLargeEnoughAt(sequence) && preventClosingTheGapToOpponentsReserveAt(sequence, 0);
    }

    [[nodiscard]] bool gapToOpponentsReserveIsLargeEnoughAt(int sequence) const {
        const auto distance = distanceToOpponentsCard(sequence, 0);
        return !distance || *distance > smallestPermissibleGap_;
    }

    /// Whether the opponent's discard piles alone will not take it to its stock card, once the pile has grown by
    /// `offset` cards and one more.
    [[nodiscard]] bool preventClosingTheGapToOpponentsReserveAt(int sequence, int offset) const {
        const auto distance = distanceToOpponentsCard(sequence, offset);
        if (!distance || *distance == 0)
            return true;
        for (int step = 1; step < *distance; ++step) {
            if (numPlayableCardsInHelpDecksOf(upcomingRank(sequence, offset + step), nextOpponent_.helpDecks) == 0)
                return true;
        }
        return false;
    }

    /// The cards that the pile, grown by `offset`, needs before the opponent's stock card; none if that is far off.
    [[nodiscard]] std::optional<int> distanceToOpponentsCard(int sequence, int offset) const {
        for (int distance = 0; distance <= MAX_VISIBLE_CARDS_OF_OPPONENT; ++distance) {
            if (upcomingRank(sequence, offset + distance) == opponentsRank_)
                return distance;
        }
        return std::nullopt;
    }

    [[nodiscard]] int upcomingRank(int sequence, int offset) const {
        return sequences_.subsequentRankAt(sequence, sequences_.getSequenceAt(sequence)->numCards() + offset);
    }

    [[nodiscard]] bool forceDiscardingOfReserveCard() const {
        return piles_.reserve.numCards() <= NUM_RESERVE_CARDS_TO_FORCE_DISCARDING;
    }

    [[nodiscard]] bool nextOpponentIsAboutToWin() const { return nextOpponent_.reserve.numCards() == 1; }

    const RanvelPlayer& player_;
    const PlayerRepository& piles_;
    const PlayerRepository& nextOpponent_;
    const SequenceSet& sequences_ = CommonRepository::sequenceSet();
    /// The top cards of the two stock piles.
    const Card& ownCard_;
    int opponentsRank_;
    int smallestPermissibleGap_;
};

} // namespace

Move chooseMove(const RanvelPlayer& player, unsigned level) {
    const unsigned margin = level <= LevelOfDifficulty::HARD_LEVEL ? level : 0;
    return MoveSearch(player, static_cast<int>(margin)).choose();
}

} // namespace fennick::game
