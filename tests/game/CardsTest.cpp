/*
 * Decks are built from game options and then checked for their size, names, order and shuffle, and
 * for the cards that each building pile accepts. Most tests lay out an empty table first, because
 * that fills the CommonRepository they all read from. Card ids run on through the packs, so with
 * packs of 55 cards the id 55 + n is card n of the second pack.
 */
#include "foundation/SystemLogging.h"
#include "game/GameFixture.h"
#include "game/cards/FennickCardController.h"

namespace fennick::game {
namespace {

using CardsTest = test::Fixture;

CardPtr cardWithId(int id) {
    return CommonRepository::deposit().findCardInInitialDeck(id);
}

TEST_F(CardsTest, TheDeckHasOnePackMoreThanPlayersAndTheJokersOfItsOptions) {
    // Two players get three packs: 3 × 52 = 156 cards with 3 × 4 kings as jokers. Packs of 55
    // bring three jokers of their own, so four players have 5 × 55 = 275 cards and 5 × (3 + 4) =
    // 35 jokers.
    const std::tuple<GameOptions, int, int> cases[] = {
        {{.numCardsPerHand = 0}, 156, 12},
        {{.numPlayers = 3, .kingAsJoker = false}, 208, 0},
        {{.kingAsJoker = false, .numCardsPerHand = 55}, 165, 9},
        {{.numPlayers = 4, .numCardsPerHand = 55}, 275, 35},
    };
    for (const auto& [options, numCards, numJokers] : cases) {
        layOutEmptyTable(options);
        EXPECT_EQ(CommonRepository::deposit().numCardsTotal(), numCards);
        EXPECT_EQ(std::ranges::count_if(CommonRepository::deposit().cards(), &Card::isJoker), numJokers);
    }
}

TEST_F(CardsTest, CardsKnowTheirNamesAndPictures) {
    layOutEmptyTable({.numCardsPerHand = 55});
    EXPECT_EQ(cardWithId(55)->fullName(), u"♢ Ace"_qs);
    // 48 is 3 × 13 + 9: the fourth suit and, counting from the ace, the tenth rank.
    EXPECT_EQ(cardWithId(55 + 48)->fullName(), u"♣ 10"_qs);
    EXPECT_EQ(cardWithId(55 + 25)->skinIndex(), 25) << "a king keeps its picture as a joker";
    EXPECT_EQ(cardWithId(55 + 54)->skinIndex(), 52);
    FennickCardController::setNumFrontPictures([] { return 35; });
    EXPECT_EQ(cardWithId(40)->skinIndex(), 32);

    EXPECT_EQ(cardWithId(54)->abbreviatedRank(), "Joker");
    // A joker takes the name of the rank it stands for.
    cardWithId(54)->replaceRankWith(11);
    EXPECT_EQ(cardWithId(54)->abbreviatedRank(), "J");
    EXPECT_EQ(FennickCardController().abbreviatedHighestOrLowestRank(true), "Q");
    EXPECT_EQ(FennickCardController({.kingAsJoker = false}).abbreviatedHighestOrLowestRank(true), "K");
}

TEST_F(CardsTest, AHandSortsByRankSuitAndId) {
    layOutEmptyTable({.numCardsPerHand = 55});
    HandCardSet hand;
    // Card 25 is a king and so counts as a joker, which puts it ahead of the twos. 40 and 55 + 40
    // agree in rank and suit, so the id decides between them.
    for (const int id : {55 + 40, 40, 55 + 1, 25, 55 + 52})
        hand.addCard(cardWithId(id));
    hand.sort();
    EXPECT_THAT(idsOf(hand), ElementsAre(55 + 52, 25, 55 + 1, 40, 55 + 40));
}

TEST_F(CardsTest, TheSystemLogNamesTheOneStateThatShuffles) {
    foundation::SystemLogging::setEnabled(true);
    CommonRepository::initialize({}, 47);
    // Seed 47 must give this state, the same one that the generator's own test expects.
    EXPECT_EQ(foundation::SystemLogging::showEntries(), "[12:00:00] Random Generator - initialState - 1009317314\r");
}

TEST_F(CardsTest, WithoutASeedTheTimeOfDayDecidesTheShuffle) {
    const auto shuffled = [] {
        Deposit deposit(FennickCardController(), CommonRepository::NO_SEED);
        deposit.shuffleFisherYates();
        return idsOf(deposit);
    };
    const auto first = shuffled();
    // A full day later the time of day is the same, so the date has no part in the shuffle; one
    // millisecond more is enough to change it.
    clock.advance(24h);
    EXPECT_EQ(shuffled(), first);
    clock.advance(1ms);
    EXPECT_NE(shuffled(), first);
}

TEST_F(CardsTest, PlacementRule) {
    enum Before { NO_JOKER, JOKER_BEFORE };
    // A height is the number of cards already on the pile, so an ascending pile of height 4 takes
    // a 5. With descending sequences, piles 2 and 3 count down from 12, or from 13 if kings are no
    // jokers: at height 12 the latter takes 13 - 12 = 1.
    const struct {
        GameOptions options;
        int pile;
        int height;
        Before before;
        std::vector<int> takes;
    } cases[] = {
        {{}, 3, 0, NO_JOKER, {JOKER, 1}},
        {{}, 0, 0, JOKER_BEFORE, {1}},
        {{}, 0, 4, NO_JOKER, {JOKER, 5}},
        {{}, 0, 4, JOKER_BEFORE, {5}},
        {{.placingJokerOnTopOfJoker = true}, 0, 0, JOKER_BEFORE, {JOKER, 1}},
        {{.placingJokerOnTopOfJoker = true}, 0, 4, JOKER_BEFORE, {JOKER, 5}},
        {{.descendingSequences = true}, 1, 0, NO_JOKER, {JOKER, 1}},
        {{.descendingSequences = true}, 2, 0, NO_JOKER, {JOKER, 12}},
        {{.descendingSequences = true}, 3, 1, JOKER_BEFORE, {11}},
        {{.descendingSequences = true, .kingAsJoker = false}, 2, 0, NO_JOKER, {JOKER, 13}},
        {{.descendingSequences = true, .kingAsJoker = false}, 2, 12, NO_JOKER, {JOKER, 1}},
    };
    for (const auto& each : cases) {
        layOutEmptyTable(each.options);
        auto& sequences = CommonRepository::sequenceSet();
        if (each.before == NO_JOKER) {
            buildUp(each.pile, each.height);
        } else if (each.height == 0) {
            // An empty pile has no top card to look at, so the flag alone tells that a joker
            // completed the sequence before.
            sequenceAt(each.pile).completeWithJoker = true;
        } else {
            // One card fewer is built because the joker takes the last place, which keeps the
            // height as given.
            buildUp(each.pile, each.height - 1);
            sequences.addCardTo(takeCard(JOKER), each.pile);
        }
        std::vector<int> takes;
        // The ranks are tried in rising order with the joker first, so the expected lists must be
        // in that order too.
        for (int rank = JOKER; rank <= Card::RANK_OF_KING; ++rank) {
            if (sequences.matchesRankOf(Card(0, rank, 0, 52), each.pile))
                takes.push_back(rank);
        }
        EXPECT_EQ(takes, each.takes) << "case " << &each - cases;
    }
}

} // namespace
} // namespace fennick::game
