#include "online/results/OnlineGameOver.h"
#include "accounts/PendingOnlineScore.h"
#include "accounts/UploadLedger.h"
#include "display/controls/Scroller.h"
#include "display/elements/Image.h"
#include "online-match/OnlineMatch.h"
#include "online/GameServerError.h"
#include "online/lobby/SessionTable.h"
#include "online/results/SessionLeaving.h"
#include "online/session/Session.h"
#include "online/session/SessionConnection.h"
#include "screens/results/ResultBoxes.h"
#include "screens/results/ResultTable.h"
#include "server/RequestBase.h"
#include "support/AppFixture.h"
#include "support/Quit.h"
#include "table/play/Game.h"
#include "toolkit/buttons/ActionButtons.h"

namespace fennick::online {
namespace {

using Routes = SessionConnection;
using test_server::Account;
using test_server::Fault;
using toolkit::Symbols;

constexpr auto GET_RANKING = "/userAccounts/getRanking";
constexpr auto UPDATE_SCORE = "/userAccounts/updateScore";
constexpr auto UPDATE_STATE = "/userAccounts/updateState";
constexpr auto ABORTED = "The game has been aborted!";

/// The player has the second seat, between Ann and Ben.
class OnlineGameOverTest : public test::AppFixture {
protected:
    OnlineGameOverTest() {
        openStage({{800, 700}});
        navigator();
        match.emplace(*this, server, tools::MatchSetup{.options = {.numPlayers = 3}, .mySeat = 1});
    }

    void finishTogether(const std::vector<int>& stockCardsLeft = {3, 0, 4}) {
        match->finish(stockCardsLeft);
        ann().bookResult();
        ben().bookResult();
        wait(10s);
    }
    void playAgain() {
        tap(find<toolkit::PlayAgainButton>());
        wait(1s);
    }

    tools::RemotePeer& ann() { return match->peers[0]; }
    tools::RemotePeer& ben() { return match->peers[1]; }
    Account& me() { return *server.data()->findAccount(accounts::Authentication::userAccount().id); }
    const test_server::Form& uploaded() { return me().score(test_server::ONLINE_APP); }
    std::size_t myUploads() {
        const QString email = me().email;
        return std::ranges::count(server.requests(UPDATE_SCORE), email,
                                  [](const test_server::Form& form) { return form.text("email"); });
    }
    std::size_t myStateUpdates() {
        const QString email = me().email;
        return std::ranges::count(server.requests(UPDATE_STATE), email,
                                  [](const test_server::Form& form) { return form.text("email"); });
    }
    bool sessionExists() { return !server.data()->sessions.empty(); }
    bool offersPlayAgain() { return active<OnlineGameOver>()->playAgainButton().enabled(); }
    bool playAgainWithdrawn() { return active<OnlineGameOver>()->playAgainWithdrawn(); }
    bool hasRow(const QString& name) { return findText(name, find<screens::ResultTable>().get()) != nullptr; }
    std::size_t numRanks() { return findAll<screens::MyRank>().size(); }
    auto numMarks(toolkit::Symbol symbol) {
        return std::ranges::count(findAll<display::Image>(find<SessionTable>().get()), Symbols::picture(symbol),
                                  [](const auto& image) { return image->source(); });
    }
    /// A note of two earlier games, whose upload left without an answer and never reached the server, while another
    /// device of the account has put a game that it kept on top. This game's upload is then left unsent too.
    void leaveTwoGamesMissingUnderAGameFromElsewhere() {
        accounts::UserAccount& account = accounts::Authentication::userAccount();
        accounts::PendingOnlineScore& pending = accounts::PendingOnlineScore::instance();
        for (const std::uint32_t points : {7U, 5U}) {
            pending.note(account, {.numPlayers = 3, .points = points});
            account.onlineScore.addAt(points);
        }
        ASSERT_TRUE(accounts::UploadLedger::instance().attemptLeaves(accounts::Score::ONLINE, account.id));
        server.data()->seedScore(me(), test_server::ONLINE_APP,
                                 {.totalScore = 9, .highScore = 9, .totalGames = 1, .wonGames = 1});
        // As the end of this game notes it before the advert.
        pending.note(account, {.numPlayers = 3, .points = 12});
    }
    bool isQuiet() {
        wait(5s);
        const std::size_t before = server.requests().size();
        wait(5s);
        return server.requests().size() == before;
    }

