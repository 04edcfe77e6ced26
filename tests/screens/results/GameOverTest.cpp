/*
 * Checks the screens that follow a finished game, against the computer and among people on one
 * device. A game is finished with given stocks and booked, then the screen opens, uploads the
 * score if someone is signed on, refills tokens and fetches the ranks. Many tests break this chain
 * by a fault, an early exit or a change of account, and check that the game is counted once,
 * either in the account or among the pending scores. On one device there are only tallies, and
 * nothing is stored or sent.
 */
#include "app-state/FinishedGame.h"
#include "foundation/settings/SettingsKeys.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "screens/results/GameOverVsHuman.h"
#include "screens/results/GameOverVsNonHuman.h"
#include "screens/results/ResultBoxes.h"
#include "screens/results/ResultTable.h"
#include "screens/results/ResultsFixture.h"
#include "screens/stats/StatsRows.h"
#include "screens/stats/progress/PlayersRating.h"
#include "table/controllers/GameMode.h"
#include "table/looks/PlayerLookSet.h"
#include "table/play/Game.h"
#include "toolkit/animations/BusyIndicatorGroup.h"

#include <QFile>

namespace fennick::screens {
namespace {

using accounts::Authentication;
using foundation::BaseColors;
using foundation::Settings;
using foundation::SettingsKeys;
using table::GameMode;
using test_server::OFFLINE_APP;

// Signed off, scores gather in pending(); signed on, account() holds what the app knows and the
// test server what has arrived there.
class GameOverTest : public test::ResultsFixture {
protected:
    // The first player has emptied the stock and wins. The scores in these tests fit 5 points plus
    // the cards left in the other stocks: 5 + 10 + 12 = 27. Booking comes before the screen, which
    // shows the result of it.
    void winWith27Points() {
        tools::finishNewGame({0, 10, 12});
        tools::bookFinishedGame();
        open<GameOverVsNonHuman>();
    }

    /// Tom has 40 points and one token, so 27 more points raise his level.
    test_server::Account& signOnNearLevelUp() {
        // A level spans 50 points, so 40 + 27 = 67 crosses a border. The result refers to the
        // server's own record, so a test can read from it later what an upload has changed.
        test_server::Account& tom = signOnAsTom();
        account().offlineScore.addAt(40);
        keepOneToken();
        return tom;
    }

