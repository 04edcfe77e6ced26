/*
 * Drives the online lobby through its controls against a test server, and checks the outcome in
 * the server's records, on the screen and in the log of requests. A test usually sets up sessions
 * through a remote peer, enters the lobby, injects faults on a route, taps, and lets time pass
 * until the app has settled. Faults go in before the request they are meant for, and loops over
 * cases put the server's state and faults back so that no row leaks into the next. The recurring
 * question is whether the player ends with one seat at most and whether a session it leaves is
 * removed exactly once. The last part repeats that question for an app that quits, at several
 * points on the way from the lobby to the table.
 */
#include "display/controls/Button.h"
#include "online-match/RemotePeer.h"
#include "online/GameServerError.h"
#include "online/lobby/SessionTable.h"
#include "online/lobby/StartGameTaskManager.h"
#include "online/lobby/StartOnlineGame.h"
#include "online/session/Session.h"
#include "online/session/SessionConnection.h"
#include "screens/setup/AdminGameOptions.h"
#include "screens/setup/GameOptionsGroup.h"
#include "screens/setup/StartGame.h"
#include "server/RequestBase.h"
#include "support/AppFixture.h"
#include "support/Quit.h"
#include "table/looks/PlayerSymbol.h"
#include "table/play/Game.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/buttons/StartMenuButton.h"
#include "toolkit/tables/Paginator.h"

namespace fennick::online {
namespace {

using Routes = SessionConnection;
using test_server::Account;
using test_server::Fault;
using toolkit::Paginator;
using tools::RemotePeer;

// Serves like the Routes constants, both to aim a fault and to count requests.
constexpr auto UPDATE_STATE = "/userAccounts/updateState";
constexpr auto NO_CONNECTION = "Unable to connect to the server!";
/// After a lost answer, each retry of a run that checks arrival is a check.
constexpr int CHECKS_OF_A_RUN = fennick::server::RequestBase::DEFAULT_MAX_RETRIES;

// Signs a player on, opens a stage and offers the steps that the tests share. The members at the
// end are initialised before the constructor's body runs, so the player is signed on by the time
// the stage opens.
class LobbyTest : public test::AppFixture {
protected:
    // At a width of 700 the table leaves out the session numbers; tests that need them, or a
    // rebuilt view, resize to 1300.
    LobbyTest() { openStage({{700, 4000}}); }

    // The 400 ms let the first page of pending sessions arrive, so that a test can tap a Join
    // button straight afterwards. With a fault on that page the caller has to wait longer itself.
    void enter() {
        open<StartOnlineGame>();
        wait(400ms);
    }
    // A failed ASSERT leaves this helper alone, not the test that called it: the failure is
    // recorded and the test runs on. The macro also requires that the helper returns void.
    void click(const QString& id) { ASSERT_TRUE(tap(findId(id))) << id.toStdString(); }
    // A row's button carries the session's id, so a test can address a session without knowing its
    // place in the table.
    static QString joinButton(std::uint32_t session) { return SessionTable::BUTTON_JOIN + QString::number(session); }
    /// Returns the new session's id.
    std::uint32_t create() {
        click(SessionTable::BUTTON_CREATE);
        wait(1s);
        // The id comes from the server's counter and not from the app, so it is right even when
        // the answer to the app was lost. If the server opened nothing, this is the id of
        // whichever session came last.
        return server.data()->lastSessionId;
    }
    // Expects the pop-up about a game that cannot start, and confirms it. The ten seconds before
    // the count give a second failure time to show, so that two pop-ups for one mishap are caught.
    // The last 400 ms leave room for the page that the lobby loads once the pop-up is gone.
    void closeError() {
        ASSERT_TRUE(waitUntil([this] { return showsText("The game cannot be started!"); }));
        wait(10s);
        ASSERT_EQ(findAll<GameServerError>().size(), 1U);
        tap(find<GameServerError>()->buttonOk());
        wait(400ms);
    }

    bool exists(std::uint32_t session) { return server.data()->findSession(session) != nullptr; }
    // A session that no longer exists counts as no seat. A result of 2 would mean that a repeated
    // request has seated the player twice.
    long seatsOfMeIn(std::uint32_t session) {
        const auto* record = server.data()->findSession(session);
        return record ? std::ranges::count(record->players, me.id) : 0;
    }
    // Without a route it counts the requests to all routes. Requests of remote peers are included,
    // which is why many tests compare with a count taken earlier instead of with a fixed number.
    std::size_t count(const QString& route = {}) { return server.requests(route).size(); }
    // The first five seconds let requests that are under way come to an end; only the second five
    // must bring nothing new. A call moves the clock on by ten seconds, so checks that follow it
    // see the settled state, and late replies of two or three seconds have arrived.
    bool isQuiet() {
        wait(5s);
        const std::size_t before = count();
        wait(5s);
        return count() == before;
    }
    // The options on display are those of the joined session while the player sits in it, and the
    // player's own again after the exit.
    const game::GameOptions& summary() { return find<screens::GameOptionsGroup>()->options(); }
    // Needs a lobby with the change button on screen; a player who is signed off gets no such
    // button, and find() is dereferenced unchecked.
    bool canChangeOptions() { return find<toolkit::SmallChangeButton>()->enabled(); }