    std::optional<tools::OnlineMatch> match;
};

TEST_F(OnlineGameOverTest, AWinIsBookedOnceAndTheRowsFillAsThePlayersReport) {
    match->finish({3, 0, 4});
    wait(2s);
    EXPECT_EQ(uploaded().number("total_score"), 12U);
    EXPECT_EQ(uploaded().number("total_games"), 1U);
    EXPECT_TRUE(showsText("Online game") && showsText("Current streak of luck:"));
    EXPECT_FALSE(find<screens::PlayersResult>());
    EXPECT_TRUE(hasRow("Me"));
    EXPECT_FALSE(hasRow("Ann"));

    ann().bookResult();
    wait(2s);
    EXPECT_TRUE(hasRow("Ann"));
    EXPECT_FALSE(hasRow("Ben") || offersPlayAgain());
    EXPECT_EQ(numRanks(), 0U);

    ben().bookResult();
    wait(1s);
    EXPECT_TRUE(hasRow("Ann") && hasRow("Ben"));
    EXPECT_EQ(numRanks(), 2U);
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
}

TEST_F(OnlineGameOverTest, ALossShowsTheWinnersPoints) {
    finishTogether({0, 2, 4});
    ASSERT_TRUE(find<screens::PlayersResult>());
    EXPECT_THAT(texts(find<screens::PlayersResult>().get()).join(u' ').toStdString(), testing::HasSubstr("11"));
    EXPECT_EQ(uploaded().number("total_score"), 0U);
    EXPECT_EQ(uploaded().number("current_streak_of_bad_luck"), 1U);
}

TEST_F(OnlineGameOverTest, ADrawCountsTheGameButNoStreak) {
    finishTogether({2, 2, 4});
    EXPECT_FALSE(find<screens::PlayersResult>());
    EXPECT_EQ(uploaded().number("total_games"), 1U);
    EXPECT_EQ(uploaded().number("current_streak_of_bad_luck"), 0U);
}

TEST_F(OnlineGameOverTest, ARefusedRankingAddsNoPlate) {
    server.inject(Fault::refuse(), GET_RANKING, 1);
    server.inject(Fault::answer("BEGIN\nfirst_result:0\ncurrent_result:0\ntotal_results:0\nEND"), GET_RANKING, 1);
    finishTogether();
    EXPECT_EQ(numRanks(), 0U);
    EXPECT_TRUE(offersPlayAgain());
}

// The refusal ends the poll of the states, which tells nothing of who has booked; the session record still does.
TEST_F(OnlineGameOverTest, ARefusedStatePollLeavesTheRowsToTheFacts) {
    server.inject(Fault::refuse(), Routes::ROUTE_GET_USER_STATES);
    match->finish({3, 0, 4});
    wait(3s);
    EXPECT_TRUE(hasRow("Me"));
    EXPECT_FALSE(hasRow("Ann") || hasRow("Ben") || offersPlayAgain());

    server.clearFaults();
    ann().bookResult();
    ben().bookResult();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    EXPECT_TRUE(hasRow("Ann") && hasRow("Ben"));
    EXPECT_EQ(numRanks(), 2U);
}

TEST_F(OnlineGameOverTest, TheScreenCannotBeLeftUntilTheUploadHasEnded) {
    server.inject(Fault::unavailable());
    match->finish({3, 0, 4});
    pressBack();
    tap(findId("back"));
    wait(10s);
    ASSERT_TRUE(active<OnlineGameOver>());
    EXPECT_FALSE(active<OnlineGameOver>()->busy() || hasRow("Me") || offersPlayAgain());
    // Without an answer it may have arrived, so only the check is made again.
    EXPECT_EQ(myUploads(), 1U);

    // Back goes at once, and the way out keeps trying behind the first view: nobody is seen to have booked, so the
    // removal waits as long as it may, and then for the server.
    tap(findId("back"));
    wait(1s);
    EXPECT_EQ(navigator().length(), 1);
    wait(SessionLeaving::BOOKINGS_PATIENCE);
    EXPECT_TRUE(sessionExists());
    server.clearFaults();
    wait(1s);
    EXPECT_FALSE(sessionExists());
    EXPECT_EQ(me().state, Account::INACTIVE);
    EXPECT_TRUE(isQuiet());
}

struct OthersAtLeaving {
    const char* name;
    bool benBooks;
    /// From Back to the session's end.
    Milliseconds removedAfter;
};

class OnlineGameOverLeavingTest : public OnlineGameOverTest, public testing::WithParamInterface<OthersAtLeaving> {};

INSTANTIATE_TEST_SUITE_P(Others, OnlineGameOverLeavingTest,
                         testing::Values(OthersAtLeaving{"BothBook", true, 3s},
                                         OthersAtLeaving{"BenNeverBooks", false, SessionLeaving::BOOKINGS_PATIENCE}),
                         [](const auto& others) { return others.param.name; });

// A device that has not read the last move would take the removal for an abort, and neither note nor upload the game:
// the session goes only once every other seat is seen to have booked, or once the wait is over.
TEST_P(OnlineGameOverLeavingTest, LeavingWhileTheOthersAreAwaitedRemovesTheSessionOnceTheyHaveBooked) {
    const auto [name, benBooks, removedAfter] = GetParam();
    match->finish({3, 0, 4});
    wait(2s);
    tap(findId("back"));
    pressBack();
    const Milliseconds leftAt = clock.now();
    wait(1s);
    EXPECT_EQ(navigator().length(), 1);
    EXPECT_EQ(me().state, Account::INACTIVE);

    wait(1s);
    ann().bookResult();
    wait(1s);
    EXPECT_TRUE(sessionExists()) << "Ben has not booked";
    if (benBooks)
        ben().bookResult();
    EXPECT_TRUE(waitUntil([this] { return !sessionExists(); }, 20s));
    EXPECT_NEAR((clock.now() - leftAt).count(), removedAfter.count(), 600);
    EXPECT_TRUE(isQuiet());
    EXPECT_EQ(server.requests(Routes::ROUTE_REMOVE_SESSION).size(), 1U);
}

struct Leaver {
    const char* name;
    /// Whether Ben books before Ann leaves.
    bool benBooks;
    /// What meets this device's upload, if anything, and whether its check goes unanswered until Ann has left. Then
    /// nothing can tell whether the upload arrived, and nothing sends it again.
    std::optional<Fault> upload;
    bool checkUnanswered;
};

void PrintTo(const Leaver& leaver, std::ostream* out) {
    *out << leaver.name;
}

class OnlineGameOverLeaverTest : public OnlineGameOverTest, public testing::WithParamInterface<Leaver> {};

INSTANTIATE_TEST_SUITE_P(Sessions, OnlineGameOverLeaverTest,
                         testing::Values(Leaver{"AfterAllHaveBooked", true, {}, false},
                                         Leaver{"BeforeBenIsSeenBooked", false, {}, false},
                                         Leaver{"WhileTheUploadWaitsForASlowServer", false, Fault::stall(10s), false},
                                         Leaver{"BeforeTheUploadsCheckCanTell", false, Fault::dropReply(), true}),
                         [](const auto& leaver) { return leaver.param.name; });

// Ann removes the session once everybody has booked, or, as a player who quit over the advert does, before this device
// has seen Ben's seat booked; this device's upload may still run then. The game has ended by the rules, so nobody tells
// the player that it has been aborted: once the upload has ended, by its answer or by a check that leaves the game to
// the next sign-on, every row shows the game, "Play again" is withdrawn, and Back has nothing more to send.
TEST_P(OnlineGameOverLeaverTest, PlayAgainIsWithdrawnQuietlyWhenAnotherPlayerLeaves) {
    const auto& [name, benBooks, upload, checkUnanswered] = GetParam();
    if (upload)
        server.inject(upload->from(me().email), UPDATE_SCORE, 1);
    if (checkUnanswered)
        server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION, test_server::GameServer::ALWAYS);
    match->finish({3, 0, 4});
    ann().bookResult();
    if (benBooks)
        ben().bookResult();
    wait(3s);
    ann().leave();
    if (upload) {
        wait(2s);
        EXPECT_FALSE(playAgainWithdrawn()) << "the upload has not ended";
        server.clearFaults();
    }
    EXPECT_TRUE(waitUntil([this] { return playAgainWithdrawn(); }, 20s));
    EXPECT_TRUE(isQuiet());
    EXPECT_EQ(uploaded().number("total_games"), 1U);
    EXPECT_EQ(myUploads(), 1U);
    EXPECT_FALSE(offersPlayAgain() || active<OnlineGameOver>()->busy());
    EXPECT_TRUE(hasRow("Me") && hasRow("Ann") && hasRow("Ben"));
    EXPECT_FALSE(find<GameServerError>());

    const std::size_t sent = server.requests().size();
    pressBack();
    EXPECT_TRUE(waitUntil([this] { return navigator().length() == 1; }, 2s));
    EXPECT_TRUE(isQuiet());
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(OnlineGameOverTest, PlayAgainWaitsForAllAndThenDealsTheNextGame) {
    finishTogether();
    ann().playAgain();
    playAgain();
    EXPECT_FALSE(find<toolkit::PlayAgainButton>());
    EXPECT_EQ(numMarks(Symbols::CIRCLE_CHECK), 2);
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_TRUE(find<display::Scroller>()->stageBounds().contains(find<SessionTable>()->stageBounds()));
        rotate();
    }

