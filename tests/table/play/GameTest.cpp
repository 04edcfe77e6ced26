/*
 * Plays games through the whole table, from the deal to the result screen or back home, with a
 * simulated player, clock and adverts. After enter() the deal is still to be waited for, while
 * after start() the tests can move at once. Moves then go through the player helper, whose
 * awaitTurn() carries the game to the next own turn and records a problem if table and model part.
 * The tests compare piles(), the adverts shown, the active view and the saved log.
 */
#include "table/controllers/GameControllerBase.h"
#include "table/looks/PlayerLookSet.h"
#include "table/media/CardSupplier.h"
#include "table/play/PlayFixture.h"

#include <random>

namespace fennick::table {
namespace {

using namespace game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr GameOptions SHORT_GAME{.numReserveCards = 5};

struct GameTest : test::PlayFixture {
    static void expectAllCardsOnStage(const QRectF& stageBox) {
        for (const PlayerSkin& skins : skin().playerSkins()) {
            for (const auto& pile : skins.piles()) {
                // A pile shrunk to almost nothing would also lie within the stage, so the width is
                // checked too.
                EXPECT_GT(pile->width(), 20);
                EXPECT_TRUE(stageBox.contains(pile->stageBounds()));
            }
        }
    }

    // A card in flight belongs to no pile, and differences() reports it in these words; on a table
    // at rest the text is absent.
    [[nodiscard]] bool cardTravels() const { return differences().contains("is part of no pile"); }
};

struct WholeGameTest : GameTest, testing::WithParamInterface<std::tuple<GameMode::Value, int, bool>> {};

TEST_P(WholeGameTest, IsPlayedToTheResultScreenWithTheTableEqualToTheModel) {
    const auto [mode, numPlayers, landscape] = GetParam();
    if (landscape) {
        rotate();
        setNotch(Qt::LeftEdge, 30);
    }
    // Spreads both sets of rules without doubling the cases: two or four players get the rare ones
    // in landscape, three players in portrait. Each number of players and each orientation thus
    // meets both sets.
    const bool rareRules = landscape == (numPlayers % 2 == 0);
    enter(mode, {.numPlayers = numPlayers,
                 .numReserveCards = 8,
                 .descendingSequences = rareRules,
                 .kingAsJoker = !rareRules,
                 .numCardsPerHand = rareRules ? 55 : 52});

    ASSERT_TRUE(player.playToEnd()) << player.problem().toStdString();
    settle();
    EXPECT_TRUE(PlayerSet::instance().determinePlayerWhoWon()->repository.reserve.empty());
    EXPECT_TRUE(navigator->activeViewAs<test::ResultView>());
    EXPECT_THAT(adverts, ElementsAre("GameOver"));
    // A finished game leaves no log behind, so there is nothing to continue.
    EXPECT_FALSE(GameLogging::hasLogEntries());
}

INSTANTIATE_TEST_SUITE_P(Tables, WholeGameTest,
                         testing::Combine(testing::Values(GameMode::START_GAME_VS_NON_HUMAN,
                                                          GameMode::START_GAME_VS_HUMAN),
                                          testing::Values(2, 3, 4), testing::Bool()));

TEST_F(GameTest, TheTableIsCheckedAfterEachMoveOfEachPlayerUpToTheLast) {
    enter(Mode::START_GAME_VS_NON_HUMAN, SHORT_GAME);
    int moves = 0;
    // The listeners come after enter(), which sets up the players of this game. Counting the moves
    // independently shows that the helper skipped none of its checks.
    for (const auto& each : PlayerSet::instance().players()) {
        each->addEventListener(PlayerEvent::CARD_READY_TO_MOVE, owner,
                               [&](const PlayerEvent& event) { moves += event.activity.isMove(); });
    }
    ASSERT_TRUE(player.playToEnd());
    EXPECT_EQ(player.numCheckedMoves(), moves);
}

TEST_F(GameTest, ACardThatVanishesInTheComputersTurnIsNoticedThoughTheNextTurnRedrawsIt) {
    start();
    player.play(playUntil(&Move::endsTurn));
    EXPECT_EQ(GameControllerBase::instance()->activePlayerIndex(), 1);
    // Only the picture is taken away, not the card. The redraw at the next turn repairs it, as the
    // last line shows, so the problem can be found only by looking during the computer's turn.
    ownSkin().reserve->resetSource();
    EXPECT_FALSE(player.awaitTurn());
    EXPECT_TRUE(player.problem().startsWith("seat 0: stock pile shows []"));
    EXPECT_EQ(differences(), "");
}

struct RestlessPlayerTest : GameTest, testing::WithParamInterface<int> {
    // Gives 0 to limit - 1, so limit must be at least 1. Each call uses up a number of the seeded
    // generator, and an added or removed call changes what each seed plays from there on.
    int below(int limit) { return static_cast<int>(random() % limit); }
    QPointF anyPoint() { return QPointF(below(int(stage().width())), below(int(stage().height()))); }