    // A reference to the account on the test server, so its state shows what the app has reported,
    // and a test can set it back to 0 between two cases.
    Account& me = signOnAs({.email = "tom@example.test", .userName = "Tom"});
    // Acts on the server without a lobby of its own. Joining does not make her active; that takes
    // a separate activate(), which lets a test hold back the start of a game.
    RemotePeer ann{server, "Ann"};
};

TEST_F(LobbyTest, ASignedOffPlayerIsOnlyOfferedAGameOnTheDevice) {
    accounts::Authentication::signOff();
    // Taken after the sign-off, so that neither entering the lobby nor rebuilding it in the
    // rotation may send a single request.
    const std::size_t before = count();
    enter();
    EXPECT_TRUE(showsText("You must be signed on to start an online game!"));
    EXPECT_FALSE(find<SessionTable>() || find<toolkit::SmallChangeButton>());
    rotate();
    EXPECT_EQ(count(), before);

    tap(find<toolkit::PlayOnDeviceButton>());
    ASSERT_TRUE(active<screens::StartGame>());
    EXPECT_TRUE(*active<screens::StartGame>()->dataAs<bool>());
}

// The start has two conditions that are met one after the other. Once the seats are filled the app
// reports its player as active, and once the others are active too it goes to the table. Ann joins
// but stays inactive at first, so the lobby must still be there after three seconds.
TEST_F(LobbyTest, ACreatedSessionStartsWhenItIsFullAndAllAreActive) {
    enter();
    const std::uint32_t session = create();
    EXPECT_TRUE(showsText("Me"));
    EXPECT_FALSE(canChangeOptions());
    EXPECT_FALSE(findId(SessionTable::BUTTON_CREATE) || findId(SessionTable::BUTTON_REFRESH) || find<Paginator>());
    EXPECT_NE(me.state, Account::ACTIVE);

    ann.join(session);
    wait(3s);
    EXPECT_TRUE(showsText("Ann"));
    EXPECT_EQ(me.state, Account::ACTIVE);
    EXPECT_TRUE(active<StartOnlineGame>());

    ann.activate();
    wait(1s);
    EXPECT_TRUE(active<table::Game>());
    EXPECT_TRUE(exists(session));
}

// A dropped reply means that the server has acted and the app does not know it. Sending the
// request again blindly would take a second seat or open a second session, so the app has to find
// out first what became of it.
TEST_F(LobbyTest, ASeatOrASessionWhoseAnswerIsLostIsTakenOnceAndTheGameStarts) {
    // Yields one number for each session on the server. A result of exactly {1} therefore proves
    // two things at once: {1, 1} would be a second session, and {2} a second seat in the same one.
    const auto seatsOfMe = [this] {
        std::vector<std::size_t> seats;
        for (const auto& [id, session] : server.data()->sessions)
            seats.push_back(std::ranges::count(session.players, me.id));
        return seats;
    };
    // With three seats the session is not filled by the player's join, so no game starts and the
    // exit stays on offer.
    const std::uint32_t other = ann.create({.numPlayers = 3});
    enter();
    server.inject(Fault::dropReply(), Routes::ROUTE_SUBSCRIBE_TO_SESSION, 1);
    click(joinButton(other));
    wait(2s);
    EXPECT_EQ(findAll<GameServerError>().size(), 0U);
    EXPECT_THAT(seatsOfMe(), testing::ElementsAre(1));
    EXPECT_TRUE(findId(SessionTable::BUTTON_EXIT));
    click(SessionTable::BUTTON_EXIT);
    wait(1s);

    server.inject(Fault::dropReply(), Routes::ROUTE_CREATE_SESSION, 1);
    // Ann's own session has already been counted on this route, hence the difference below.
    const std::size_t created = count(Routes::ROUTE_CREATE_SESSION);
    const std::uint32_t session = create();
    wait(1s);
    EXPECT_EQ(findAll<GameServerError>().size(), 0U);
    EXPECT_EQ(count(Routes::ROUTE_CREATE_SESSION) - created, 1U);
    EXPECT_THAT(seatsOfMe(), testing::ElementsAre(1));
    ann.join(session);
    wait(3s);
    EXPECT_TRUE(showsText("Ann"));
    ann.activate();
    wait(1s);
    EXPECT_TRUE(active<table::Game>());
}

TEST_F(LobbyTest, ASessionFilledBeforeItsLostAnswerIsLookedForIsOpenedOncePerTapAndTheCreatorIsTold) {
    enter();
    const std::uint32_t before = server.data()->lastSessionId;
    server.inject(Fault::dropReply(), Routes::ROUTE_CREATE_SESSION, 1);
    click(SessionTable::BUTTON_CREATE);
    // Waits just until the server has opened the session, while the app is still without an
    // answer. Ann then takes the last seat before the app looks for it.
    ASSERT_TRUE(waitUntil([&] { return server.data()->lastSessionId > before; }));
    const std::uint32_t first = server.data()->lastSessionId;
    ann.join(first);

    // The page of pending sessions leaves the full one out, which tells nothing.
    closeError();
    EXPECT_EQ(count(Routes::ROUTE_CREATE_SESSION), 1U);
    EXPECT_THAT(server.data()->findSession(first)->players, testing::ElementsAre(me.id, ann.id()));
    EXPECT_TRUE(findId(SessionTable::BUTTON_CREATE));

    // The next tap looks first, and then opens one.
    const std::size_t pages = count(Routes::ROUTE_GET_PENDING_SESSIONS);
    // The new session must be another one although the player still sits in the first, which is
    // full and so is not on the page that the app looks at.
    const std::uint32_t second = create();
    EXPECT_NE(second, first);
    EXPECT_EQ(count(Routes::ROUTE_CREATE_SESSION), 2U);
    EXPECT_EQ(count(Routes::ROUTE_GET_PENDING_SESSIONS) - pages, 1U);
    EXPECT_TRUE(findId(SessionTable::BUTTON_EXIT));
}

TEST_F(LobbyTest, ANewSessionWhoseRunEndedNotKnowingIsTakenUpByTheNextTap) {
    enter();
    server.inject(Fault::dropReply(), Routes::ROUTE_CREATE_SESSION, 1);
    // The look after the lost answer and the page after the pop-up
    server.inject(Fault::refuse(), Routes::ROUTE_GET_PENDING_SESSIONS, 2);
    const std::uint32_t session = create();
    closeError();
    EXPECT_FALSE(findId(SessionTable::BUTTON_EXIT));

    // The first look and the page after the pop-up were both refused, so this tap brings the first
    // page that can show the session. The app must take that one up instead of opening another,
    // and the count of creations stays at 1.
    click(SessionTable::BUTTON_CREATE);
    wait(2s);
    EXPECT_EQ(count(Routes::ROUTE_CREATE_SESSION), 1U);
    EXPECT_TRUE(findId(SessionTable::BUTTON_EXIT));
    EXPECT_EQ(Session::instance()->id, session);
    ann.join(session);
    ann.activate();
    wait(3s);
    EXPECT_TRUE(active<table::Game>());
}

// Leaving does not end the matter while the app is unsure whether it has a session. It still has
// to learn of the one on the server and remove it, or the others would find an abandoned session
// in their list.
TEST_F(LobbyTest, LeavingWhileANewSessionIsUnsettledRemovesTheOneItFinds) {
    struct Case {
        const char* name;
        std::function<void()> injectFaults;
        /// Whether the creator has been told by the time it leaves.
        bool told;
    };
    const Case cases[] = {
        {"answered late", [this] { server.inject(Fault::delay(3s), Routes::ROUTE_CREATE_SESSION, 1); }, false},
        {"answer lost", [this] { server.inject(Fault::dropReply(), Routes::ROUTE_CREATE_SESSION, 1); }, false},
        {"answer lost and the look refused",
         [this] {
             server.inject(Fault::dropReply(), Routes::ROUTE_CREATE_SESSION, 1);
             server.inject(Fault::refuse(), Routes::ROUTE_GET_PENDING_SESSIONS, 1);
         },
         true},
    };
    for (const auto& [name, injectFaults, told] : cases) {
        SCOPED_TRACE(name);
        enter();
        const std::uint32_t before = server.data()->lastSessionId;
        const std::size_t removals = count(Routes::ROUTE_REMOVE_SESSION);
        injectFaults();
        click(SessionTable::BUTTON_CREATE);
        // Leaving before the server has opened the session would leave nothing to remove, so each
        // row waits for this first.
        ASSERT_TRUE(waitUntil([&] { return server.data()->lastSessionId > before; }));
        if (told) {
            ASSERT_TRUE(waitUntil([this] { return find<GameServerError>() != nullptr; }));
        }
        navigator().popView();

        EXPECT_TRUE(isQuiet());
        EXPECT_TRUE(server.data()->sessions.empty());
        EXPECT_EQ(count(Routes::ROUTE_REMOVE_SESSION) - removals, 1U);
        // The lobby is gone from the stack even though the request to settle the matter may
        // outlast it.
        EXPECT_EQ(navigator().length(), 1);
        server.clearFaults();
    }
    // Three rows make three creations: no lost or late answer has led to a second one.
    EXPECT_EQ(count(Routes::ROUTE_CREATE_SESSION), std::size(cases));
}

// When the checks of a join are lost as well, the player is told without knowing whether it has
// the seat. The next tap must first look at the session asked for. If the seat was taken, the
// player returns there whatever was tapped; if not, the tap does what it says.
TEST_F(LobbyTest, ASeatWhoseRunEndedNotKnowingIsLookedForBeforeTheNextTap) {
    struct Case {
        const char* name;
        /// Whether the lost attempt has taken the seat, which fills the session.
        bool taken;
        /// Else "+".
        bool joinsAnother;
    };
    const Case cases[]{{"taken, then +", true, false},
                       {"taken, then another Join", true, true},
                       {"not taken, then +", false, false},
                       {"not taken, then another Join", false, true}};
    for (const auto& [name, taken, joinsAnother] : cases) {
        SCOPED_TRACE(name);
        // Each row starts with an inactive player and an empty server, so that the seats counted
        // at the end come from this row alone.
        me.state = 0;
        server.data()->sessions.clear();
        const std::uint32_t first = ann.create();
        const std::uint32_t another = RemotePeer(server, "Ben").create();
        // Counted after Ann and Ben have opened theirs, so the difference below is the player's
        // own doing.
        const std::size_t created = count(Routes::ROUTE_CREATE_SESSION);
        enter();
        // A dropped reply takes the seat and hides it; an unavailable server does not take it. To
        // the app the two look alike, since the checks that could tell them apart are lost on the
        // next line.
        server.inject(taken ? Fault::dropReply() : Fault::unavailable(), Routes::ROUTE_SUBSCRIBE_TO_SESSION, 1);
        server.inject(Fault::dropReply(), Routes::ROUTE_GET_SESSION, CHECKS_OF_A_RUN);
        click(joinButton(first));
        closeError();
        EXPECT_EQ(seatsOfMeIn(first), taken ? 1 : 0);
        EXPECT_FALSE(findId(SessionTable::BUTTON_EXIT));

        click(joinsAnother ? joinButton(another) : QString(SessionTable::BUTTON_CREATE));
        wait(2s);
        EXPECT_FALSE(find<GameServerError>());
        EXPECT_TRUE(findId(SessionTable::BUTTON_EXIT));
        // The first session is full with Ann and the player, the other with Ben and the player. A
        // session newly opened with "+" holds the player alone, so in that row it must not be
        // active yet.
        EXPECT_EQ(me.state == Account::ACTIVE, taken || joinsAnother) << "active once the session is full";
        EXPECT_EQ(seatsOfMeIn(first), taken ? 1 : 0);
        EXPECT_EQ(seatsOfMeIn(another), !taken && joinsAnother ? 1 : 0);
        EXPECT_EQ(count(Routes::ROUTE_CREATE_SESSION) - created, !taken && !joinsAnother ? 1U : 0U);
        // For "taken, then another Join" this is Ann's session, not the one tapped. For "not
        // taken, then +" it is the newest on the server, which the tap has just opened.
        const std::uint32_t sitting = taken ? first : (joinsAnother ? another : server.data()->lastSessionId);
        ASSERT_TRUE(Session::instance());
        EXPECT_EQ(Session::instance()->id, sitting);
        // Added up over all sessions, so that a seat left behind in one while the player sits in
        // another is noticed.
        std::size_t seats = 0;
        for (const auto& [id, session] : server.data()->sessions)
            seats += std::ranges::count(session.players, me.id);
        EXPECT_EQ(seats, 1U);

        click(SessionTable::BUTTON_EXIT);
        wait(1s);
        EXPECT_FALSE(exists(sitting));
        pressBack();
        EXPECT_TRUE(isQuiet());
        server.clearFaults();
    }
}

// Ann's session may be removed only if the player really sits in it, or her table would vanish
// through somebody who never joined. After leaving, the app therefore has to settle the question
// of the seat before it decides.
TEST_F(LobbyTest, LeavingWhileASeatIsUnsettledRemovesTheSessionOnlyIfItWasTaken) {
    struct Case {
        const char* name;
        std::function<void()> injectFaults;
        bool taken;
        /// Whether the player has been told by the time it leaves.
        bool told;
    };
    // Loses as many checks as one run makes and no more. The check that follows the leaving is
    // answered again, and tells whether there is a seat.
    const auto checksLost = [this] { server.inject(Fault::dropReply(), Routes::ROUTE_GET_SESSION, CHECKS_OF_A_RUN); };
    const Case cases[]{
        {"answered late", [this] { server.inject(Fault::delay(3s), Routes::ROUTE_SUBSCRIBE_TO_SESSION, 1); }, true,
         false},
        {"answer and checks lost",
         [&] {
             server.inject(Fault::dropReply(), Routes::ROUTE_SUBSCRIBE_TO_SESSION, 1);
             checksLost();
         },
         true, true},
        {"not taken, and the checks lost",
         [&] {
             server.inject(Fault::unavailable(), Routes::ROUTE_SUBSCRIBE_TO_SESSION, 1);
             checksLost();
         },
         false, true},
    };
    for (const auto& [name, injectFaults, taken, told] : cases) {
        SCOPED_TRACE(name);
        const std::uint32_t session = ann.create();
        const std::size_t removals = count(Routes::ROUTE_REMOVE_SESSION);
        enter();
        injectFaults();
        click(joinButton(session));
        // A player who has been told leaves after the pop-up. In the late case it leaves as soon
        // as the server has seated it, with the answer still on its way.
        if (told)
            closeError();
        else
            ASSERT_TRUE(waitUntil([&] { return seatsOfMeIn(session) == 1; }));
        navigator().popView();

        EXPECT_TRUE(isQuiet());
        EXPECT_EQ(exists(session), !taken);
        EXPECT_EQ(count(Routes::ROUTE_REMOVE_SESSION) - removals, taken ? 1U : 0U);
        EXPECT_EQ(navigator().length(), 1);
        server.clearFaults();
        // The row in which the seat was not taken rightly leaves Ann's session standing, so it is
        // cleared by hand.
        server.data()->sessions.clear();
    }
}

TEST_F(LobbyTest, APlayerWhoNeverBecomesActiveEndsTheWaitForTheStartWithAWord) {
    const std::uint32_t session = ann.create();
    enter();
    click(joinButton(session));
    ASSERT_TRUE(waitUntil([this] { return me.state == Account::ACTIVE; }));
    // The patience is measured from about the moment the player became active. Two seconds short
    // of it nothing may have happened yet; the pop-up and the removal of the session must follow
    // after that.
    wait(StartGameTaskManager::START_PATIENCE - 2s);
    EXPECT_FALSE(find<GameServerError>());
    EXPECT_TRUE(exists(session));

    closeError();
    EXPECT_FALSE(exists(session));
    EXPECT_TRUE(findId(SessionTable::BUTTON_CREATE));
    EXPECT_TRUE(isQuiet());
}

TEST_F(LobbyTest, APlayerToldWhileSeatedInAFullSessionSitsThereUntilItLeaves) {
    // Three seats keep Ben's session pending, so that it stays in the list as something else to
    // join.
    const std::uint32_t open = RemotePeer(server, "Ben").create({.numPlayers = 3});
    const auto sessionsOfMe = [this] {
        return std::ranges::count_if(server.data()->sessions, [this](const auto& each) {
            return std::ranges::count(each.second.players, me.id) > 0;
        });
    };
    // Each read goes unanswered until the player is told; then the player taps what the lobby offers.
    const std::vector<std::pair<const char*, QString>> readsAndTaps{
        {Routes::ROUTE_GET_SESSION, SessionTable::BUTTON_CREATE},
        {Routes::ROUTE_GET_USER_STATES, joinButton(open)},
    };
    enter();
    for (const auto& [route, offered] : readsAndTaps) {
        SCOPED_TRACE(route);
        me.state = 0;
        server.clearFaults();
        server.inject(Fault::unavailable(), route, 6);
        const std::uint32_t session = create();
        ann.join(session);

        // The page after the pop-up cannot list the full session, and so tells nothing of it.
        closeError();
        EXPECT_EQ(me.state, Account::INACTIVE);
        // The lobby may have stopped offering the control, since the player still has its seat.
        // Either way the player must end up in the full session and in no other.
        if (const auto tapped = findId(offered))
            tap(tapped);
        wait(2s);
        EXPECT_EQ(sessionsOfMe(), 1);
        EXPECT_TRUE(exists(session));
        EXPECT_FALSE(canChangeOptions());
        EXPECT_EQ(me.state, Account::ACTIVE) << "the wait for the start is taken up again";

        click(SessionTable::BUTTON_EXIT);
        wait(1s);
        EXPECT_FALSE(exists(session));
        EXPECT_TRUE(findId(SessionTable::BUTTON_CREATE));
        EXPECT_EQ(sessionsOfMe(), 0);
    }
    // With two rows that is three creations and two joins, so neither of the player's taps has
    // opened or joined anything.
    EXPECT_EQ(count(Routes::ROUTE_CREATE_SESSION), 1 + readsAndTaps.size()) << "Ben's and one a row";
    EXPECT_EQ(count(Routes::ROUTE_SUBSCRIBE_TO_SESSION), readsAndTaps.size()) << "Ann's only";
}

TEST_F(LobbyTest, AJoinedSessionShowsItsOptionsAndSeatsUntilTheExit) {
    const std::uint32_t session = ann.create({.numPlayers = 4, .numReserveCards = 7});
    enter();
    click(joinButton(session));
    wait(1200ms);
    rotate();
    EXPECT_EQ(summary().numReserveCards, 7);
    std::vector<int> phases;
    for (const auto& seat : findAll<table::PlayerBusyIndicator>())
        phases.push_back(seat->phase());
    // Ann and the player hold two of the four seats. Of the four indicators, read after the
    // rotation, only the third has advanced.
    EXPECT_THAT(phases, testing::ElementsAre(0, 0, 2, 0));

    rotate();
    click(SessionTable::BUTTON_EXIT);
    EXPECT_TRUE(isQuiet());
    EXPECT_FALSE(exists(session));
    EXPECT_EQ(summary().numReserveCards, 20);
    EXPECT_TRUE(canChangeOptions());
    EXPECT_TRUE(findId(SessionTable::BUTTON_CREATE)->enabled());
}

TEST_F(LobbyTest, ThePlayersOwnSessionIsResumedWhetherTheServerMarksItOrNot) {
    const std::uint32_t session = ann.create({.numPlayers = 3});
    // Seats the player directly in the record, as if it had joined on an earlier visit, so the
    // lobby knows nothing of it before its first page.
    server.data()->findSession(session)->players.push_back(me.id);
    // The page is fetched outside the app with parameters that name no player, so it marks no
    // session as the player's own. Replayed once to the app, it serves the first visit; the second
    // visit gets the server's regular page.
    QString unmarked =
        server.serve(Routes::ROUTE_GET_PENDING_SESSIONS, {{{"app", "2"}, {"page", "1"}, {"results_per_page", "10"}}})
            .text;
    ASSERT_TRUE(unmarked.contains("current_result:0"));
    server.inject(Fault::answer(unmarked), Routes::ROUTE_GET_PENDING_SESSIONS, 1);
    // With removals refused, the session survives the first Back and is there to be resumed on the
    // second visit.
    server.inject(Fault::refuse(), Routes::ROUTE_REMOVE_SESSION);

    for (int visit = 0; visit < 2; ++visit) {
        const std::size_t polls = count(Routes::ROUTE_GET_SESSION);
        enter();
        wait(1s);
        EXPECT_TRUE(findId(SessionTable::BUTTON_EXIT));
        EXPECT_GT(count(Routes::ROUTE_GET_SESSION), polls);
        pressBack();
        wait(1s);
    }
}

TEST_F(LobbyTest, PagesAreTurnedAndTheNumbersShowOnlyWhereThereIsRoom) {
    server.data()->lastSessionId = 100;
    for (int each = 0; each < 12; ++each)
        ann.create();
    enter();
    // Twelve sessions make two pages. The first has the ten sessions of a full page and one row
    // more.
    EXPECT_EQ(find<SessionTable>()->numRows(), 11);
    EXPECT_FALSE(showsText("No.") || showsText("101"));

    tap(find<Paginator>()->elementAt(Paginator::NEXT_PAGE));
    wait(400ms);
    EXPECT_TRUE(showsText("Showing 11 to 12 of 12 entries"));
    resize(1300, 1200);
    // The ids run from 101 to 112, so the second page begins with 111.
    EXPECT_TRUE(showsText("No.") && showsText("111"));

    click(SessionTable::BUTTON_REFRESH);
    wait(400ms);
    EXPECT_EQ(server.requests(Routes::ROUTE_GET_PENDING_SESSIONS).back().text("page"), "0");
}

// The first tap sends the creation, and the taps after it come while that request is under way.
// The resize rebuilds the view in between, and the new controls must be blocked like the old ones.
TEST_F(LobbyTest, NoControlWorksDuringARequestEvenAfterATurn) {
    const std::uint32_t other = ann.create();
    enter();
    click(SessionTable::BUTTON_CREATE);
    click(SessionTable::BUTTON_CREATE);
    resize(1300, 1200);
    click(SessionTable::BUTTON_CREATE);
    click(joinButton(other));
    wait(1s);
    EXPECT_EQ(count(Routes::ROUTE_CREATE_SESSION), 2U) << "Ann's and mine";
    EXPECT_EQ(count(Routes::ROUTE_SUBSCRIBE_TO_SESSION), 0U);

    click(SessionTable::BUTTON_EXIT);
    EXPECT_FALSE(findId(SessionTable::BUTTON_EXIT)->enabled());
}

TEST_F(LobbyTest, AFailedPageIsReportedAndCanBeAskedForAgain) {
    const std::uint32_t session = ann.create();
    for (int failure = 0; failure < 2; ++failure) {
        server.inject(Fault::unavailable());
        // Failing on entry leaves no earlier page to show, so there is no Join button; failing on
        // a refresh keeps the page that was loaded before.
        if (failure == 0)
            enter();
        else
            click(SessionTable::BUTTON_REFRESH);
        wait(10s);
        EXPECT_TRUE(showsText(NO_CONNECTION));
        EXPECT_EQ(findId(joinButton(session)) != nullptr, failure == 1) << "the last page stays";

        server.clearFaults();
        click(SessionTable::BUTTON_REFRESH);
        wait(400ms);
        EXPECT_FALSE(showsText(NO_CONNECTION));
        EXPECT_TRUE(findId(joinButton(session)));
    }
}

// Walks through the routes that lead from the tap to the start and lets each fail in turn.
// Afterwards there must be one pop-up, an inactive player and a lobby that can be used for the
// next row. After silence the player still has its seat and must be able to leave it through the
// exit.
TEST_F(LobbyTest, EveryFailureOnTheWayEndsInOnePopUpAndALivingLobby) {
    struct Failure {
        const char* route;
        Fault fault;
        /// Whether the player still sits in the full session: only a refusal tells that it does not.
        bool seated;
    };
    const Failure failures[]{{Routes::ROUTE_CREATE_SESSION, Fault::refuse(), false},
                             {Routes::ROUTE_CREATE_SESSION, Fault::unavailable(), false},
                             {Routes::ROUTE_GET_SESSION, Fault::refuse(), false},
                             {Routes::ROUTE_GET_SESSION, Fault::unavailable(), true},
                             {Routes::ROUTE_GET_USER_STATES, Fault::refuse(), false},
                             {Routes::ROUTE_GET_USER_STATES, Fault::unavailable(), true},
                             {UPDATE_STATE, Fault::unavailable(), true}};
    enter();
    std::size_t removals = 0;
    for (const auto& [route, fault, seated] : failures) {
        SCOPED_TRACE(route);
        me.state = 0;
        // A new session is tried once.
        server.clearFaults();
        // A refusal is final, so one is enough, while an unavailable server has to outlast the
        // retries. A creation uses up only one of the six, and clearFaults() drops the others
        // before the next row.
        server.inject(fault, route, fault.kind == Fault::Kind::UNAVAILABLE ? 6 : 1);
        const std::uint32_t session = create();
        ann.join(session);
        closeError();
        EXPECT_EQ(me.state, Account::INACTIVE);
        EXPECT_EQ(findId(SessionTable::BUTTON_EXIT) != nullptr, seated);
        if (seated) {
            click(SessionTable::BUTTON_EXIT);
            ++removals;
            wait(1s);
            EXPECT_FALSE(exists(session));
        }
        EXPECT_TRUE(canChangeOptions());
        EXPECT_TRUE(isQuiet());
    }
    // Three rows leave the player seated, so three removals are sent, all by the exit. Where a
    // refusal has told that there is no seat, nothing is removed.
    EXPECT_EQ(count(Routes::ROUTE_REMOVE_SESSION), removals);
}

TEST_F(LobbyTest, TheErrorStaysUntilTheStateIsSentAndThenTheSessionIsResumed) {
    enter();
    create();
    // Without a route the fault hits every request, including the one that reports the player's
    // state.
    server.inject(Fault::unavailable());
    ASSERT_TRUE(waitUntil([this] { return find<GameServerError>() != nullptr; }));
    wait(2s);
    // Neither this tap nor Back may close the pop-up while the server is away. closeError()
    // further down finds it still open, and still just one.
    tap(find<GameServerError>()->buttonOk());
    pressBack();
    wait(10s);
    server.clearFaults();
    closeError();
    EXPECT_TRUE(findId(SessionTable::BUTTON_EXIT)->enabled());
    // The resumed session is polled again, so here silence would be the failure.
    EXPECT_FALSE(isQuiet());
}

TEST_F(LobbyTest, ASessionThatDidNotTakeThePlayerIsNeverRemoved) {
    const std::uint32_t session = ann.create();
    enter();
    // Ben takes the last seat after the lobby has listed the session, so the player taps a Join
    // button that is already out of date.
    RemotePeer(server, "Ben").join(session);
    click(joinButton(session));
    // The page after the pop-up fails as well, so the lobby cannot learn from it that the player
    // has no seat. It must still not send a removal.
    server.inject(Fault::unavailable(), Routes::ROUTE_GET_PENDING_SESSIONS);
    closeError();
    pressBack();
    wait(1s);

    server.clearFaults();
    const std::uint32_t another = ann.create();
    enter();
    server.inject(Fault::unavailable(), Routes::ROUTE_SUBSCRIBE_TO_SESSION);
    click(joinButton(another));
    // The seat asked for is settled before the lobby goes.
    pressBack();
    EXPECT_TRUE(isQuiet());
    EXPECT_EQ(navigator().length(), 1);
    EXPECT_EQ(count(Routes::ROUTE_REMOVE_SESSION), 0U);
}

TEST_F(LobbyTest, EveryWayOutRemovesTheSessionOnceAndStopsThePolls) {
    // Leaving for a game on the device keeps the lobby on the stack under the new view, which
    // makes three. That row has to stay last, since a row after it would enter the lobby on top of
    // those views and its count would be off.
    const std::vector<std::pair<std::function<void()>, int>> waysAndViews{
        {[this] { pressBack(); }, 1},
        {[this] { click("back"); }, 1},
        {[this] { navigator().popView(); }, 1},
        {[this] { tap(find<toolkit::PlayOnDeviceButton>()); }, 3}};
    std::size_t removals = 0;
    for (const auto& [leave, views] : waysAndViews) {
        enter();
        const std::uint32_t session = create();
        leave();
        EXPECT_TRUE(isQuiet());
        EXPECT_FALSE(exists(session));
        EXPECT_EQ(count(Routes::ROUTE_REMOVE_SESSION), ++removals);
        EXPECT_EQ(navigator().length(), views);
    }
}

// The exit is tapped while a reply is under way on one of the three routes that lead to the start.
// The reply arrives two seconds later, within the ten of isQuiet(), and must set nothing in
// motion.
TEST_F(LobbyTest, ALateReplyNeitherPollsNorStartsAGame) {
    for (const char* route : {Routes::ROUTE_GET_SESSION, UPDATE_STATE, Routes::ROUTE_GET_USER_STATES}) {
        SCOPED_TRACE(route);
        const std::uint32_t session = ann.create();
        // With Ann active already, the player's join is all that the start still needs, so a late
        // reply that was acted on could really begin a game.
        ann.activate();
        enter();
        server.inject(Fault::delay(2s), route, 1);
        const std::size_t before = count(route);
        click(joinButton(session));
        ASSERT_TRUE(waitUntil([&] { return count(route) > before; }));

        const std::size_t polls = count(Routes::ROUTE_GET_USER_STATES);
        click(SessionTable::BUTTON_EXIT);
        EXPECT_TRUE(isQuiet());
        EXPECT_EQ(count(Routes::ROUTE_GET_USER_STATES), polls);
        EXPECT_TRUE(active<StartOnlineGame>());
        EXPECT_FALSE(find<GameServerError>());
        pressBack();
    }
}

TEST_F(LobbyTest, ARecordThatChangesItsSeatsWhileThePlayerWaitsIsShownSafely) {
    enter();
    test_server::Session& session = *server.data()->findSession(create());
    // Changes the record on the server behind the app's back: a session opened for two has four
    // seats at the next poll, and the lobby has to show the two new players.
    session.options.fields["number_of_players"] = "4";
    ann.join(session.id);
    RemotePeer(server, "Ben").join(session.id);
    wait(1s);
    EXPECT_TRUE(showsText("Ann"));

    // Four thousand million is more than a signed 32-bit number holds, whose limit is 2147483647.
    // The app must end the wait with its pop-up, and the resize makes it rebuild the view while
    // that pop-up is open.
    session.options.fields["number_of_players"] = "4000000000";
    ASSERT_TRUE(waitUntil([this] { return find<GameServerError>() != nullptr; }));
    resize(1300, 1200);
    closeError();
    EXPECT_TRUE(findId(SessionTable::BUTTON_CREATE));
}

/// Where the player is in the lobby when the app quits.
enum class AtQuit {
    IN_OWN_SESSION,
    IN_ANNS_SESSION,
    TOLD_WHILE_SEATED,
    NEW_SESSION_ANSWERED_LATE,
    NEW_SESSION_UNSETTLED_AND_TOLD,
    SEAT_ANSWERED_LATE,
    SEAT_UNSETTLED_AND_TOLD,
    GAME_ABOUT_TO_BEGIN,
};

// Indexed by the value of AtQuit, so the order must match the enumeration: IN_ANNS_SESSION is 1
// and gives "InAnnsSession". A new place needs an entry here, a case in sit() and a line in the
// list of values below. GoogleTest accepts only letters, digits and underscores in these names.
constexpr const char* AT_QUIT_NAMES[]{"InOwnSession",
                                      "InAnnsSession",
                                      "ToldWhileSeated",
                                      "NewSessionAnsweredLate",
                                      "NewSessionUnsettledAndTold",
                                      "SeatAnsweredLate",
                                      "SeatUnsettledAndTold",
                                      "GameAboutToBegin"};

// Brings the player to the place named by the parameter, and leaves the rest to the one test body
// that runs for all of them.
class LobbyQuitTest : public LobbyTest, public testing::WithParamInterface<AtQuit> {
protected:
    /// Quits as soon as the lobby has sent the player to the table, which is built on the next turn: a probe every
    /// millisecond runs after the reply that starts the game, and before that turn. The server acts on the removal a
    /// little later, so that the session is still there when the quit has begun.
    std::uint32_t quitAsTheGameBegins() {
        const std::uint32_t session = create();
        RemotePeer ben(server, "Ben");
        ben.join(session);
        // By now the app has seen the full session and reported its player as active, so that
        // Ben's activation is the last thing missing.
        wait(3s);
        server.inject(Fault::stall(300ms), Routes::ROUTE_REMOVE_SESSION, 1);
        const int views = navigator().length();
        Timer probe;
        probe.startRepeating(1ms, {owner, [&] {
                                       // The stack has grown but the lobby is still the active
                                       // view: this holds only between the decision to start and
                                       // the building of the table.
                                       if (navigator().length() > views && active<StartOnlineGame>()) {
                                           navigator().quitApp();
                                           // Stops at the first hit, so that the probe quits once.
                                           probe.stop();
                                       }
                                   }});
        ben.activate();
        // The probe ends only when it has asked for the quit, so this waits until the quit has
        // begun.
        EXPECT_TRUE(waitUntil([&] { return !probe.running(); }));
        return session;
    }