    ben().playAgain();
    wait(1s);
    EXPECT_TRUE(active<table::Game>());
    EXPECT_EQ(Session::instance()->seed(), 2 * 777);
}

// Ann is quick and plays again as soon as she has seen everyone booked; Ben books later.
TEST_F(OnlineGameOverTest, APlayerSeenBookedOnceCountsThoughAResetMadeHerActiveAgain) {
    match->finish({3, 0, 4});
    ann().bookResult();
    wait(2s);
    ben().bookResult();
    ann().playAgain();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    EXPECT_TRUE(hasRow("Ann") && hasRow("Ben"));

    playAgain();
    ben().playAgain();
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
    EXPECT_EQ(Session::instance()->seed(), 2 * 777);
}

// This device is quick and plays again as soon as everybody has booked. Ann and Ben, who may ask only later, find its
// game counted in the session record although it is active again.
TEST_F(OnlineGameOverTest, TheQuickestPlayerPlaysAgainAsSoonAsEverybodyHasBooked) {
    match->finish({3, 0, 4});
    ann().bookResult();
    wait(3s);
    EXPECT_FALSE(offersPlayAgain());
    ben().bookResult();
    wait(1s);
    ASSERT_TRUE(offersPlayAgain());

    playAgain();
    EXPECT_EQ(me().state, Account::ACTIVE);
    EXPECT_EQ(uploaded().number("total_games"), 1U);
    for (tools::RemotePeer* peer : {&ann(), &ben()})
        peer->playAgain();
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
    EXPECT_EQ(Session::instance()->seed(), 2 * 777);
}

// This device is the slowest, and its upload is answered only at the second try: Ann and Ben, who have seen it
// booked, reset the session before that.
TEST_F(OnlineGameOverTest, AnUploadAnsweredLateStillFindsTheQuickerPlayersBooked) {
    ann().bookResult();
    ben().bookResult();
    server.inject(Fault::dropReply(), UPDATE_SCORE, 1);
    server.inject(Fault::delay(900ms), UPDATE_SCORE, 1);
    match->finish({3, 0, 4});
    wait(1200ms);
    ann().playAgain();
    ben().playAgain();

    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    playAgain();
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
}

struct WatchFault {
    const char* name;
    Fault fault;
    const char* route;
    int times;
};

void PrintTo(const WatchFault& fault, std::ostream* out) {
    *out << fault.name;
}

class OnlineGameOverFaultTest : public OnlineGameOverTest, public testing::WithParamInterface<WatchFault> {};

INSTANTIATE_TEST_SUITE_P(
    Faults, OnlineGameOverFaultTest,
    testing::Values(WatchFault{"None", Fault::answer(""), UPDATE_STATE, 0},
                    WatchFault{"ALostStateReply", Fault::dropReply(), Routes::ROUTE_GET_USER_STATES, 1},
                    WatchFault{"ALostRecord", Fault::dropReply(), Routes::ROUTE_GET_SESSION, 1},
                    WatchFault{"NoStateReplyForAWhole", Fault::unavailable(), Routes::ROUTE_GET_USER_STATES, 6},
                    WatchFault{"ARefusedStatePoll", Fault::refuse(), Routes::ROUTE_GET_USER_STATES, 1}),
    [](const auto& fault) { return fault.param.name; });

// Ben lingers over the last game. Whatever the answers, a reset now would start the next game without him.
TEST_P(OnlineGameOverFaultTest, NoPlayAgainIsOfferedWhileAPeerHasNotBooked) {
    server.inject(GetParam().fault, GetParam().route, GetParam().times);
    match->finish({3, 0, 4});
    ann().bookResult();
    wait(1min);
    EXPECT_FALSE(offersPlayAgain());

    ben().bookResult();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    playAgain();
    ann().playAgain();
    ben().playAgain();
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
}

struct Blackout {
    const char* name;
    /// Where no reply comes from, until "Play again" is offered.
    const char* route;
    int times;
};

void PrintTo(const Blackout& blackout, std::ostream* out) {
    *out << blackout.name;
}

class OnlineGameOverBlackoutTest : public OnlineGameOverTest, public testing::WithParamInterface<Blackout> {};

INSTANTIATE_TEST_SUITE_P(Facts, OnlineGameOverBlackoutTest,
                         testing::Values(Blackout{"ByTheStatesAlone", Routes::ROUTE_GET_SESSION,
                                                  test_server::GameServer::ALWAYS},
                                         Blackout{"ByTheFiguresAlone", Routes::ROUTE_GET_USER_STATES, 4}),
                         [](const auto& blackout) { return blackout.param.name; });

// Ann and Ben book and at once reset the session, before this device has any reply of the states; or they book and
// wait, and the session record is never read. Either fact alone shows them booked.
TEST_P(OnlineGameOverBlackoutTest, APlayerIsKnownBooked) {
    server.inject(Fault::unavailable(), GetParam().route, GetParam().times);
    const bool resetAtOnce = GetParam().route == std::string(Routes::ROUTE_GET_USER_STATES);
    match->finish({3, 0, 4});
    for (tools::RemotePeer* peer : {&ann(), &ben()}) {
        peer->bookResult();
        if (resetAtOnce)
            peer->playAgain();
    }

    ASSERT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    EXPECT_TRUE(hasRow("Me") && hasRow("Ann") && hasRow("Ben"));
    server.clearFaults();
    playAgain();
    if (!resetAtOnce) {
        ann().playAgain();
        ben().playAgain();
    }
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
    EXPECT_EQ(Session::instance()->seed(), 2 * 777);
}

// Without the record only the states tell, and a whole run of the watch without their answers does not end it.
TEST_F(OnlineGameOverTest, TheStatesWatchGoesOnAfterARunWithoutAnswers) {
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION, test_server::GameServer::ALWAYS);
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_USER_STATES, 6);
    match->finish({3, 0, 4});
    wait(10s);
    ann().bookResult();
    ben().bookResult();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    EXPECT_TRUE(hasRow("Ann") && hasRow("Ben"));
}

// Every answer to the upload is lost, but the server has the score: the others see this player booked, and so does
// the player.
TEST_F(OnlineGameOverTest, AnUploadWhoseAnswersAreAllLostStillLeadsToTheNextGame) {
    ann().bookResult();
    ben().bookResult();
    server.inject(Fault::dropReply(), UPDATE_SCORE, 6);
    match->finish({3, 0, 4});
    ann().playAgain();
    ben().playAgain();

    // Long before the upload would give up; and it is not sent again once it is known to have arrived.
    ASSERT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 1s));
    EXPECT_TRUE(hasRow("Me") && hasRow("Ann") && hasRow("Ben"));
    EXPECT_EQ(numRanks(), 2U);
    const std::size_t uploads = server.requests(UPDATE_SCORE).size();
    playAgain();
    EXPECT_EQ(server.requests(UPDATE_SCORE).size(), uploads);
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
}

