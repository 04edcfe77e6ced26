/*
 * Tests dealing, the starting player, scoring, drawing, discarding and move checks. The
 * constructor lays out a table with the default options, and tests that need other options or
 * players lay it out again or replace the player set. listenTo collects the activities that a
 * player announces, with the log size at that moment, so that a test can check the order of
 * clearing and announcing.
 */
#include "accounts/Authentication.h"
#include "game/GameFixture.h"

namespace fennick::game {
namespace {

class PlayersTest : public test::Fixture {
protected:
    PlayersTest() { layOutEmptyTable(); }

    void listenTo(RanvelPlayer& player) {
        player.addEventListener(PlayerEvent::CARD_READY_TO_MOVE, owner, [this](const PlayerEvent& event) {
            announced.push_back(event.activity);
            logSizeWhenAnnounced = logging().log().size();
        });
    }

    std::vector<Activity> announced;
    std::size_t logSizeWhenAnnounced = 0;
};

TEST_F(PlayersTest, AnOnlineDealIsTheSameOnEveryDevice) {
    ScreenlessGame::deal({}, 777, 0, ScreenlessGame::DealOrder::ONLINE);
    EXPECT_THAT(idsOf(seat(1).repository.reserve), testing::IsSupersetOf({12, 136, 46, 35, 145}));
    EXPECT_EQ(seat(1).repository.reserve.getCardAtTop()->id(), 148);
    EXPECT_EQ(seat(0).repository.reserve.getCardAtTop()->id(), 111);
    EXPECT_EQ(activeSeat(), 0);
    EXPECT_THAT(idsOf(seat(1).repository.handCards), ElementsAre(129, 70, 32, 11, 63));
    EXPECT_THAT(idsOf(seat(0).repository.handCards), ElementsAre(38, 155, 79, 110, 7));

    ScreenlessGame::deal({.descendingSequences = true}, 777, 0, ScreenlessGame::DealOrder::ONLINE);
    // Under these options seat 1 starts, and seat 0, now second in turn, gets the hand that seat 1
    // had before. Hands thus follow the turn order and not the seat.
    EXPECT_EQ(activeSeat(), 1);
    EXPECT_EQ(seat(0).turnOrder(), 1);
    EXPECT_THAT(idsOf(seat(0).repository.handCards), ElementsAre(129, 70, 32, 11, 63));
}

TEST_F(PlayersTest, TheBestStockCardStarts) {
    const GameOptions mirrored{.descendingSequences = true};
    const GameOptions moduloSeven{.descendingSequences = true, .kingAsJoker = false};
    const std::tuple<GameOptions, std::vector<int>, int> cases[] = {
        {{}, {9, 5}, 0},       {{}, {JOKER, 1}, 1},      {{}, {3, 12, 12}, 1},          {mirrored, {9, 5}, 1},
        {mirrored, {7, 6}, 0}, {moduloSeven, {7, 8}, 1}, {moduloSeven, {7, 10, 13}, 2},
    };
    // Taken by value, because the number of players is set to the number of ranks. A tie goes to
    // the earlier seat: with 3, 12 and 12, seat 1 starts. With descending piles 5 beats 9, while 9
    // wins under the default options.
    for (auto [options, ranks, starter] : cases) {
        options.numPlayers = static_cast<int>(ranks.size());
        layOutEmptyTable(options);
        for (int index = 0; index < options.numPlayers; ++index)
            give(seat(index).repository.reserve, {ranks[index]});
        PlayerSet::instance().determinePlayerWhoStarts();
        EXPECT_EQ(activeSeat(), starter) << testing::PrintToString(ranks);
    }
}

TEST_F(PlayersTest, OnlyTheWinnerGetsPoints) {
    layOutEmptyTable({.numPlayers = 3});
    const auto& players = PlayerSet::instance();
    give(seat(0).repository.reserve, {1, 2, 3, 4, 5});
    // Seats 1 and 2 both have an empty reserve, so nobody is alone in the lead and there is no
    // winner.
    EXPECT_EQ(players.determinePlayerWhoWon(), nullptr);
    EXPECT_EQ(players.determineActualPointsAt(1, nullptr), 0);

    give(seat(1).repository.reserve, {1});
    give(seat(2).repository.reserve, {1, 2, 3});
    EXPECT_EQ(players.determinePlayerWhoWon(), &seat(1));
    // The winner has one reserve card left and the others 5 and 3, so the differences are 4 and 2,
    // on top of 5.
    EXPECT_EQ(players.determineActualPointsAt(1, &seat(1)), 5 + 4 + 2);
    EXPECT_EQ(players.determineActualPointsAt(2, &seat(1)), 0);
}

TEST_F(PlayersTest, AHandIsDrawnOneCardAtATime) {
    auto& player = seat(1);
    int completions = 0;
    listenTo(player);
    player.addEventListener(PlayerEvent::HANDCARDS_COMPLETE, owner, [&](const PlayerEvent& event) {
        EXPECT_EQ(event.activity.player(), &player);
        ++completions;
    });
    for (int place = 0; place < HandCardSet::MAX_CARDS; ++place) {
        player.fillHandCardsFromTalon();
        ASSERT_EQ(std::ssize(announced), place + 1);
        EXPECT_EQ(announced.back().toIndex, place);
    }
    EXPECT_EQ(completions, 0);
    // The hand is full now, so this call reports its completion.
    player.fillHandCardsFromTalon();
    EXPECT_EQ(completions, 1);

    EXPECT_TRUE(player.repository.handCards.justDealt());
    player.repository.handCards.resetJustDealt();
    EXPECT_FALSE(player.repository.handCards.justDealt());
}

TEST_F(PlayersTest, ACompletedPileIsClearedBeforeItsMoveIsAnnounced) {
    buildUp(2, 11);
    give(seat(0).repository.handCards, {1, JOKER});
    listenTo(seat(0));

    seat(0).discardHandCardToSequence(1, 2);
    ASSERT_EQ(announced.size(), 1U);
    // One entry for the move and twelve for the clearing are in the log before listeners hear of
    // the move. The clearing goes from the top card, the joker just played, down to the ace.
    EXPECT_EQ(logSizeWhenAnnounced, 1U + 12);
    EXPECT_EQ(logging().log()[1].card, announced[0].card);
    EXPECT_EQ(logging().log().back().card->rank(), Card::RANK_OF_ACE);
    EXPECT_FALSE(announced[0].completedSequenceWithJoker);
    EXPECT_TRUE(tableIsConsistent());

    seat(0).discardHandCardToSequence(0, 2);
    // The flag tells how the pile was completed before this move: false for the joker's own move,
    // true for the ace that starts the pile again.
    EXPECT_TRUE(announced.back().completedSequenceWithJoker);
}

TEST_F(PlayersTest, AMoveWaitsUntilItsActivityIsCompleted) {
    struct RemotePlayer : RanvelPlayer {
        // Keeps a copy of the activity and leaves out the completion, so that the test decides
        // when the pile is cleared and the move announced.
        void completeAfterDiscarding(const Activity& activity) override { pending = activity; }
        Activity pending;
    };
    const auto player = make<RemotePlayer>();
    PlayerSet::instantiate({player, make<RanvelPlayer>()});
    logging().enabled = false;
    listenTo(*player);
    buildUp(0, 11);
    give(player->repository.reserve, {12});

    player->discardReserveCardToSequence(0);
    EXPECT_TRUE(sequenceAt(0).complete());
    EXPECT_TRUE(announced.empty());

    Activity::completeAndLogIfNecessary(player->pending);
    EXPECT_TRUE(sequenceAt(0).empty());
    EXPECT_EQ(announced.size(), 1U);
    EXPECT_TRUE(logging().log().empty());
}

TEST_F(PlayersTest, MovesWithAnyNumbersCanBeTested) {
    auto& piles = seat(0).repository;
    give(piles.handCards, {1, 7});
    give(*piles.helpDecks.getDeckAt(3), {5, 1});
    for (const auto& move : {handTo(0, 3), helpTo(3, 0), discard(1, 3)})
        EXPECT_TRUE(seat(0).canPlay(move)) << testing::PrintToString(move);
    // Refused are a move from an empty reserve, a 7 on an empty pile, indices just outside their
    // ranges, a type that is no discard and a number that is no type.
    for (const auto& move : {stockTo(0), handTo(1, 0), handTo(2, 0), handTo(-1, 0), handTo(0, 4), handTo(0, -1),
                             helpTo(0, 0), helpTo(4, 0), helpTo(-1, 0), discard(2, 0), discard(0, 4), discard(0, -1),
                             Move{PLAYER_DRAWS_HANDCARD_FROM_TALON, 0, 0}, Move{ActivityType{99}, 0, 0}})
        EXPECT_FALSE(seat(0).canPlay(move)) << testing::PrintToString(move);
}

TEST_F(PlayersTest, TheSignedOnAccountFindsItsSeat) {
    seat(0).userAccount.id = 17;
    seat(1).userAccount.id = 42;
    EXPECT_EQ(PlayerSet::instance().myIndex(), -1);
    // The seat is found by the account id, so 42 makes seat 1 "Me", while seat 0 is named by its
    // id.
    accounts::Authentication::userAccount().id = 42;
    EXPECT_EQ(PlayerSet::instance().externalNameOf(1), "Me");
    EXPECT_EQ(PlayerSet::instance().externalNameOf(0), "ID 17");
}

} // namespace
} // namespace fennick::game