    /// Returns the session that the player sits in, or that the server has opened or seated it in unseen.
    std::uint32_t sit() {
        const std::uint32_t before = server.data()->lastSessionId;
        const auto serverHasIt = [&] { ASSERT_TRUE(waitUntil([&] { return server.data()->lastSessionId > before; })); };
        // A lambda of its own, because ASSERT needs a function that returns void and sit() returns
        // an id.
        const auto told = [this] { ASSERT_TRUE(waitUntil([this] { return find<GameServerError>() != nullptr; })); };
        const std::uint32_t anns = ann.create({.numPlayers = 3});
        enter();
        switch (GetParam()) {
        case AtQuit::IN_OWN_SESSION:
            return create();
        case AtQuit::IN_ANNS_SESSION:
            click(joinButton(anns));
            wait(1s);
            return anns;
        case AtQuit::TOLD_WHILE_SEATED:
            // The first attempt and all its retries fail, which makes one whole run, so the player
            // is told while its seat on the server stands.
            server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION, 1 + CHECKS_OF_A_RUN);
            create();
            told();
            return server.data()->lastSessionId;
        case AtQuit::NEW_SESSION_ANSWERED_LATE:
            server.inject(Fault::delay(3s), Routes::ROUTE_CREATE_SESSION, 1);
            click(SessionTable::BUTTON_CREATE);
            serverHasIt();
            return server.data()->lastSessionId;
        case AtQuit::NEW_SESSION_UNSETTLED_AND_TOLD:
            server.inject(Fault::dropReply(), Routes::ROUTE_CREATE_SESSION, 1);
            server.inject(Fault::refuse(), Routes::ROUTE_GET_PENDING_SESSIONS, 1);
            click(SessionTable::BUTTON_CREATE);
            told();
            return server.data()->lastSessionId;
        case AtQuit::SEAT_ANSWERED_LATE:
            server.inject(Fault::delay(3s), Routes::ROUTE_SUBSCRIBE_TO_SESSION, 1);
            click(joinButton(anns));
            // The seat is taken on the server at this point, while the answer to the app is held
            // back for three seconds.
            EXPECT_TRUE(waitUntil([&] { return seatsOfMeIn(anns) == 1; }));
            return anns;
        case AtQuit::SEAT_UNSETTLED_AND_TOLD:
            server.inject(Fault::dropReply(), Routes::ROUTE_SUBSCRIBE_TO_SESSION, 1);
            server.inject(Fault::dropReply(), Routes::ROUTE_GET_SESSION, CHECKS_OF_A_RUN);
            click(joinButton(anns));
            told();
            return anns;
        case AtQuit::GAME_ABOUT_TO_BEGIN:
            return quitAsTheGameBegins();
        }
        // Not reached for any listed place, since each case returns.
        return 0;
    }
};

INSTANTIATE_TEST_SUITE_P(Places, LobbyQuitTest,
                         testing::Values(AtQuit::IN_OWN_SESSION, AtQuit::IN_ANNS_SESSION, AtQuit::TOLD_WHILE_SEATED,
                                         AtQuit::NEW_SESSION_ANSWERED_LATE, AtQuit::NEW_SESSION_UNSETTLED_AND_TOLD,
                                         AtQuit::SEAT_ANSWERED_LATE, AtQuit::SEAT_UNSETTLED_AND_TOLD,
                                         AtQuit::GAME_ABOUT_TO_BEGIN),
                         [](const auto& place) { return AT_QUIT_NAMES[static_cast<int>(place.param)]; });

// Closing the window is a way out as Back is. The app ends as soon as the quit is over, so by then the removal must
// have been answered, also where it waits for the request that tells whether there is anything to remove.
TEST_P(LobbyQuitTest, RemovesTheSessionBeforeTheQuitIsOver) {
    const std::uint32_t session = sit();
    ASSERT_TRUE(exists(session));
    // Where the game was about to begin, sit() has already quit, and this asks a second time. The
    // removal must be sent once all the same.
    navigator().quitApp();
    test::finishRunsHoldingTheQuit(clock);
    EXPECT_FALSE(exists(session));
    EXPECT_EQ(count(Routes::ROUTE_REMOVE_SESSION), 1U);
    EXPECT_TRUE(isQuiet());
    EXPECT_TRUE(active<StartOnlineGame>()) << "no view is built after the quit";
}

// Entered without a seat, since the button is disabled while the player sits in a session.
TEST_F(LobbyTest, ChangeOpensTheOnlineOptions) {
    enter();
    tap(find<toolkit::SmallChangeButton>());
    ASSERT_TRUE(active<screens::AdminGameOptions>());
    EXPECT_TRUE(*active<screens::AdminGameOptions>()->dataAs<bool>());
}

} // namespace
} // namespace fennick::online