// The check of a lost answer reads the session, so once another player has removed it nothing can tell whether the
// upload arrived: it is not sent again blind, and the note of the game is left to the figures of the next sign-on.
TEST_F(OnlineGameOverTest, AnUploadWhoseAnswerIsLostAfterTheSessionHasGoneIsNotSentAgain) {
    ann().bookResult();
    ben().bookResult();
    server.inject(Fault::dropReply(), UPDATE_SCORE, 1);
    match->finish({3, 0, 4});
    ASSERT_TRUE(waitUntil([this] { return myUploads() == 1; }));
    ann().leave();

    EXPECT_TRUE(isQuiet());
    EXPECT_EQ(myUploads(), 1U);
    EXPECT_EQ(uploaded().number("total_games"), 1U);
    EXPECT_FALSE(offersPlayAgain());
    EXPECT_FALSE(showsText("The update of the user account statistics has failed!")) << "nothing was refused";
}

struct SlowUpload {
    const char* name;
    Fault fault;
};

void PrintTo(const SlowUpload& upload, std::ostream* out) {
    *out << upload.name;
}

class OnlineGameOverUploadTest : public OnlineGameOverTest, public testing::WithParamInterface<SlowUpload> {};

INSTANTIATE_TEST_SUITE_P(Answers, OnlineGameOverUploadTest,
                         testing::Values(SlowUpload{"Lost", Fault::dropReply()}, SlowUpload{"Cut", Fault::cutReply()},
                                         SlowUpload{"ComingLate", Fault::delay(2500ms)}),
                         [](const auto& upload) { return upload.param.name; });

// The server books the score at once, whatever becomes of its answer. It is sent once, and "Play again" waits while
// the answer is on its way: an attempt in flight could be acted on after the reset.
TEST_P(OnlineGameOverUploadTest, TheScoreIsSentOnceAndPlayAgainWaitsForTheAttemptInFlight) {
    ann().bookResult();
    ben().bookResult();
    server.inject(GetParam().fault, UPDATE_SCORE, 1);
    match->finish({3, 0, 4});
    wait(1500ms);
    EXPECT_EQ(me().state, Account::INACTIVE);
    if (GetParam().fault.kind == Fault::Kind::DELAY) {
        EXPECT_FALSE(offersPlayAgain());
    }

    ASSERT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    EXPECT_TRUE(hasRow("Me") && hasRow("Ann") && hasRow("Ben"));
    EXPECT_EQ(myUploads(), 1U);
    EXPECT_EQ(uploaded().number("total_games"), 1U);
    playAgain();
    ann().playAgain();
    ben().playAgain();
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
    EXPECT_EQ(me().state, Account::ACTIVE);
}

// Longer than a run of the upload lasts. The busy indicator goes when the first run gives up, and the next runs check
// before they send.
TEST_F(OnlineGameOverTest, AnUploadThatGaveUpIsSentAgainWhenTheServerIsBack) {
    ann().bookResult();
    ben().bookResult();
    server.inject(Fault::unavailable());
    match->finish({3, 0, 4});
    wait(8s);
    EXPECT_FALSE(active<OnlineGameOver>()->busy() || offersPlayAgain());
    EXPECT_EQ(myUploads(), 1U);

    server.clearFaults();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    EXPECT_TRUE(hasRow("Me") && hasRow("Ann") && hasRow("Ben"));
    EXPECT_EQ(myUploads(), 2U);
    EXPECT_EQ(uploaded().number("total_games"), 1U);
}

// A sign-on that an earlier screen left under way has changed the account: the game is not the new one's.
TEST_F(OnlineGameOverTest, AnUploadThatGaveUpIsNotBegunAgainForAnotherAccount) {
    server.inject(Fault::unavailable());
    match->finish({3, 0, 4});
    wait(4s);
    ASSERT_FALSE(active<OnlineGameOver>()->busy());
    accounts::Authentication::signOff();
    server.clearFaults();
    wait(10s);
    EXPECT_EQ(server.requests(UPDATE_SCORE).size(), 1U);
}

class OnlineGameOverAccountChangeTest : public OnlineGameOverTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(When, OnlineGameOverAccountChangeTest, testing::Bool(), [](const auto& overTheAdvert) {
    return overTheAdvert.param ? "OverTheAdvert" : "DuringTheGame";
});

// Such a sign-on ends during the game or over the advert. The screen's game stays the one of the account that played
// it, which is no longer signed on: nothing of it is booked into the other account or uploaded, and its note keeps it.
TEST_P(OnlineGameOverAccountChangeTest, AResultScreenWhoseAccountHasChangedBooksNothing) {
    ann().bookResult();
    ben().bookResult();
    const std::uint32_t tom = me().id;
    tools::RemotePeer dan(server, "Dan");
    const auto signOnDan = [&] {
        accounts::Authentication::signOn(false, dan.account().email, dan.account().password);
        ASSERT_TRUE(waitUntil([&] { return accounts::Authentication::userAccount().id == dan.id(); }));
    };
    if (!GetParam())
        signOnDan();
    match->finish({3, 0, 4}, [&] {
        if (GetParam())
            signOnDan();
    });
    wait(10s);
    ASSERT_TRUE(active<OnlineGameOver>());
    EXPECT_EQ(server.requests(UPDATE_SCORE).size(), 2U) << "Ann's and Ben's";
    EXPECT_EQ(accounts::Authentication::userAccount().onlineScore.totalGames(), 0U);
    EXPECT_EQ(dan.account().score(test_server::ONLINE_APP).number("total_games"), 0U);
    EXPECT_FALSE(offersPlayAgain());
    EXPECT_FALSE(accounts::PendingOnlineScore::instance().noted(dan.id()));
    EXPECT_EQ(server.data()->findAccount(tom)->state, Account::ACTIVE) << "nothing was sent for the seat";

    tap(findId("back"));
    wait(5s);
    EXPECT_EQ(navigator().length(), 1);
    EXPECT_FALSE(sessionExists()) << "the others are not left waiting for the seat";
}

// An account signed on over the advert cannot book the seat's game, and the others, who book it only now, would take
// the session's end for an abort: it goes once they have booked.
TEST_F(OnlineGameOverTest, AnAccountSignedOnOverTheAdvertLeavesTheSessionOnceTheOthersHaveBooked) {
    tools::RemotePeer dan(server, "Dan");
    match->finish({3, 0, 4}, [&] {
        accounts::Authentication::signOn(false, dan.account().email, dan.account().password);
        ASSERT_TRUE(waitUntil([&] { return accounts::Authentication::userAccount().id == dan.id(); }));
    });
    wait(3s);
    ASSERT_TRUE(active<OnlineGameOver>());
    EXPECT_TRUE(sessionExists()) << "Ann and Ben have not booked";

    ann().bookResult();
    ben().bookResult();
    EXPECT_TRUE(waitUntil([this] { return !sessionExists(); }, 5s));
    for (tools::RemotePeer* peer : {&ann(), &ben()})
        EXPECT_EQ(peer->account().score(test_server::ONLINE_APP).number("total_games"), 1U);
}