    /// Anything but leaving the game.
    void fidget() {
        const auto pile = ownSkin().piles()[below(10)];
        const auto undo = findText("Undo");
        switch (below(10)) {
        case 0:
            return rotate();
        case 1:
            return tap(bar().muteItem());
        case 2:
            // Refilled so that the undo does not run out of tokens. It is tapped in one of three
            // such steps if the button is there; otherwise the pile is pressed.
            tokens().refill();
            return undo && below(3) == 0 ? tap(*undo) : press(centerOf(*pile));
        case 3:
            return press(centerOf(*pile));
        case 4:
            return moveTo(anyPoint());
        case 5:
            return release(anyPoint());
        case 6:
            return drag(centerOf(*pile), anyPoint());
        case 7:
            // Without the real moves of this case the game would advance only between the rounds
            // of fidgeting. When it is not the player's turn, a question may be open, and its OK
            // is tapped.
            return player.myTurn() ? release(hold(player.nextMove())) : void(tapText("OK"));
        default:
            // The inner draw chooses between short waits below 200 ms, which end within an
            // animation, and long ones below 2500 ms.
            return wait(Milliseconds(below(below(2) ? 200 : 2500)));
        }
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RestlessPlayerTest, NeitherStallsTheGameNorLosesACard) {
    clock.advance(GetParam() * 1h);
    // Seeds 0 and 3 play on one device and the others against the computer; even seeds have two
    // players and odd ones three.
    enter(GetParam() % 3 ? Mode::START_GAME_VS_NON_HUMAN : Mode::START_GAME_VS_HUMAN,
          {.numPlayers = 2 + GetParam() % 2, .numReserveCards = 5});
    do {
        // Up to 39 steps, fewer if the game ends on the way.
        for (int step = below(40); step > 0 && player.game(); --step)
            fidget();
        // Fidgeting may end with the pointer still down, and that press must not mix with what
        // awaitTurn() does. The loop ends when the game is over or a problem turned up, which the
        // check below tells apart.
        stage().cancelPress();
    } while (player.awaitTurn());
    EXPECT_EQ(player.problem(), "");
    EXPECT_THAT(adverts, ElementsAre("GameOver"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayerTest, testing::Range(0, 6));

TEST_F(GameTest, TheHandsAreDealtFromTheSeatAfterTheStarterAndThenNothingMoves) {
    enter(Mode::START_GAME_VS_HUMAN, {.numPlayers = 3});
    const auto heldBy = [](int turn) {
        return PlayerSet::instance().getPlayerAt((active().order + turn) % 3)->repository.handCards.numCards();
    };
    // Each card takes 600 ms. Just before the seventh lands, the seat after the starter has 5
    // cards, the next one 2 and the starter none, so a card counts as held while it still flies.
    // All 15 have landed after 9000 ms, which is 4199 + 4800 + 1.
    wait(7 * 600ms - 1ms);
    EXPECT_THAT((std::array{heldBy(1), heldBy(2), heldBy(0)}), ElementsAre(5, 2, 0));
    wait(8 * 600ms);
    EXPECT_FALSE(player.myTurn());
    wait(1ms);
    EXPECT_TRUE(player.myTurn());

    // The first rendering clears what the deal left to paint; the one after a minute of rest must
    // then find nothing changed.
    stage().render();
    wait(1min);
    EXPECT_EQ(clock.pendingTasks(), 0);
    EXPECT_TRUE(stage().render().isEmpty());
}

TEST_F(GameTest, OnOneDeviceTheHandIsCoveredUntilTheNextPlayerHasConfirmed) {
    start(Mode::START_GAME_VS_HUMAN);
    const int first = active().order;
    player.play(playUntil(&Move::endsTurn));

    EXPECT_TRUE(showsText("It's " + PlayerLookSet::activePlayerLooks()[1 - first].name() + "'s turn!"));
    // However long it takes, neither the active player nor the covered hand may change before the
    // confirmation.
    wait(1min);
    EXPECT_EQ(active().order, first);
    EXPECT_EQ(ownSkin().handCards.front()->source(), CardSkin::back());

    awaitTurn();
    EXPECT_EQ(active().order, 1 - first);
    // The order stays with the player, but the index follows the turn: whoever holds the device
    // sits at seat 0, whose hand is the one shown.
    EXPECT_EQ(active().repository.index, 0);
    EXPECT_NE(ownSkin().handCards.front()->source(), CardSkin::back());
}

TEST_F(GameTest, ARestartKeepsThePlayersWhilePlayingAgainReadsTheOptionsAnew) {
    enter(Mode::START_GAME_VS_HUMAN, SHORT_GAME);
    const auto players = PlayerSet::instance().players();
    ASSERT_TRUE(player.playToEnd());
    // The four players asked for here have no effect, as a restart keeps the set of players and
    // deals them five stock cards again. Only playing again below takes the new number.
    enter(Mode::RESTART_GAME_VS_HUMAN, {.numPlayers = 4});
    EXPECT_EQ(PlayerSet::instance().players(), players);
    EXPECT_EQ(players[0]->repository.reserve.numCards(), 5);
    ASSERT_TRUE(player.playToEnd());

    enter(Mode::PLAY_AGAIN_VS_NON_HUMAN, {.numPlayers = 4});
    EXPECT_EQ(PlayerSet::instance().length(), 4);
    // The new game has replaced the finished views instead of being stacked on them.
    EXPECT_EQ(navigator->length(), 2);
}

TEST_F(GameTest, TheGameIsOverWhenNoCardIsLeftToDraw) {
    start(Mode::START_GAME_VS_HUMAN);
    CommonRepository::talon().restore({});
    ASSERT_TRUE(player.playToEnd());
    EXPECT_THAT(adverts, ElementsAre("GameOver"));
    // The game ended without a winner: the stock pile still holds cards.
    EXPECT_FALSE(active().repository.reserve.empty());
}

TEST_F(GameTest, BackSavesAtOnceAndContinuingGivesTheSameTableEvenAfterAGameOnOneDevice) {
    start(Mode::START_GAME_VS_NON_HUMAN, {.numPlayers = 3});
    playTurns(3);
    // One more move after the whole turns, so that the game is left in the middle of a turn.
    player.play(playUntil(&Move::goesToSequence));
    awaitTurn();
    const auto left = piles();
    tap(bar().backItem());
    EXPECT_TRUE(atHome());
    EXPECT_THAT(adverts, ElementsAre("GameAbort"));

    // A complete game on one device comes in between and must not touch the saved game against the
    // computer.
    enter(Mode::START_GAME_VS_HUMAN, SHORT_GAME);
    ASSERT_TRUE(player.playToEnd());
    navigator->popToFirstView();
    start(Mode::CONTINUE_GAME_VS_NON_HUMAN);
    EXPECT_EQ(piles(), left);
    playTurns(2);
}

TEST_F(GameTest, ADamagedSavedGameGivesAWarningThatSurvivesATurnOfTheDeviceAndIsThenGivenUp) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "OK");
        start();
        playTurns(1);
        pressBack();
        // Repeats the first activity and then draws its card once more. Replaying this log must
        // fail, since that card is no longer where the entries expect it.
        logging().add(logging().log().front());
        logging().add({ActivityType::PLAYER_DRAWS_HANDCARD_FROM_TALON, logging().log().front().card, 0, -1, 0});
        logging().exportGameOptionsAndActivities();

        enter(Mode::CONTINUE_GAME_VS_NON_HUMAN);
        // Turning lays the table out anew, which must not lose the open warning.
        rotate();
        EXPECT_TRUE(
            showsText("An error occurred while restoring the saved game! The game can therefore not be continued."));
        if (byBackKey)
            pressBack();
        else
            tapText("OK");
        wait(1s);
        EXPECT_TRUE(atHome());
        EXPECT_FALSE(GameLogging::hasLogEntries());
        EXPECT_THAT(adverts, IsEmpty());
    }
}

TEST_F(GameTest, TheBackKeyStopsTheGameAndLeavesTheSavedGameOfTheLastTurn) {
    start();
    player.play(playUntil(&Move::endsTurn));
    wait(300ms);
    ASSERT_TRUE(cardTravels());
    // Holding the view keeps it alive after it has left the navigator, so that a timer left
    // running would still have a table to change and would be noticed.
    const auto lingering = shared(&view());
    const auto left = piles();
    pressBack();
    sounds.played.clear();

    wait(1h);
    EXPECT_TRUE(atHome());
    EXPECT_EQ(piles(), left);
    EXPECT_THAT(sounds.played, IsEmpty());
    // Leaving a game that has already been left must do nothing: no advert appears and the log
    // stays for continuing.
    GameControllerBase::instance()->exitGame(false);
    EXPECT_THAT(adverts, IsEmpty());
    EXPECT_TRUE(GameLogging::hasLogEntries());
}

// Nobody else waits for a game on this device, so the quit leaves it going on as before, to the last moment.
TEST_F(GameTest, TheQuitLeavesAGameOnThisDeviceRunning) {
    start();
    player.play(playUntil(&Move::endsTurn));
    navigator->quitApp();
    // Taken after the quit, so that a difference can only come from play that goes on.
    const auto before = piles();
    wait(10s);
    EXPECT_FALSE(view().stopped());
    EXPECT_NE(piles(), before) << "the computer plays its turn";
}

TEST_F(GameTest, TheBackKeyDuringTheClosingAdvertStillLeadsToTheResult) {
    holdAdverts = true;
    enter(Mode::START_GAME_VS_NON_HUMAN, SHORT_GAME);
    ASSERT_TRUE(player.playToEnd());
    EXPECT_TRUE(view().busy());
    pressBack();
    endAdvert();
    settle();
    EXPECT_TRUE(navigator->activeViewAs<test::ResultView>());
    // Home, game and result: the back key has removed no view.
    EXPECT_EQ(navigator->length(), 3);
}

TEST_F(GameTest, OnOneDeviceBackAsksFirstAndAbortingStopsTheDeal) {
    holdAdverts = true;
    enter(Mode::START_GAME_VS_HUMAN);
    tap(bar().backItem());
    tapText("Continue");
    EXPECT_FALSE(view().stopped());
    EXPECT_FALSE(view().viewContainerBase().darkened());

    wait(400ms);
    tap(bar().backItem());
    // Makes sure that the abort really meets a card in the air. It must vanish at once, and no
    // further card may be dealt during the minute that follows.
    ASSERT_TRUE(cardTravels());
    tapText("Abort game");
    const auto left = piles();
    EXPECT_FALSE(cardTravels());
    wait(1min);
    EXPECT_EQ(piles(), left);
    endAdvert();
    settle();
    EXPECT_TRUE(atHome());
    EXPECT_THAT(adverts, ElementsAre("GameAbort"));
}

// Back is tapped while the card that ends the turn is still landing.
TEST_F(GameTest, OnOneDeviceTheNextPlayerIsNamedOnlyOnceTheAbortQuestionIsAnswered) {
    holdAdverts = true;
    start(Mode::START_GAME_VS_HUMAN);
    const int first = active().order;
    const QString nextIsSecond = "It's " + PlayerLookSet::activePlayerLooks()[1 - first].name() + "'s turn!";
    // Drops the card that ends the turn and taps back before its landing is over, then leaves the
    // question open for a minute, far longer than the landing needs.
    const auto dropAndGoBack = [this] {
        const auto stroke = player.strokeOf(playUntil(&Move::endsTurn));
        drag(stroke.from, stroke.to);
        tap(bar().backItem());
        wait(1min);
    };
    dropAndGoBack();
    EXPECT_FALSE(showsText(nextIsSecond));
    EXPECT_EQ(active().order, first);

    ASSERT_TRUE(tapText("Continue"));
    // No waiting in between: the held-back announcement appears as soon as the question is
    // answered.
    EXPECT_TRUE(showsText(nextIsSecond));
    awaitTurn();
    EXPECT_EQ(active().order, 1 - first);

    dropAndGoBack();
    ASSERT_TRUE(tapText("Abort game"));
    wait(1min);
    // The second player was active this time, so the first would be named next.
    EXPECT_FALSE(showsText("It's " + PlayerLookSet::activePlayerLooks()[first].name() + "'s turn!"));
    endAdvert();
    settle();
    EXPECT_TRUE(atHome());
    EXPECT_THAT(adverts, ElementsAre("GameAbort"));
}

TEST_F(GameTest, AGameThatEndsUnderTheAbortQuestionClosesItAndExitsOnce) {
    holdAdverts = true;
    start(Mode::START_GAME_VS_HUMAN);
    tap(bar().backItem());
    GameControllerBase::instance()->exitGame(false);
    // The second call differs in its argument but must be ignored, or the advert would be shown
    // twice.
    GameControllerBase::instance()->exitGame(true);
    wait(1s);
    EXPECT_FALSE(showsText("Abort game"));
    EXPECT_THAT(adverts, ElementsAre("GameOver"));
    endAdvert();
    settle();
    EXPECT_TRUE(navigator->activeViewAs<test::ResultView>());
}

TEST_F(GameTest, ATableThatIsBuiltOrTurnedWhileBusyFitsTheScreen) {
    const auto video = test::ScriptedVideo::install();
    // With no tokens left the table is busy with the video, which leaves time to turn it before
    // play begins. The failure to load must end that state and let the game go on.
    spendTokensBut(0);
    enter(Mode::START_GAME_VS_NON_HUMAN);
    rotate();
    EXPECT_TRUE(view().busy());
    video->taskLoadFailure();
    awaitTurn();
    expectAllCardsOnStage(stage().box());

    // The second case: a finished table is made busy by hand, turned, and must have the new layout
    // once it is released.
    view().showBusyIndicator();
    rotate();
    view().enablePlayerSkinAndHideBusyIndicator();
    settle();
    expectAllCardsOnStage(stage().box());
    playTurns(1);
}

TEST_F(GameTest, AResizeInMidFlightLetsEachAnimationEndOnceAndOnTime) {
    enter(Mode::START_GAME_VS_HUMAN);
    // Two hands of five cards make ten flights of 600 ms, each turned halfway. If turning
    // restarted or dropped a flight, the turn would not begin exactly after the tenth.
    for (int draw = 0; draw < 10; ++draw) {
        wait(300ms);
        rotate();
        EXPECT_FALSE(player.myTurn());
        wait(300ms);
    }
    EXPECT_TRUE(player.myTurn());

    const Move move = playUntil([](const Move& each) {
        // Neither a flash nor a refill of the hand is to add to the clearing.
        return completesPile(each) && each.type != ActivityType::PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE &&
               active().repository.handCards.numCards() > 1;
    });
    player.play(move);
    wait(500ms);
    EXPECT_TRUE(cardTravels());
    EXPECT_FALSE(skin().commonSkin().sequences[move.toIndex]->source());
    rotate();
    // Together with the 500 ms before the turn of the device this makes 999, one short of the
    // second that the clearing takes.
    wait(499ms);
    EXPECT_FALSE(player.myTurn());
    wait(1ms);
    EXPECT_TRUE(player.myTurn());
    EXPECT_EQ(differences(), "");
}

TEST_F(GameTest, TheCardsPixelsAreFreedWhenTheGameIsLeft) {
    start();
    const auto pixelsOfACard = [] { return CardSupplier::instance().frontDesign.imageOf(0).rendered({70, 100}); };
    // Equal cache keys mean the same pixel data, so the check below proves that the picture is
    // kept between calls. A new key after leaving the game shows that it had to be rendered again.
    const qint64 kept = pixelsOfACard().cacheKey();
    EXPECT_EQ(pixelsOfACard().cacheKey(), kept);
    pressBack();
    EXPECT_NE(pixelsOfACard().cacheKey(), kept);
}

TEST_F(GameTest, MuteSwitchesTheSoundAndStoresTheChoice) {
    enter(Mode::START_GAME_VS_NON_HUMAN);
    tapText("Mute off");
    // The deal may already have been heard before the tap, so only sounds from here on count.
    sounds.played.clear();
    awaitTurn();
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_TRUE(showsText("Mute on"));
    // Reads the settings again from storage, so the value checked is the stored one and not the
    // one still in memory.
    loadSettings();
    EXPECT_TRUE(foundation::Settings::get(foundation::SettingsKeys::MUTE_SOUND));
}

} // namespace
} // namespace fennick::table
