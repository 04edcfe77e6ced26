/*
 * Checks how the last move is taken back in a game against the computer, what that costs and how a
 * video can pay for it. playRound() stores the piles just before the human's discard, and most
 * tests compare them with the piles after the undo. Tests with a video install the scripted one
 * before the game starts and then run its callbacks by hand, so the order of those calls is the
 * scenario.
 */
#include "table/play/PlayFixture.h"

namespace fennick::table {
namespace {

using namespace game;

constexpr auto OFFER = "Watch an ad to undo the last move.";

struct UndoTest : test::PlayFixture {
    /// Plays one whole round, and remembers the table as it was before the human's discard.
    void playRound() {
        // The discard is found but not yet played when the piles are stored. awaitTurn() then lets
        // the computer move, so an undo has to revert those moves as well.
        const Move discard = playUntil(&Move::endsTurn);
        beforeMove = piles();
        player.play(discard);
        awaitTurn();
    }

    /// Leads to the start of a video, with no token left.
    std::shared_ptr<test::ScriptedVideo> startWithVideoOnly() {
        // The video is installed and marked as cached before the game starts. Without tokens, an
        // undo then leads to the offer.
        auto video = test::ScriptedVideo::install();
        video->cached = true;
        spendTokensBut(0);
        start();
        playRound();
        return video;
    }

    void acceptOffer() {
        wait(1s);
        tap(undoItem());
        ASSERT_TRUE(showsText(OFFER));
        tapText("OK");
    }

    // The cast to a reference throws if the bar on the table is of another kind.
    static UndoLastMoveItem& undoItem() { return dynamic_cast<GameBarVsNonHuman&>(bar()).undoItem(); }

    std::vector<std::vector<int>> beforeMove;
};

TEST_F(UndoTest, AtTheStartOfATurnItTakesBackTheComputersMovesForOneToken) {
    start(Mode::START_GAME_VS_NON_HUMAN, {.numPlayers = 3});
    EXPECT_FALSE(undoItem().enabled());
    playRound();
    tap(undoItem());
    const Move undone = logging().undoneActivity()->move();
    // An undone move runs backwards: it leaves from where the move ended and arrives where it
    // started.
    const auto source = view().table().endOf(undone, active());
    const auto target = view().table().startOf(undone, active());
    const auto ownFilters = source->filters();

    // The waits add up to 3000 ms. The source is hidden at 500, back at 1500 with one filter less,
    // and the turn returns at exactly 3000, not at 2999. The rotation in between must not disturb
    // this.
    wait(500ms);
    EXPECT_EQ(source->alpha(), 0);
    rotate();
    wait(1000ms);
    EXPECT_EQ(source->alpha(), 1);
    EXPECT_EQ(source->filters().size(), ownFilters.size() - 1);
    EXPECT_EQ(target->alpha(), 0);
    wait(1499ms);
    EXPECT_FALSE(player.myTurn());
    wait(1ms);
    EXPECT_TRUE(player.myTurn());

    EXPECT_EQ(piles(), beforeMove);
    EXPECT_EQ(differences(), "");
    EXPECT_TRUE(showsText("2\u202F×"));
    // Reading the settings again proves that the spent token was saved: 3 - 1 = 2.
    loadSettings();
    tokens().importFromSettings();
    EXPECT_EQ(tokens().numItems(), 2U);
}

TEST_F(UndoTest, ACompletedPileComesBackAndAnUnlimitedStockNeedsNoVideo) {
    // Here 0 means no limit, not an empty stock. The constructor of the next fixture sets 3 again.
    accounts::UndoLastMoveSet::setMaxItems(0);
    const auto video = test::ScriptedVideo::install();
    start();
    const Move move = playUntil(completesPile);
    // The picture is fetched before the move, while the card can still be looked up with the
    // player.
    const auto card = CardSkin::frontOf(*active().cardOf(move));
    beforeMove = piles();
    player.play(move);
    awaitTurn();

    tap(undoItem());
    EXPECT_EQ(skin().commonSkin().sequences[move.toIndex]->source(), card);
    awaitTurn();
    EXPECT_EQ(piles(), beforeMove);
    EXPECT_EQ(video->loads, 0);
}

TEST_F(UndoTest, TheLastTokenWaitsForTheNextVideoAndWithoutOneUndoIsThenDisabled) {
    const auto video = test::ScriptedVideo::install();
    spendTokensBut(1);
    start();
    playRound();
    // The second round overwrites beforeMove, so the undo is compared with the later discard.
    playRound();
    tap(undoItem());
    EXPECT_TRUE(view().busy());
    // The undo waits for the outcome of the load, and a failure lets it go ahead. The token is
    // spent by then, and without a video there is no other way to pay.
    video->taskLoadFailure();
    awaitTurn();
    EXPECT_EQ(piles(), beforeMove);
    EXPECT_FALSE(view().busy());
    EXPECT_FALSE(undoItem().enabled());
}

TEST_F(UndoTest, OnADevelopmentMachineTheOfferPaysWithoutAVideo) {
    device.osName = "Windows 11";
    spendTokensBut(0);
    start();
    playRound();
    tap(undoItem());
    tapText("Cancel");
    EXPECT_TRUE(player.myTurn());
    EXPECT_NE(piles(), beforeMove);

    acceptOffer();
    awaitTurn();
    EXPECT_EQ(piles(), beforeMove);
}

TEST_F(UndoTest, OnlyAVideoThatIsWatchedToItsEndPays) {
    const auto video = startWithVideoOnly();
    const auto afterRound = piles();

    acceptOffer();
    EXPECT_FALSE(player.myTurn()) << "a card could be played before the video appears";
    // Three attempts: a reward with an abortion, a completion without a reward, and a reward with
    // a completion. Just the last one changes the piles, and the token it earns is spent at once,
    // which leaves 0.
    video->taskRewarded();
    video->taskAbortion();
    video->finishLoading();
    EXPECT_TRUE(player.myTurn());

    acceptOffer();
    video->taskCompletion();
    video->finishLoading();
    EXPECT_TRUE(player.myTurn());
    EXPECT_EQ(piles(), afterRound);

    acceptOffer();
    video->taskRewarded();
    video->taskCompletion();
    video->finishLoading();
    awaitTurn();
    EXPECT_EQ(piles(), beforeMove);
    EXPECT_EQ(tokens().numItems(), 0U);
}

TEST_F(UndoTest, AVideoThatEndsAfterTheGameWasLeftChangesNothing) {
    const auto video = startWithVideoOnly();
    const auto afterRound = piles();
    acceptOffer();
    video->taskRewarded();
    video->taskCompletion();
    // The game is left between the reward and the end of the loading. The piles can still be
    // compared because piles() reads the model, not the view.
    pressBack();
    video->finishLoading();
    EXPECT_EQ(piles(), afterRound);
}

TEST_F(UndoTest, AMoveThatCannotBeTakenBackGivesAWarningAndCostsNothing) {
    start();
    playRound();
    // Changes the model behind the game's back: a foreign card lies on the talon and the help
    // decks are empty, so the recorded move no longer fits. The redraw brings the table in line
    // before the tap.
    CommonRepository::talon().addCard(active().repository.handCards.removeCardFromTop());
    for (Deck& pile : active().repository.helpDecks)
        pile.restore({});
    view().table().redraw();

    tap(undoItem());
    EXPECT_TRUE(showsText("It is not possible to undo the last move!"));
    tapText("OK");
    EXPECT_TRUE(player.myTurn());
    EXPECT_EQ(tokens().numItems(), 3U);
}

} // namespace
} // namespace fennick::table