TEST_F(OnlineGameOverTest, ARefusedUploadIsToldAndCanBeRepeated) {
    ann().bookResult();
    ben().bookResult();
    server.inject(Fault::refuse(), UPDATE_SCORE, 1);
    match->finish({3, 0, 4});
    wait(2s);
    ASSERT_TRUE(showsText("The update of the user account statistics has failed!"));
    EXPECT_FALSE(offersPlayAgain());

    tapText("Repeat");
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
    EXPECT_EQ(uploaded().number("total_games"), 1U);
}

// Seconds without the server, first with "Play again" offered and then while the others' resets are awaited.
TEST_F(OnlineGameOverTest, MissingAnswersNeitherWithdrawPlayAgainNorLeaveTheSession) {
    const auto outage = [this] {
        server.inject(Fault::unavailable());
        wait(8s);
        server.clearFaults();
    };
    finishTogether();
    ASSERT_TRUE(offersPlayAgain());
    outage();
    EXPECT_TRUE(offersPlayAgain());

    playAgain();
    outage();
    EXPECT_TRUE(sessionExists());
    EXPECT_EQ(me().state, Account::ACTIVE);
    ann().playAgain();
    ben().playAgain();
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
}

// Ann and Ben have one game more on the server than at the first deal. What counts for the second game is what the
// record said when it was dealt.
TEST_F(OnlineGameOverTest, TheNextGameIsJudgedByTheFiguresAtItsDeal) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    playAgain();
    ASSERT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
    EXPECT_THAT(Session::instance()->figuresAtDeal,
                testing::ElementsAre(SeatFigures{ann().id(), 1}, SeatFigures{me().id, 1}, SeatFigures{ben().id(), 1}));

    match->finish({3, 0, 4});
    ann().bookResult();
    wait(1min);
    EXPECT_FALSE(hasRow("Ben") || offersPlayAgain());
    ben().bookResult();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
}

// The next game waits for its figures, which a server that has gone quiet for a moment gives only later.
TEST_F(OnlineGameOverTest, TheNextGameWaitsForItsFiguresWithinTheirRetries) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION, 5);
    playAgain();
    wait(2s);
    EXPECT_FALSE(active<table::Game>());
    ASSERT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
    EXPECT_EQ(Session::instance()->figuresAtDeal.size(), 3U);
}

// The others deal without waiting for this device. Its result screen then goes by the states alone: the figures of the
// first deal would take every seat for booked at once.
TEST_F(OnlineGameOverTest, WithoutItsFiguresTheNextGameStartsAndIsJudgedByTheStates) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION);
    playAgain();
    ASSERT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 10s));
    EXPECT_TRUE(Session::instance()->figuresAtDeal.empty());
    server.clearFaults();

    match->finish({3, 0, 4});
    ann().bookResult();
    wait(1min);
    EXPECT_TRUE(hasRow("Me") && hasRow("Ann"));
    EXPECT_FALSE(hasRow("Ben") || offersPlayAgain());
    ben().bookResult();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 5s));
}

// A game that ends while an earlier upload of the account may have arrived waits until the server's count has told of
// that one; the result screen's reading of the record does, and then both games go up in one upload.
TEST_F(OnlineGameOverTest, AGameThatEndsWhileAnEarlierUploadMayHaveArrivedGoesUpOnceTheCountHasTold) {
    accounts::UserAccount& account = accounts::Authentication::userAccount();
    accounts::PendingOnlineScore& pending = accounts::PendingOnlineScore::instance();
    // An earlier game, whose upload left without an answer and never reached the server.
    pending.note(account, {.numPlayers = 3, .points = 7});
    account.onlineScore.addAt(7);
    ASSERT_TRUE(accounts::UploadLedger::instance().attemptLeaves(accounts::Score::ONLINE, account.id));
    // As the end of this game notes it before the advert.
    pending.note(account, {.numPlayers = 3, .points = 12});
    EXPECT_FALSE(accounts::UploadLedger::instance().attemptLeaves(accounts::Score::ONLINE, account.id));

    finishTogether();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 10s));
    EXPECT_EQ(myUploads(), 1U);
    EXPECT_EQ(uploaded().number("total_games"), 2U);
    EXPECT_EQ(uploaded().number("total_score"), 19U);
    EXPECT_FALSE(pending.noted(account.id));
}

// One account on two devices. This device's upload arrives, but its answer is lost and the session's record cannot be
// read for a while; meanwhile the other device signs on and puts a game that it kept on top. A count above what the
// upload sends is never taken for missing: the upload is not sent again, and both games are held.
TEST_F(OnlineGameOverTest, ACountAboveWhatTheUploadSendsIsNotTakenForMissing) {
    accounts::UserAccount& account = accounts::Authentication::userAccount();
    accounts::PendingOnlineScore& pending = accounts::PendingOnlineScore::instance();
    pending.note(account, {.numPlayers = 3, .points = 12});
    ann().bookResult();
    ben().bookResult();
    server.inject(Fault::dropReply(), UPDATE_SCORE, 1);
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION);
    match->finish({3, 0, 4});
    ASSERT_TRUE(waitUntil([this] { return myUploads() == 1; }));
    wait(5s);
    server.data()->seedScore(me(), test_server::ONLINE_APP,
                             {.totalScore = 19, .highScore = 12, .totalGames = 2, .wonGames = 2});
    server.clearFaults();

    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 20s));
    EXPECT_EQ(myUploads(), 1U);
    EXPECT_EQ(uploaded().number("total_games"), 2U);
    EXPECT_FALSE(pending.noted(account.id));
}

// A note of two earlier games, whose upload left without an answer and never reached the server; during this game
// another device of the account has signed on and put a game that it kept on top. The record's count shows the note's
// games missing under that game, which this device's figures would replace: nothing is uploaded, the screen still
// comes to "Play again", and the next sign-on puts all three games on top of the one from elsewhere.
TEST_F(OnlineGameOverTest, GamesMissingUnderAGameFromElsewhereWaitForTheNextSignOnWhileTheScreenEnds) {
    leaveTwoGamesMissingUnderAGameFromElsewhere();
    const accounts::UserAccount& account = accounts::Authentication::userAccount();
    const accounts::PendingOnlineScore& pending = accounts::PendingOnlineScore::instance();

    finishTogether();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 10s));
    EXPECT_TRUE(hasRow("Me"));
    EXPECT_EQ(me().state, Account::INACTIVE) << "as the others see a seat that has booked";
    EXPECT_EQ(myUploads(), 0U);
    EXPECT_EQ(uploaded().number("total_games"), 1U);

    accounts::Authentication::signOn(false, me().email, me().password);
    wait(5s);
    EXPECT_EQ(uploaded().number("total_games"), 4U);
    EXPECT_EQ(uploaded().number("total_score"), 9U + 24U);
    EXPECT_FALSE(pending.noted(account.id));
}