    // Reads the raw file, so the tests can check what has reached the device and whether it
    // changed.
    QByteArray settingsFile() const {
        QFile file(storage.filePath(SettingsKeys::SETTINGS_FILE));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    std::size_t numRequests(const char* route) const { return server.requests(route).size(); }
};

// The earlier 40 points and the new 27 make 67, or 33.5 on average over two games.
TEST_F(GameOverTest, SignedOffAWinIsStoredOnceCountsDownAndRefillsTheTokens) {
    pending().addAt(40);
    pending().exportToSettings();
    keepOneToken();
    winWith27Points();

    // The field for three players holds 27 and not 67, because the earlier 40 points are kept in
    // another slot.
    EXPECT_THAT(settingsFile().toStdString(), testing::HasSubstr("<totalScore3 value=\"27\""));
    EXPECT_THAT(settingsFile().toStdString(), testing::HasSubstr("<numUndoLastMove value=\"3\""));
    EXPECT_EQ(textOf<StatsDetails>(), "Total score:|67 pts|Average score:|33.5 pts|Top score:|40 pts|"
                                      "Success rate:|100 %|Games won:|2 out of 2");

    const LevelRing& ring = *find<PlayersRating>()->recentLevel();
    // The ring starts at the old score, 10 points short of 50, and counts up to 67. On the way it
    // passes 1 point to go, then 49 in the new level, and ends with 100 - 67 = 33.
    ASSERT_TRUE(waitUntil([&] { return ring.labelOfPointsGap()->text() == "10 pts"; }));
    for (const char* gap : {"1 pt", "49 pts", "33 pts"})
        EXPECT_TRUE(waitUntil([&] { return ring.labelOfPointsGap()->text() == gap; }, 1s)) << gap;
    // A further wait proves that the count has ended there and does not run on.
    wait(5s);
    EXPECT_EQ(ring.labelOfPointsGap()->text(), "33 pts");
    EXPECT_TRUE(showsText("3/3"));

    // Turning the device lays the screen out again, which must not book the game a second time.
    rotate();
    rotate();
    EXPECT_EQ(pending().totalGames(), 2U);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(GameOverTest, EachOutcomeHasItsColourAndItsStreaks) {
    // The games build on each other and are not reset in between. The draw comes last, so it shows
    // both longest streaks from the games before it but no current one.
    const struct {
        std::vector<int> stocks;
        const char* points;
        const char* streaks;
        Rgb color;
    } games[] = {
        {{0, 4}, "9|pts", "Current streak of luck:|1|Longest streak of luck:|1", BaseColors::GREEN},
        {{4, 0}, "0|pts", "Current streak of bad luck:|1|Longest streak of bad luck:|1", BaseColors::RED},
        {{2, 2}, "0|pts", "Longest streak of luck:|1|Longest streak of bad luck:|1", BaseColors::GREY},
    };
    for (const auto& [stocks, points, streaks, color] : games) {
        tools::finishNewGame(stocks);
        tools::bookFinishedGame();
        open<GameOverVsNonHuman>();
        EXPECT_EQ(textOf<MyResult>(), points);
        EXPECT_EQ(find<display::Label>(find<MyResult>().get())->color(), color);
        EXPECT_EQ(textOf<Streaks>(), streaks);
        EXPECT_EQ(find<Streaks>()->border().strokeColor(), color);
        pressBack();
    }
    // The draw ended the streak of bad luck that the defeat had begun.
    EXPECT_EQ(pending().currentStreakOfBadLuck, 0U);
}

// 10 + 27 = 37 points stay below 50, so the single token remains single.
TEST_F(GameOverTest, TokensAreRefilledOnlyForANewLevel) {
    pending().addAt(10);
    keepOneToken();
    winWith27Points();
    pressBack();
    EXPECT_EQ(account().undoLastMoveSet.numItems(), 1U);
}

TEST_F(GameOverTest, SignedOnTheScoreIsUploadedOnceAndBothRanksAreShown) {
    const auto& tom = signOnAsTom();
    server.data()->seedRanking(OFFLINE_APP, 6);
    winWith27Points();
    // Until the upload is answered the screen shows that it is busy and does not offer another
    // game.
    EXPECT_TRUE(showsText("Please wait..."));
    EXPECT_FALSE(showsText("Play again"));

    wait(1s);
    // One request carries the whole booking; afterwards nothing may be left pending, or the game
    // would count again later.
    EXPECT_EQ(numRequests(Routes::ROUTE_UPDATE_SCORE), 1U);
    EXPECT_EQ(tom.score(OFFLINE_APP).number("total_score3"), 27U);
    EXPECT_EQ(textOf<MyRanks>(), "5.|Overall|5.|June 2026");
    EXPECT_TRUE(pending().empty());
}

TEST_F(GameOverTest, TheRanksWaitForTheVideoThatRefillsTheTokens) {
    signOnAsTom();
    // With 37 points no new level refills the tokens, so the video is needed.
    account().offlineScore.addAt(10);
    keepOneToken();
    auto& video = *test::ScriptedVideo::install();
    winWith27Points();
    wait(1s);
    // The upload has had time to finish, so it is the video that holds the ranks back.
    EXPECT_EQ(numRequests(Routes::ROUTE_GET_RANKING), 0U);

    video.finishLoading(false);
    wait(20s);
    EXPECT_EQ(findAll<MyRank>().size(), 2U);
    EXPECT_FALSE(find<toolkit::SmallRefillButton>()->enabled());
}

// The two ranks are asked for one by one. A single refusal costs only the overall rank and leaves
// the one for the month; an empty ranking given twice costs both. In each case the box is left out
// rather than shown empty.
TEST_F(GameOverTest, ARankThatIsRefusedEmptyOrLostGetsNoBox) {
    signOnAsTom();
    const struct {
        Fault fault;
        int times;
        const char* boxes;
    } cases[] = {
        {Fault::refuse(), 1, "1.|June 2026"},
        {Fault::answer("BEGIN\nfirst_result:0\ncurrent_result:0\ntotal_results:0\nEND"), 2, ""},
        {Fault::unavailable(), 6, ""},
    };
    for (const auto& [fault, times, boxes] : cases) {
        server.inject(fault, Routes::ROUTE_GET_RANKING, times);
        winWith27Points();
        wait(10s);
        EXPECT_EQ(textOf<MyRanks>(), boxes);
        pressBack();
    }
}

TEST_F(GameOverTest, AFailedOrRefusedUploadLeavesTheGamePendingOnceWithOrWithoutTheScreen) {
    signOnNearLevelUp();
    // A copy, because the account itself is changed by the booking and has to return to exactly
    // this state.
    const accounts::Score before = account().offlineScore;
    for (const Fault& fault : {Fault::unavailable(), Fault::refuse()}) {
        for (const bool leavesEarly : {false, true}) {
            SCOPED_TRACE(leavesEarly);
            // Each round starts with nothing pending, one token and no fault left over, so the
            // single game and the three tokens below stem from this round.
            pending().resetAndStoreToDevice();
            keepOneToken();
            server.clearFaults();
            server.inject(fault);
            winWith27Points();
            if (leavesEarly)
                pressBack();
            wait(10s);

            EXPECT_EQ(account().offlineScore, before);
            // The game moves from the account to the pending scores, and it must not be in both or
            // in neither.
            EXPECT_EQ(pending().totalGames(), 1U);
            EXPECT_EQ(Settings::get(SettingsKeys::SCORES[1].totalScore), 27U);
            // The new level was reached when the game was booked, so the tokens are refilled
            // although the upload failed.
            EXPECT_EQ(Settings::get(SettingsKeys::NUM_UNDO_LAST_MOVE), 3U);
            if (!leavesEarly) {
                EXPECT_EQ(find<PlayersRating>()->recentLevel()->level().points(), 27U);
                EXPECT_TRUE(showsText("67 pts")) << "the tabs keep their texts";
                pressBack();
            }
        }
    }
    // No rank is asked for after a failed upload, since the server does not know the new score.
    EXPECT_EQ(numRequests(Routes::ROUTE_GET_RANKING), 0U);
}

TEST_F(GameOverTest, TwoGamesWhoseUploadsOverlapAreEachBookedOnce) {
    const auto& tom = signOnAsTom();
    constexpr int ATTEMPTS = 6;
    // Once the first upload has gone without an answer, only the account's figures at a sign-on can tell whether it
    // arrived; an upload of other figures would change them, so the second game waits on the device as well.
    const struct {
        int failures;
        std::uint32_t pointsUploaded;
    } cases[] = {{2 * ATTEMPTS, 0}, {ATTEMPTS, 0}, {ATTEMPTS - 1, 27 + 9}};
    // An upload is tried 6 times. With 12 failures neither game arrives. With 6 the first upload
    // is lost and the second game waits with it, though the server would answer again. With 5 the
    // last try succeeds and both games arrive, 27 + 9 = 36 points.
    for (const auto& [failures, pointsUploaded] : cases) {
        SCOPED_TRACE(failures);
        const std::uint32_t before = account().offlineScore.totalPoints();
        pending().resetAndStoreToDevice();
        server.clearFaults();
        server.inject(Fault::unavailable(), Routes::ROUTE_UPDATE_SCORE, failures);
        winWith27Points();
        // The first upload is still failing when the second game is finished, which makes the two
        // overlap.
        pressBack();
        wait(1s);
        tools::finishNewGame({0, 4});
        tools::bookFinishedGame();
        open<GameOverVsNonHuman>();
        wait(20s);

        EXPECT_EQ(account().offlineScore.totalPoints(), before + pointsUploaded);
        EXPECT_EQ(tom.score(OFFLINE_APP).number("total_score"), before + pointsUploaded);
        // What has not been uploaded must be pending, so the two parts add up to 36 in each case.
        EXPECT_EQ(pending().totalPoints(), 27 + 9 - pointsUploaded);
        // The total on the screen counts both games wherever they are stored, so it is the same in
        // all three cases.
        EXPECT_EQ(texts(find<StatsDetails>().get()).at(1), u"%1 pts"_qs.arg(before + 27 + 9));
        pressBack();
    }
}

TEST_F(GameOverTest, OnceTheScreenIsGoneOnlyTheBookingAndTheRefillRun) {
    const auto& tom = signOnNearLevelUp();
    auto& video = *test::ScriptedVideo::install();
    winWith27Points();
    pressBack();
    // These ranks and the busy indicator belong to whatever is shown next. The replies that arrive
    // late must neither replace the one nor remove the other.
    const auto othersRanks = std::make_shared<accounts::RankSet>(accounts::Score::ONLINE);
    accounts::RankSet::setInstance(othersRanks);
    toolkit::BusyIndicatorGroup::addTo(*navigator().activeView());
    wait(10s);

    // The 40 points were added only in the app, so 67 on the server shows that an upload sends the
    // totals and not just the new points.
    EXPECT_EQ(tom.score(OFFLINE_APP).number("total_score"), 67U);
    EXPECT_EQ(Settings::get(SettingsKeys::NUM_UNDO_LAST_MOVE), 3U);
    EXPECT_EQ(video.loads, 0);
    EXPECT_EQ(accounts::RankSet::instance(), othersRanks);
    EXPECT_TRUE(showsText("Please wait..."));
}

TEST_F(GameOverTest, LeavingDuringTheRankRequestsStopsThemAndStillRefills) {
    signOnNearLevelUp();
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_RANKING);
    winWith27Points();
    // Leaving has to wait for the first request; otherwise the test would pass without any request
    // to stop.
    ASSERT_TRUE(waitUntil([&] { return numRequests(Routes::ROUTE_GET_RANKING) == 1; }));
    pressBack();
    wait(10s);
    // The failed request would have been tried again had the screen stayed open.
    EXPECT_EQ(numRequests(Routes::ROUTE_GET_RANKING), 1U);
    EXPECT_EQ(Settings::get(SettingsKeys::NUM_UNDO_LAST_MOVE), 3U);
}

// The game belongs to the account that was signed on when it was booked. The guest must not
// receive it, so the upload is not tried again and the 27 points wait on the device.
TEST_F(GameOverTest, AChangeOfAccountDuringTheUploadNeitherLosesTheGameNorRollsTheOtherBack) {
    signOnNearLevelUp();
    server.inject(Fault::unavailable(), Routes::ROUTE_UPDATE_SCORE);
    winWith27Points();
    pressBack();
    signOnAsGuest();
    wait(10s);

    EXPECT_EQ(account().offlineScore.totalGames(), 0U);
    EXPECT_EQ(pending().totalPoints(), 27U);
    EXPECT_EQ(numRequests(Routes::ROUTE_UPDATE_SCORE), 1U);
}

// The request is on its way when the account signs off, and the server does count it. The late
// answer must clear the pending game, yet leave no trace in the account that is now in force.
TEST_F(GameOverTest, AnUploadThatIsAnsweredAfterTheSignOffIsNotBookedAgain) {
    const auto& tom = signOnAsTom();
    winWith27Points();
    pressBack();
    Authentication::signOff();
    wait(10s);

    EXPECT_EQ(tom.score(OFFLINE_APP).number("total_score"), 27U);
    EXPECT_TRUE(pending().empty());
    EXPECT_FALSE(account().modified.isValid());
}

TEST_F(GameOverTest, BothWaysBackSkipTheFinishedGame) {
    tools::finishNewGame({0, 4});
    for (const auto& screen : {display::viewFactory<GameOverVsNonHuman>(), display::viewFactory<GameOverVsHuman>()}) {
        for (const bool byKey : {true, false}) {
            // A plain view takes the place of the table under the result. Going back must remove
            // both, so that only the first view is left.
            navigator().pushView<display::View>();
            navigator().pushView(screen);
            wait(1s);
            if (byKey)
                pressBack();
            else
                tap(findId("back"));
            EXPECT_EQ(navigator().length(), 1);
        }
    }
}

TEST_F(GameOverTest, PlayAgainIsInViewAtEverySizeAndStartsAGameByTheStoredOptions) {
    // Four players differ from the two of the finished game, so the new game cannot have taken its
    // number from there.
    game::GameOptions{.numPlayers = 4}.exportToSettings();
    for (const QSize size : {QSize(360, 360), QSize(360, 640), QSize(640, 360), QSize(1280, 800)}) {
        navigator().popToFirstView();
        navigator().pushView<table::Game>();
        tools::finishNewGame({0, 4});
        // The options of the last game are cleared, so the 4 found below must come from the
        // settings.
        game::GameLogging::instance().gameOptions = {};
        open<GameOverVsNonHuman>();
        resize(size.width(), size.height());

        tapText("Play again");
        ASSERT_NE(active<table::Game>(), nullptr) << size.width() << " x " << size.height();
        EXPECT_EQ(game::PlayerSet::instance().length(), 4);
        EXPECT_EQ(game::GameLogging::instance().gameOptions.numPlayers, 4);
    }
}

TEST_F(GameOverTest, OnOneDeviceTheTalliesRunOnAndNothingIsStoredOrSent) {
    signOnAsTom();
    navigator();
    // The table is opened the regular way for a game among people, so that the tallies start with
    // this series.
    GameMode::navigateToGame(GameMode::START_GAME_VS_HUMAN);
    settle();
    // Storing first brings the file up to date; otherwise a later write could change it for
    // reasons unrelated to the games.
    Settings::storeToDevice();
    const QByteArray settings = settingsFile();
    const std::size_t requests = server.requests().size();

    // The first player wins 12 and 7 points, 19 in all and two of three games. The second wins 9
    // points in the last game, which the table also lists as its gain.
    for (const auto& stocks : {std::vector{0, 7}, {0, 2}, {4, 0}}) {
        tapText("Play again");
        ASSERT_NE(active<table::Game>(), nullptr);
        // Covering the table stops its deal.
        navigator().pushView([&] {
            tools::finishGame(stocks);
            return make<GameOverVsHuman>();
        });
        settle();
    }

    const auto& looks = table::PlayerLookSet::activePlayerLooks();
    // Builds the expected table with or without names, because it drops them after the turn.
    const auto withNames = [](const QString& first, const QString& second) -> QString {
        return "Player|All in all|Success rate|" + first + "19 pts|66.7 %|2 out of 3|" + second +
               "9 pts|(+9 pts)|33.3 %|1 out of 3";
    };
    EXPECT_EQ(textOf<ResultTable>(), withNames(looks[0].playerName + '|', looks[1].playerName + '|'));
    EXPECT_EQ(textOf<PlayersResult>(), "9|pts");
    EXPECT_TRUE(showsText(looks[1].playerName + " won!"));
    rotate();
    EXPECT_EQ(textOf<ResultTable>(), withNames({}, {}));

    // Storing once more would bring any change to light that was held only in memory.
    Settings::storeToDevice();
    EXPECT_EQ(settingsFile(), settings);
    EXPECT_EQ(server.requests().size(), requests);
    EXPECT_EQ(account().offlineScore.totalGames(), 0U);
}

TEST_F(GameOverTest, ADrawOnOneDeviceHasNoWinner) {
    // Two players share the smallest stock and nobody has emptied one, so none of the three has
    // won. Without a winner there is no box with points, and each row is grey.
    tools::finishNewGame({3, 3, 8});
    open<GameOverVsHuman>();

    EXPECT_TRUE(showsText("The game ends in a draw!"));
    EXPECT_EQ(find<PlayersResult>(), nullptr);
    EXPECT_EQ(texts().count("0 out of 1"), 3);
    for (const auto& label : findAll<display::Label>(find<ResultTable>().get()))
        EXPECT_EQ(label->color(), BaseColors::GREY);
}

} // namespace
} // namespace fennick::screens