// The seat's state tells the others of a score left unsent, and every reply of the watch meets the seat booked while
// the state's answer is on its way: the state is sent once all the same.
TEST_F(OnlineGameOverTest, TheStateOfAScoreLeftUnsentIsSentOnceThoughItsAnswerComesLate) {
    leaveTwoGamesMissingUnderAGameFromElsewhere();
    server.inject(Fault::delay(3s), UPDATE_STATE, 1);
    const std::size_t before = myStateUpdates();
    finishTogether();
    EXPECT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 10s));
    EXPECT_EQ(myStateUpdates(), before + 2) << "one update, tried again after a second of silence";
    EXPECT_EQ(me().state, Account::INACTIVE);
}

class FiguresAtTheNextDealTest : public OnlineGameOverTest, public testing::WithParamInterface<bool> {};

// A note that an attempt without an answer has left, whose figures the server holds. The figures of the next deal
// settle it, whether they come at the deal or only during the game.
TEST_P(FiguresAtTheNextDealTest, TheFiguresOfTheNextDealSettleANoteLeftUnsettled) {
    const bool duringTheGame = GetParam();
    finishTogether();
    const accounts::UserAccount& account = accounts::Authentication::userAccount();
    accounts::UploadLedger::instance().put({.type = accounts::Score::ONLINE,
                                            .accountId = account.id,
                                            .figures = account.onlineScore,
                                            .games = account.onlineScore,
                                            .attempted = true});
    ann().playAgain();
    ben().playAgain();
    if (duringTheGame)
        server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION);
    playAgain();
    ASSERT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 10s));
    const accounts::PendingOnlineScore& pending = accounts::PendingOnlineScore::instance();
    if (duringTheGame) {
        EXPECT_TRUE(pending.noted(account.id));
        server.clearFaults();
        wait(5s);
    }
    EXPECT_FALSE(pending.noted(account.id));
}

INSTANTIATE_TEST_SUITE_P(Readings, FiguresAtTheNextDealTest, testing::Values(false, true),
                         [](const auto& during) { return during.param ? "DuringTheGame" : "AtTheDeal"; });

/// How the game dealt without its figures ends on this device.
enum class GameEnd { RESULT_SCREEN, LEAVING, TOLD_ABORTED };

class FiguresReadingTest : public OnlineGameOverTest, public testing::WithParamInterface<GameEnd> {};

// A game dealt without its figures reads them during the game, for that game alone: once it is over, whichever way, the
// reading makes no further attempt, however long the server stays without an answer.
TEST_P(FiguresReadingTest, TheReadingOfTheFiguresAtTheDealEndsWithItsGame) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION);
    playAgain();
    ASSERT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 10s));
    const std::weak_ptr<server::RequestBase> reading = Session::instance()->figuresAtDealReading;
    wait(2s);
    ASSERT_FALSE(reading.expired()) << "it reads on during the game";
    switch (GetParam()) {
    case GameEnd::RESULT_SCREEN:
        match->finish({3, 0, 4});
        break;
    case GameEnd::LEAVING:
        pressBack();
        ASSERT_TRUE(tapText("Abort game"));
        break;
    case GameEnd::TOLD_ABORTED:
        ann().leave();
        ASSERT_TRUE(waitUntil([this] { return showsText(ABORTED); }, 10s));
        break;
    }
    wait(2s);
    EXPECT_TRUE(reading.expired());
}

INSTANTIATE_TEST_SUITE_P(Ends, FiguresReadingTest,
                         testing::Values(GameEnd::RESULT_SCREEN, GameEnd::LEAVING, GameEnd::TOLD_ABORTED));

// The figures of the next deal come only during the game. At its end Ann and Ben book and reset while this device has
// no answer to the states: the figures show them booked although it never saw them inactive.
TEST_F(OnlineGameOverTest, FiguresAtTheDealReadDuringTheGameShowPlayersWhoResetUnseen) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION);
    playAgain();
    ASSERT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 10s));
    EXPECT_TRUE(Session::instance()->figuresAtDeal.empty());
    wait(20s);
    server.clearFaults();
    wait(5s);
    EXPECT_EQ(Session::instance()->figuresAtDeal.size(), 3U);

    server.inject(Fault::unavailable(), Routes::ROUTE_GET_USER_STATES);
    match->finish({3, 0, 4});
    for (tools::RemotePeer* peer : {&ann(), &ben()}) {
        peer->bookResult();
        peer->playAgain();
    }
    wait(3s);
    server.clearFaults();
    ASSERT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 10s));
    EXPECT_TRUE(hasRow("Me") && hasRow("Ann") && hasRow("Ben"));
    playAgain();
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
    EXPECT_EQ(Session::instance()->seed(), 3 * 777);
}

struct UnfitRecord {
    const char* name;
    /// The readings that get no reply before the unfit record comes: none reaches the deal's, six outlast its
    /// retries, so that the record is read during the game.
    int unanswered;
};

void PrintTo(const UnfitRecord& record, std::ostream* out) {
    *out << record.name;
}

class OnlineGameOverUnfitRecordTest : public OnlineGameOverTest, public testing::WithParamInterface<UnfitRecord> {};

INSTANTIATE_TEST_SUITE_P(Readings, OnlineGameOverUnfitRecordTest,
                         testing::Values(UnfitRecord{"AtTheDeal", 0}, UnfitRecord{"DuringTheGame", 6}),
                         [](const auto& record) { return record.param.name; });

// A seat that is not active may have booked the next game already, or not yet have reset for it: a record that shows
// one is no record of the deal. Its counts here would take every seat for booked at once.
TEST_P(OnlineGameOverUnfitRecordTest, TheFiguresAtTheDealAreTakenOnlyWithEverySeatActive) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    QString record = u"BEGIN\nid:%1\n"_qs.arg(Session::instance()->id);
    for (const auto& [slot, account, state] : {std::tuple(0, ann().id(), 2U), {1, me().id, 2U}, {2, ben().id(), 1U}})
        record += u"player%1 id:%2\nplayer%1 state:%3\nplayer%1 total_games:0\n"_qs.arg(slot).arg(account).arg(state);
    if (GetParam().unanswered > 0)
        server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION, GetParam().unanswered);
    server.inject(Fault::answer(record + "player3 id:0\nEND"), Routes::ROUTE_GET_SESSION, 1);
    playAgain();
    ASSERT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 10s));
    wait(5s);
    EXPECT_THAT(Session::instance()->figuresAtDeal,
                testing::ElementsAre(SeatFigures{ann().id(), 1}, SeatFigures{me().id, 1}, SeatFigures{ben().id(), 1}));

    match->finish({3, 0, 4});
    wait(1min);
    EXPECT_FALSE(hasRow("Ann") || hasRow("Ben") || offersPlayAgain());
}

struct LateCopy {
    const char* name;
    bool figuresAtDeal;
};

void PrintTo(const LateCopy& copy, std::ostream* out) {
    *out << copy.name;
}

class OnlineGameOverLateCopyTest : public OnlineGameOverTest, public testing::WithParamInterface<LateCopy> {};

INSTANTIATE_TEST_SUITE_P(Deals, OnlineGameOverLateCopyTest,
                         testing::Values(LateCopy{"WithItsFigures", true}, LateCopy{"WithoutThem", false}),
                         [](const auto& copy) { return copy.param.name; });

// A copy of the first score that the server acted on late, after the reset, leaves this device's seat inactive through
// the second game, and its figures at the deal unread if the copy came first. At the end of the second game the upload
// finds no server for a while: only the server's count of the account's games shows it arrived.
TEST_P(OnlineGameOverLateCopyTest, AStateLeftByALateCopyDoesNotPassForTheUploadOfTheNextGame) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    if (!GetParam().figuresAtDeal)
        server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION);
    playAgain();
    ASSERT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 10s));
    me().state = Account::INACTIVE;
    server.clearFaults();
    wait(5s);
    EXPECT_EQ(Session::instance()->figuresAtDeal.empty(), !GetParam().figuresAtDeal);

    ann().bookResult();
    ben().bookResult();
    server.inject(Fault::unavailable(), UPDATE_SCORE, 4);
    match->finish({3, 0, 4});
    ASSERT_TRUE(waitUntil([this] { return offersPlayAgain(); }, 1min));
    EXPECT_TRUE(hasRow("Me") && hasRow("Ann") && hasRow("Ben"));
    EXPECT_EQ(uploaded().number("total_games"), 2U);
    EXPECT_EQ(uploaded().number("total_score"), 24U);
    EXPECT_EQ(myUploads(), 6U) << "one of the first game, and four that met no server and one that arrived";
}

struct NoSeat {
    const char* name;
    std::function<void(Session&)> cause;
};

void PrintTo(const NoSeat& cause, std::ostream* out) {
    *out << cause.name;
}

class OnlineGameOverNoSeatTest : public OnlineGameOverTest, public testing::WithParamInterface<NoSeat> {};

INSTANTIATE_TEST_SUITE_P(
    Causes, OnlineGameOverNoSeatTest,
    testing::Values(NoSeat{"TheSessionResetBeforeTheScreen", [](Session& session) { session.reset(); }},
                    NoSeat{"NoSeatAtTheDeal",
                           [](Session& session) { session.ownSeat.seat = game::INDEX_OUT_OF_RANGE; }}),
    [](const auto& cause) { return cause.param.name; });

// The screen tells how the game ended, books nothing of its own, and can be left.
TEST_P(OnlineGameOverNoSeatTest, TheScreenShowsTheGameAndBooksNothing) {
    match->finish({0, 2, 4}, [] { GetParam().cause(*Session::instance()); });
    wait(10s);
    ASSERT_TRUE(active<OnlineGameOver>());
    ASSERT_TRUE(find<screens::PlayersResult>());
    EXPECT_THAT(texts(find<screens::PlayersResult>().get()).join(u' ').toStdString(), testing::HasSubstr("11"));
    EXPECT_FALSE(find<screens::MyResult>() || find<screens::ResultTable>() || offersPlayAgain());
    EXPECT_EQ(myUploads(), 0U);
    EXPECT_EQ(uploaded().number("total_games"), 0U);

    tap(findId("back"));
    wait(5s);
    EXPECT_EQ(navigator().length(), 1);
}

TEST_F(OnlineGameOverTest, TheExitAfterPlayAgainLeavesTheSessionButNotTheScreen) {
    finishTogether();
    playAgain();
    tap(findId(SessionTable::BUTTON_EXIT));
    EXPECT_TRUE(isQuiet());
    EXPECT_FALSE(sessionExists());
    EXPECT_EQ(me().state, Account::INACTIVE);
    EXPECT_EQ(numMarks(Symbols::CIRCLE_FORBIDDEN), 2);

    pressBack();
    wait(1s);
    EXPECT_EQ(navigator().length(), 1);
}

/// What the result screen waits for when the app quits.
enum class AwaitedAtQuit { THE_UPLOAD, THE_OTHERS_BOOKINGS, THE_OTHERS_RESETS };

constexpr const char* AWAITED_AT_QUIT_NAMES[]{"TheUpload", "TheOthersBookings", "TheOthersResets"};

class OnlineGameOverQuitTest : public OnlineGameOverTest, public testing::WithParamInterface<AwaitedAtQuit> {};

INSTANTIATE_TEST_SUITE_P(Waits, OnlineGameOverQuitTest,
                         testing::Values(AwaitedAtQuit::THE_UPLOAD, AwaitedAtQuit::THE_OTHERS_BOOKINGS,
                                         AwaitedAtQuit::THE_OTHERS_RESETS),
                         [](const auto& awaited) { return AWAITED_AT_QUIT_NAMES[static_cast<int>(awaited.param)]; });

// Closing the window is a way out as Back is, and the quit waits for the state that the removal follows.
TEST_P(OnlineGameOverQuitTest, LeavesTheSessionBeforeTheQuitIsOver) {
    switch (GetParam()) {
    case AwaitedAtQuit::THE_UPLOAD:
        server.inject(Fault::delay(5s), UPDATE_SCORE, 1);
        match->finish({3, 0, 4});
        wait(1s);
        ASSERT_TRUE(active<OnlineGameOver>()->busy());
        break;
    case AwaitedAtQuit::THE_OTHERS_BOOKINGS:
        match->finish({3, 0, 4});
        wait(2s);
        break;
    case AwaitedAtQuit::THE_OTHERS_RESETS:
        finishTogether();
        playAgain();
        break;
    }
    ASSERT_TRUE(sessionExists());
    navigator().quitApp();
    test::finishRunsHoldingTheQuit(clock);
    EXPECT_FALSE(sessionExists());
    EXPECT_EQ(server.requests(Routes::ROUTE_REMOVE_SESSION).size(), 1U);
    EXPECT_EQ(me().state, Account::INACTIVE);
    EXPECT_TRUE(isQuiet());
}

class OnlineGameOverUnstartableTest : public OnlineGameOverTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Causes, OnlineGameOverUnstartableTest, testing::Bool(), [](const auto& lateCopy) {
    return lateCopy.param ? "ALateCopyOfTheScore" : "APlayerWhoLeaves";
});

// After this device has reset, a copy of its score that the server acts on late marks it inactive again, and no
// player's next game could start; or another player leaves. Either way the session goes, and the table shows who was
// not ready; the game just played stands, so nobody is told that it has been aborted. The quit that follows has
// nothing more to send.
TEST_P(OnlineGameOverUnstartableTest, TheWaitForTheOthersEndsWithTheTableDisabled) {
    finishTogether();
    ann().playAgain();
    playAgain();
    wait(3s);
    EXPECT_FALSE(playAgainWithdrawn());
    if (GetParam())
        me().state = Account::INACTIVE;
    else
        ben().leave();
    EXPECT_TRUE(waitUntil([this] { return playAgainWithdrawn(); }, 5s));
    EXPECT_TRUE(isQuiet());
    EXPECT_FALSE(sessionExists());
    EXPECT_FALSE(active<table::Game>());
    EXPECT_FALSE(find<SessionTable>()->enabled() || find<GameServerError>());
    EXPECT_EQ(numMarks(Symbols::CIRCLE_FORBIDDEN), GetParam() ? 2 : 1);

    const std::size_t sent = server.requests().size();
    navigator().quitApp();
    test::finishRunsHoldingTheQuit(clock);
    EXPECT_TRUE(isQuiet());
    EXPECT_EQ(server.requests().size(), sent);
}

struct RemovalOutage {
    const char* name;
    /// From the late copy of the score on; none lasts past the end of the test.
    std::optional<Milliseconds> lasts;
};

void PrintTo(const RemovalOutage& outage, std::ostream* out) {
    *out << outage.name;
}

class OnlineGameOverRemovalOutageTest : public OnlineGameOverTest, public testing::WithParamInterface<RemovalOutage> {};

INSTANTIATE_TEST_SUITE_P(Outages, OnlineGameOverRemovalOutageTest,
                         testing::Values(RemovalOutage{"OfFiftySeconds", 50s}, RemovalOutage{"PastTheBound", {}}),
                         [](const auto& outage) { return outage.param.name; });

// The removal is the others' only word that the session has gone, and the app stays open: through an outage it keeps
// trying for a minute, and is through once the server answers within that time. Past it, it gives up and sends nothing
// more, and the screen still has its way back.
TEST_P(OnlineGameOverRemovalOutageTest, TheRemovalKeepsTryingForAMinuteWhileTheAppStaysOpen) {
    const std::optional<Milliseconds> lasts = GetParam().lasts;
    finishTogether();
    ann().playAgain();
    playAgain();
    wait(3s);
    server.inject(Fault::unavailable(1min), Routes::ROUTE_REMOVE_SESSION);
    me().state = Account::INACTIVE;
    EXPECT_TRUE(waitUntil([this] { return playAgainWithdrawn(); }, 5s));
    if (lasts) {
        wait(*lasts);
        EXPECT_TRUE(sessionExists());
        server.clearFaults();
        EXPECT_TRUE(waitUntil([this] { return !sessionExists(); }, 5s)) << "the removal has given up";
    } else {
        wait(server::RequestBase::LEAVING_PATIENCE);
        EXPECT_TRUE(isQuiet()) << "the removal keeps trying past its bound";
        EXPECT_TRUE(sessionExists());
    }
    EXPECT_FALSE(find<GameServerError>());
    pressBack();
    EXPECT_TRUE(waitUntil([this] { return navigator().length() == 1; }, 2s));
}

// Everybody is ready for the next game, and a player leaves before this device has read the figures of its deal.
TEST_F(OnlineGameOverTest, ASessionGoneBeforeTheFiguresOfTheNextDealEndsWithTheTableDisabled) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION);
    playAgain();
    ben().leave();
    server.clearFaults();
    EXPECT_TRUE(waitUntil([this] { return playAgainWithdrawn(); }, 5s));
    EXPECT_FALSE(active<table::Game>() || find<GameServerError>());
    EXPECT_TRUE(isQuiet());
    pressBack();
    EXPECT_TRUE(waitUntil([this] { return navigator().length() == 1; }, 2s));
}

// A reset without an answer may have arrived: the player is asked, and "Repeat" checks first.
TEST_F(OnlineGameOverTest, AResetWithoutAnAnswerOffersRepeatAndStaysInTheSession) {
    finishTogether();
    server.inject(Fault::unavailable(), Routes::ROUTE_RESET_SESSION);
    playAgain();
    EXPECT_TRUE(isQuiet());
    EXPECT_TRUE(sessionExists());
    EXPECT_TRUE(showsText("There was a problem with the server connection!"));

    server.clearFaults();
    ann().playAgain();
    ben().playAgain();
    const std::size_t resets = server.requests(Routes::ROUTE_RESET_SESSION).size();
    tapText("Repeat");
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 5s));
    EXPECT_EQ(server.requests(Routes::ROUTE_RESET_SESSION).size(), resets + 1);
    EXPECT_EQ(Session::instance()->seed(), 2 * 777);
}

TEST_F(OnlineGameOverTest, CancelAfterAResetWithoutAnAnswerLeavesTheSession) {
    finishTogether();
    server.inject(Fault::unavailable(), Routes::ROUTE_RESET_SESSION);
    playAgain();
    EXPECT_TRUE(isQuiet());
    server.clearFaults();
    tapText("Cancel");
    EXPECT_TRUE(isQuiet());
    EXPECT_FALSE(sessionExists() || offersPlayAgain());
    EXPECT_EQ(me().state, Account::INACTIVE);
}

TEST_F(OnlineGameOverTest, ADamagedReplyToTheResetStillLeadsToTheNextGame) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    server.inject(Fault::cutReply(), Routes::ROUTE_RESET_SESSION, 1);
    playAgain();
    EXPECT_TRUE(waitUntil([this] { return active<table::Game>() != nullptr; }, 10s));
    EXPECT_EQ(server.requests(Routes::ROUTE_RESET_SESSION).size(), 3U);
    EXPECT_EQ(Session::instance()->seed(), 2 * 777);
}

TEST_F(OnlineGameOverTest, ALateResetStartsNoGameAfterThePlayerHasLeft) {
    finishTogether();
    ann().playAgain();
    ben().playAgain();
    server.inject(Fault::delay(2s), Routes::ROUTE_RESET_SESSION);
    server.inject(Fault::unavailable(), UPDATE_STATE);
    playAgain();
    pressBack();
    EXPECT_FALSE(waitUntil([this] { return active<table::Game>() != nullptr; }, 10s));
    EXPECT_EQ(navigator().length(), 1);
}

} // namespace
} // namespace fennick::online
