/*
 * Plays online card games against a test server and an opponent, Ann, whose part the tests act
 * out, and checks both what the player sees and what the server holds. A test begins a game, sets
 * faults for request routes, drags and taps, lets time pass, and then compares pop-ups, piles and
 * recorded requests. Moves and chat are polled separately, and the session's lastActivity marks
 * the last move this device has taken. A fault has to be set before the request it is meant to
 * hit, and one set without a number stays in force until the faults are cleared.
 */
#include "accounts/Authentication.h"
#include "accounts/PendingOnlineScore.h"
#include "online/OnlineGameFixture.h"
#include "online/chat/OnlineGameBar.h"
#include "support/DamagedReply.h"
#include "support/Quit.h"
#include "table/looks/PlayerLookSet.h"
#include "table/play/GameTable.h"

namespace fennick::online {
namespace {

using namespace game;
using platform::FormFields;
using test_server::Fault;
using enum ActivityType;

// Hand card 1 goes to help deck 3. It travels as type 7 with from_index 1 and to_index 3, the same
// move that moveReply() writes out.
constexpr Move DISCARD{PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, 1, 3};

// Only the id varies, so a test decides with it alone whether the device sees a new move or one it
// has already taken.
QString moveReply(int id) {
    return u"BEGIN\nid:%1\ntype:7\nfrom_index:1\nto_index:3\nEND"_qs.arg(id);
}

class OnlineGameTest : public OnlineGameFixture {
protected:
    // Looks at help deck 3 alone, the target of DISCARD. A discard to another deck would leave
    // this number as it is.
    static int numDiscarded(int index) { return seat(index).repository.helpDecks.getDeckAt(3)->numCards(); }

    // Common ending of the tests in which the game breaks off. The session must be gone while the
    // pop-up is still open, and OK may then lead home without another removal request.
    void expectOneAbortThenHome() {
        // A failed assertion leaves this helper only; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(waitUntil([this] { return showsText(ABORTED); }, 10s));
        EXPECT_TRUE(pollsHaveStopped());
        EXPECT_EQ(timesShown(ABORTED), 1);
        // Counts what is on screen now, so a connection problem that came before the abort has to
        // be closed by this time.
        EXPECT_EQ(timesShown(CONNECTION_PROBLEM), 0);
        // The others learn of it from the session's end, whatever the player does with the pop-up.
        EXPECT_EQ(server.data()->findSession(777), nullptr) << "before the pop-up was closed";
        // Compared with the number before the tap rather than with a fixed one, because the
        // session may also have been ended by the other player.
        const std::size_t removals = count(REMOVE_SESSION);
        tapText("OK");
        expectHome();
        EXPECT_EQ(count(REMOVE_SESSION), removals) << "sent again on leaving the table";
    }

    // Home means that one page is left on the navigator, the account is inactive, the session is
    // gone and no poll runs on. The second before the checks gives the way back and late answers
    // time to finish.
    void expectHome() {
        wait(1s);
        EXPECT_EQ(navigator().length(), 1);
        EXPECT_EQ(accounts::Authentication::userAccount().state, accounts::UserState::INACTIVE);
        EXPECT_EQ(server.data()->findSession(777), nullptr);
        EXPECT_TRUE(pollsHaveStopped());
    }
};

TEST_F(OnlineGameTest, TheSessionDecidesTheDealAndTheSeats) {
    begin({.options = *GameOptionSet::getGameOptionsAt(GameOptionSet::DEFAULT_SELECTED_INDEX), .mySeat = 1});

    // The expected cards are fixed, so they hold only as long as the session of the fixture leads
    // to the same deal.
    EXPECT_EQ(seat(0).repository.reserve.getCardAtTop()->fullName(), u"♢ 8"_qs);
    EXPECT_EQ(seat(1).repository.reserve.getCardAtTop()->fullName(), u"♣ 6"_qs);
    EXPECT_EQ(table::PlayerLookSet::activePlayerLooks()[0].playerName, "Ann");
    EXPECT_EQ(table::PlayerLookSet::activePlayerLooks()[1].playerName, "Me");
    // The own seat is 1 here, and the game opens with Ann at seat 0.
    EXPECT_FALSE(player.myTurn());
}

class WholeOnlineGameTest : public OnlineGameFixture, public testing::WithParamInterface<int> {};

TEST_P(WholeOnlineGameTest, IsPlayedToItsEnd) {
    const int numPlayers = GetParam();
    // The own seat is the last but one: seat 0 of two, 1 of three, 2 of four. Descending sequences
    // are switched on for three players alone, so both settings of that rule are played.
    begin({.options = {.numPlayers = numPlayers, .numReserveCards = 5, .descendingSequences = numPlayers == 3},
           .mySeat = numPlayers - 2});
    ASSERT_TRUE(player.playToEnd()) << player.problem().toStdString();

    EXPECT_TRUE(PlayerSet::instance().determinePlayerWhoWon()->repository.reserve.empty());
    // Equal ids mean that this device has taken the last post the server holds, whether its own or
    // another player's.
    EXPECT_EQ(Session::instance()->lastActivity, server.data()->lastPostId);
    EXPECT_EQ(count(REMOVE_SESSION), 0U);
    EXPECT_TRUE(pollsHaveStopped());
    // Type 4 has no source index and is sent with -1. The comparison works both ways: a -1 with
    // another type fails as well as a type 4 with a real index.
    for (const auto& move : server.requests(CREATE_ACTIVITY))
        EXPECT_EQ(move.text("from_index") == "-1", move.text("type") == "4");
}

INSTANTIATE_TEST_SUITE_P(Players, WholeOnlineGameTest, testing::Values(2, 3, 4));

TEST_F(OnlineGameTest, TheNextGameHasANewDealAndKeepsTheChat) {
    begin({.options = {.numReserveCards = 5}});
    const CardList firstStock = seat(0).repository.reserve.cards();
    ann().say("Hello");
    ASSERT_TRUE(player.playToEnd()) << player.problem().toStdString();

    ann().bookResult();
    wait(5s);
    // The number of chat requests so far is also the zero-based index of the next one, which is
    // looked up at the end of the test.
    const auto chatPolls = count(GET_MESSAGE);
    ann().playAgain();
    ASSERT_TRUE(tapText("Play again"));
    ASSERT_TRUE(waitUntil(player.game));
    wait(3s);
    // Compares the card ids in order, so the same cards in another order count as a new deal.
    EXPECT_FALSE(std::ranges::equal(firstStock, seat(0).repository.reserve.cards(), {}, &Card::id, &Card::id));
    // Ann's one message from the first game is still unread in the second.
    EXPECT_THAT(texts(find<ChatItem>().get()), testing::Contains("1"));

    ASSERT_TRUE(player.playToEnd()) << player.problem().toStdString();
    // The first chat request after the count asks from message 1, Ann's greeting. An id of 0 would
    // mean that the new game fetches the chat from its start again.
    EXPECT_EQ(server.requests(GET_MESSAGE).at(chatPolls).number("id"), 1U);
}

TEST_F(OnlineGameTest, AnOwnMoveCountsOnceTheServerHasIt) {
    beginInMyTurn();
    // Six refusals use up the first attempt and five retries, so the seventh attempt, made after
    // Repeat, is the first to get through.
    server.inject(Fault::unavailable(), CREATE_ACTIVITY, 6);
    const auto stroke = player.strokeOf(DISCARD);
    drag(stroke.from, stroke.to);
    wait(10s);
    EXPECT_EQ(timesShown(CONNECTION_PROBLEM), 1);
    // The move is not final without the server's answer: the turn stays with the player, and the
    // table takes no input that could start a second move.
    EXPECT_TRUE(seat(0).isActive);
    EXPECT_FALSE(player.game()->table().inputEnabled());
    // Before each retry it asked whether the move had arrived: as Ann sees the moves, from the first.
    EXPECT_EQ(count(CREATE_ACTIVITY), 6U);
    EXPECT_EQ(count(GET_ACTIVITY), 5U);
    // A seat is not handed its own posts, so asking as user 1 could not show whether the move had
    // arrived. User 2 would be handed it, and id 0 stands before the first move.
    const FormFields asAnn{{"session_id", "777"}, {"user_id", "2"}, {"id", "0"}};
    EXPECT_EQ(server.requests(GET_ACTIVITY).back().fields, asAnn);

    tapText("Repeat");
    wait(3s);
    EXPECT_TRUE(seat(1).isActive);
    EXPECT_EQ(count(CREATE_ACTIVITY), 7U);
    // Index 5 is the sixth check: Repeat, too, looks for the move before it sends it again.
    EXPECT_EQ(server.requests(GET_ACTIVITY).at(5).fields, asAnn);
    EXPECT_EQ(
        server.requests(CREATE_ACTIVITY).back().fields,
        (FormFields{{"session_id", "777"}, {"user_id", "1"}, {"type", "7"}, {"from_index", "1"}, {"to_index", "3"}}));
    // Back to the ordinary poll, as the player and behind id 1, which the server gave to the move.
    EXPECT_EQ(server.requests(GET_ACTIVITY).back().fields,
              (FormFields{{"session_id", "777"}, {"user_id", "1"}, {"id", "1"}}));
}

// One way in which the answer to a sent move fails to arrive in time or in one piece. The server
// may or may not have stored the move, and the device can't tell which from the failure.
struct LostAnswer {
    const char* name;
    Fault fault;
    /// Whether every check is lost too, until "Repeat".
    bool outage = false;
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// raw bytes.
void PrintTo(const LostAnswer& lost, std::ostream* out) {
    *out << lost.name;
}

class LostAnswerTest : public OnlineGameTest, public testing::WithParamInterface<LostAnswer> {};

TEST_P(LostAnswerTest, AnOwnMoveIsLookedForBeforeItIsSentAgain) {
    const auto& [name, fault, outage] = GetParam();
    beginInMyTurn();
    // In an outage every send loses its answer, otherwise just the first, so that a second send
    // would be answered normally.
    server.inject(fault, CREATE_ACTIVITY, outage ? test_server::GameServer::ALWAYS : 1);
    if (outage)
        server.inject(Fault::dropReply(), GET_ACTIVITY);
    const auto stroke = player.strokeOf(DISCARD);
    drag(stroke.from, stroke.to);
    wait(10s);
    if (outage) {
        EXPECT_EQ(timesShown(CONNECTION_PROBLEM), 1);
        server.clearFaults();
        tapText("Repeat");
        wait(3s);
    }
    EXPECT_TRUE(seat(1).isActive);
    EXPECT_EQ(numDiscarded(0), 1);
    // One entry means neither lost nor stored twice. With Dropped the check finds the stored move
    // and nothing is sent again; with DamagedOnTheWay the check finds nothing and the second send
    // stores it.
    EXPECT_EQ(server.data()->findSession(777)->activities.size(), 1U);
    // The own move's id must be taken over even when it was learned from the check and not from
    // the answer to the send.
    EXPECT_EQ(Session::instance()->lastActivity, server.data()->lastPostId);

    // Ann's next move is the next one that this device takes.
    ann().send(DISCARD);
    EXPECT_TRUE(waitUntil(player.myTurn));
    EXPECT_EQ(numDiscarded(1), 1);
    // In the outage case the connection problem was on screen once before Repeat and has to be
    // gone now. A sum of zero rules out both pop-ups.
    EXPECT_EQ(timesShown(ABORTED) + timesShown(CONNECTION_PROBLEM), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, LostAnswerTest,
                         testing::Values(LostAnswer{"Dropped", Fault::dropReply()},
                                         LostAnswer{"Cut", Fault::cutReply()},
                                         // Past the idle time-out.
                                         LostAnswer{"Late", Fault::delay(1500ms)},
                                         // Stored late, and its answer awaited.
                                         LostAnswer{"ActedOnLate", Fault::stall(2500ms)},
                                         LostAnswer{"DroppedUntilRepeat", Fault::dropReply(), true},
                                         // The server never had it, and has it once.
                                         LostAnswer{"DamagedOnTheWay", Fault::answer("BEGIN\nid:4")}),
                         [](const testing::TestParamInfo<LostAnswer>& info) { return info.param.name; });

/// A move that stands first behind the last one when an own move without an answer is looked for.
struct FirstFound {
    const char* name;
    int numPlayers;
    /// Whose post it is.
    int seat;
    // Stored as a post of the seat above, before the player's own move is dragged.
    Move move;
    /// Whether it is taken for the move sent; else the game cannot go on alike everywhere.
    bool arrived;
};

void PrintTo(const FirstFound& found, std::ostream* out) {
    *out << found.name;
}

class FirstFoundTest : public OnlineGameTest, public testing::WithParamInterface<FirstFound> {};

// The send is refused once, so the device looks behind its last move and finds the planted post in
// first place. Whether that post equals its own move decides between going on and aborting.
TEST_P(FirstFoundTest, AnOwnMoveHasArrivedOnlyIfItIsTheFirstBehindTheLastOne) {
    const FirstFound& found = GetParam();
    begin({.options = {.numPlayers = found.numPlayers}, .mySeat = 0});
    {
        const auto data = server.data();
        const FormFields fields{{"session_id", "777"},
                                {"user_id", QString::number(seat(found.seat).userAccount.id)},
                                {"type", QString::number(static_cast<int>(found.move.type))},
                                {"from_index", QString::number(found.move.fromIndex)},
                                {"to_index", QString::number(found.move.toIndex)}};
        // Written straight into the server's data with the next id, so it does not count among the
        // CREATE_ACTIVITY requests.
        data->findSession(777)->activities.push_back({++data->lastPostId, {fields}, data->now});
    }
    // The server never has the move sent, and is not asked for it again.
    server.inject(Fault::unavailable(), CREATE_ACTIVITY, 1);
    const auto stroke = player.strokeOf(DISCARD);
    drag(stroke.from, stroke.to);
    // Another move in first place means that the other devices play on from a different table,
    // which no repeated send could mend.
    if (!found.arrived)
        return expectOneAbortThenHome();

    wait(3s);
    EXPECT_TRUE(seat(1).isActive);
    // The one request is the refused send. A second would show that the planted post was not taken
    // for the move.
    EXPECT_EQ(count(CREATE_ACTIVITY), 1U);
    EXPECT_EQ(Session::instance()->lastActivity, server.data()->lastPostId);
    EXPECT_EQ(timesShown(ABORTED) + timesShown(CONNECTION_PROBLEM), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FirstFoundTest,
    testing::Values(
        // The other devices take it for this move, which does the same.
        FirstFound{"AnEqualCopy", 2, 0, DISCARD, true},
        FirstFound{"ALateCopyOfAnEarlierMove", 2, 0, {PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, 0, 2}, false},
        // The seat behind the own one is not handed back its own moves, so this is the seat before it.
        FirstFound{"AMoveOfAnotherSeat", 3, 2, {PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, 0, 2}, false}),
    [](const testing::TestParamInfo<FirstFound>& info) { return info.param.name; });

TEST_F(OnlineGameTest, AnOwnMoveWithoutAnIdAbortsTheGame) {
    beginInMyTurn();
    // This answer is complete and readable, but 0 is no id to go on from. It therefore aborts,
    // unlike a cut answer, after which the move is looked for.
    server.inject(Fault::answer("BEGIN\nid:0\nEND"), CREATE_ACTIVITY);
    const auto stroke = player.strokeOf(DISCARD);
    drag(stroke.from, stroke.to);
    expectOneAbortThenHome();
    EXPECT_TRUE(seat(0).isActive);
}

TEST_F(OnlineGameTest, RepliesWithoutANewMoveKeepThePollGoing) {
    beginInAnnsTurn();
    // Makes id 5 the last move taken: moveReply(5) below is an old move, while id 6 would be a new
    // one.
    Session::instance()->lastActivity = 5;
    // Among them damaged ones, which are asked for again.
    for (const QString& reply :
         {u"ERROR"_qs, u"BEGINEND"_qs, u"BEGIN \r\n\nEND"_qs, QString(), moveReply(5),
          u"BEGIN\nid:6\ntype:7\nto_index:0\nEND"_qs, u"BEGIN\nid:6\ntype:7\nfrom_index:0\nto_index:x\nEND"_qs,
          u"BEGIN\ntype:7\nfrom_index:0\nto_index:0\nEND"_qs})
        server.inject(Fault::answer(reply), GET_ACTIVITY, 1);
    wait(5s);
    // The replies with id 6 lack from_index or have a to_index that is no number, and the last one
    // has no id. None may move a card.
    EXPECT_EQ(numDiscarded(0), 0);

    // The same id 6, now undamaged, is still accepted, so the damaged replies can't have advanced
    // the last id.
    server.inject(Fault::answer(moveReply(6)), GET_ACTIVITY, 1);
    EXPECT_TRUE(waitUntil(player.myTurn));
    EXPECT_EQ(numDiscarded(0), 1);
}

TEST_F(OnlineGameTest, ADamagedReplyEndsNoGameAndSendsNoMoveTwice) {
    beginInMyTurn();
    // The answer to the send is cut, and then the first check for the move is damaged as well. The
    // check has to be repeated; sending again after it would give two requests.
    server.inject(Fault::cutReply(), CREATE_ACTIVITY, 1);
    server.inject(Fault::answer("BEGIN\nid:9\ntype:x\nfrom_index:1\nto_index:3\nEND"), GET_ACTIVITY, 1);
    const auto stroke = player.strokeOf(DISCARD);
    drag(stroke.from, stroke.to);
    wait(3s);
    EXPECT_TRUE(seat(1).isActive);
    EXPECT_EQ(numDiscarded(0), 1);
    EXPECT_EQ(count(CREATE_ACTIVITY), 1U);

    // The same damage now hits an ordinary poll. Were its id 9 taken over, the next poll would ask
    // behind 9 and miss Ann's move, which has a lower id.
    server.inject(Fault::answer("BEGIN\nid:9\ntype:x\nfrom_index:1\nto_index:3\nEND"), GET_ACTIVITY, 1);
    ann().send(DISCARD);
    EXPECT_TRUE(waitUntil(player.myTurn));
    EXPECT_EQ(numDiscarded(1), 1);
    EXPECT_EQ(timesShown(ABORTED) + timesShown(CONNECTION_PROBLEM), 0);
}

class BadMoveTest : public OnlineGameTest, public testing::WithParamInterface<const char*> {};

// These replies are complete and their fields are numbers, so asking again would bring the same
// move. A damaged reply is repeated, but a readable move that can't be played ends the game.
TEST_P(BadMoveTest, AbortsTheGameAndMovesNoCard) {
    beginInAnnsTurn();
    // The parameters separate their fields by spaces to stay on one line; the reply needs each
    // field on a line of its own. The fault has no number, so every poll gets this move.
    server.inject(Fault::answer(u"BEGIN\n%1\nEND"_qs.arg(QString(GetParam()).replace(u' ', u'\n'))), GET_ACTIVITY);
    expectOneAbortThenHome();
    EXPECT_TRUE(seat(0).repository.handCards.filled());
    // All 20 reserve cards are still there: the move is refused before it changes the table.
    EXPECT_EQ(seat(0).repository.reserve.numCards(), 20);
    EXPECT_EQ(count(REMOVE_SESSION), 1U);
}

INSTANTIATE_TEST_SUITE_P(Moves, BadMoveTest,
                         testing::Values("id:1 type:4 from_index:-1 to_index:0", // An 8 opens no pile.
                                         "id:1 type:6 from_index:0 to_index:0",  // The discard pile is empty.
                                         "id:1 type:7 from_index:5 to_index:0", "id:1 type:7 from_index:0 to_index:4",
                                         "id:1 type:2 from_index:0 to_index:0"));

TEST_F(OnlineGameTest, AnOutageOpensOnePopUpAndRepeatResumesMovesAndChat) {
    beginInAnnsTurn();
    // Without a route the fault hits moves and chat alike. Both polls fail, yet they must share
    // one pop-up.
    server.inject(Fault::unavailable());
    wait(20s);
    EXPECT_EQ(timesShown(CONNECTION_PROBLEM), 1);
    EXPECT_TRUE(pollsHaveStopped());
    tapText("Repeat");
    wait(20s);
    // Repeat was tapped while the server was still away, so the pop-up comes back, again just
    // once.
    EXPECT_EQ(timesShown(CONNECTION_PROBLEM), 1);

    server.clearFaults();
    ann().send(DISCARD);
    ann().say("Still there?");
    tapText("Repeat");
    wait(5s);
    EXPECT_TRUE(player.myTurn());
    // The turn shows that the move poll runs again, and the unread message shows the same for the
    // chat poll. One Repeat has to restart both.
    EXPECT_EQ(Session::instance()->messageSet.numUnread(), 1);
}

TEST_F(OnlineGameTest, CancellingTheConnectionProblemAbortsTheGame) {
    beginInAnnsTurn();
    // The chat alone fails here, and cancelling still ends the whole game.
    server.inject(Fault::unavailable(), GET_MESSAGE);
    wait(10s);
    tapText("Cancel");
    expectOneAbortThenHome();
}

TEST_F(OnlineGameTest, APlayerWhoLeavesAbortsTheGameOverAnyOtherPopUp) {
    beginInAnnsTurn();
    server.inject(Fault::unavailable(), GET_ACTIVITY);
    // Opens the abort question, which the connection problem then has to replace and not merely
    // cover.
    pressBack();
    wait(10s);
    EXPECT_FALSE(showsText("Abort game"));
    // With the connection problem open, Back neither closes it nor brings the abort question up
    // again.
    pressBack();
    EXPECT_EQ(timesShown(CONNECTION_PROBLEM), 1);
    EXPECT_FALSE(showsText("Abort game"));

    // The move poll still fails, so the end of the session has to be noticed through another
    // request.
    ann().leave();
    expectOneAbortThenHome();
}

TEST_F(OnlineGameTest, TheBackKeyAsksAndAbandoningRemovesTheSession) {
    beginInAnnsTurn();
    pressBack();
    wait(1s);
    tapText("Continue");
    EXPECT_FALSE(pollsHaveStopped());

    // A move that is still on its way must not reach the game that has ended.
    pressBack();
    wait(1s);
    // Set before Ann moves, so that the poll which brings her move is the one held up.
    server.inject(Fault::delay(800ms), GET_ACTIVITY);
    ann().send(DISCARD);
    // Goes on only when a further poll is under way, so that its answer is still outstanding when
    // the game is abandoned.
    waitUntil([this, before = count(GET_ACTIVITY)] { return count(GET_ACTIVITY) > before; });
    tapText("Abort game");
    expectHome();
    // The delay of 800 ms is shorter than the second that expectHome() waits, so the late move has
    // had time to arrive and must have been ignored.
    EXPECT_EQ(numDiscarded(0), 0);
    EXPECT_EQ(count(REMOVE_SESSION), 1U);
}

/// Ways from the table to the abort question, with the bar's Back, the back key, or through the open chat.
struct WayOut {
    const char* name;
    // Stops at the open question; the test itself taps the answer, so all ways share the same
    // ending.
    std::function<void(OnlineGameFixture&)> ask;
};

class VanishedPeerTest : public OnlineGameTest, public testing::WithParamInterface<WayOut> {};

// Ann's device is killed after the player's first turn: the server still holds her in the session, and the polls go
// on unanswered by any move, without a time-out.
TEST_P(VanishedPeerTest, LeavesThePlayerAWayOut) {
    beginInMyTurn();
    const auto stroke = player.strokeOf(DISCARD);
    drag(stroke.from, stroke.to);
    // Without this the long wait could begin before the own move is through, and it would no
    // longer be Ann's turn that hangs.
    ASSERT_TRUE(waitUntil([this] { return seat(1).isActive; }));
    wait(5min);
    EXPECT_EQ(timesShown(CONNECTION_PROBLEM), 0);
    EXPECT_FALSE(pollsHaveStopped());

    GetParam().ask(*this);
    ASSERT_TRUE(tapText("Abort game"));
    expectHome();
    EXPECT_EQ(count(REMOVE_SESSION), 1U);
}

INSTANTIATE_TEST_SUITE_P(Ways, VanishedPeerTest,
                         testing::Values(WayOut{"BackKey", [](OnlineGameFixture& test) { test.pressBack(); }},
                                         WayOut{"BackItem", [](OnlineGameFixture& test) { test.tapText("Back"); }},
                                         WayOut{"FromTheChat",
                                                [](OnlineGameFixture& test) {
                                                    test.tapText("Chat");
                                                    test.wait(1s);
                                                    test.pressBack();
                                                    test.wait(1s);
                                                    // The first Back closes just the chat, and a second
                                                    // one is needed for the question.
                                                    EXPECT_FALSE(test.showsText("Abort game"));
                                                    test.pressBack();
                                                }}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What is open over the table when the app quits.
enum class OpenAtQuit { NOTHING, ABORT_QUESTION, CHAT, CONNECTION_PROBLEM, ABORTED };

// Indexed by the value of OpenAtQuit, so the order here must follow the enumerators: ABORTED is 4
// and gets the last name.
constexpr const char* OPEN_AT_QUIT_NAMES[]{"Nothing", "TheAbortQuestion", "TheChat", "TheConnectionProblem",
                                           "TheAbortToldAfterTheRemoval"};

class OnlineGameQuitTest : public OnlineGameTest, public testing::WithParamInterface<OpenAtQuit> {
protected:
    // Brings the table into the state of the parameter and checks the pop-ups on the way, so that
    // a quit is not tested over a table with nothing open by mistake.
    void open() {
        switch (GetParam()) {
        case OpenAtQuit::NOTHING:
            break;
        case OpenAtQuit::ABORT_QUESTION:
            pressBack();
            wait(1s);
            EXPECT_TRUE(showsText("Abort game"));
            break;
        case OpenAtQuit::CHAT:
            tapText("Chat");
            wait(1s);
            break;
        case OpenAtQuit::CONNECTION_PROBLEM:
            // Limited to the chat route, so the removal of the session can still get through when
            // the app quits.
            server.inject(Fault::unavailable(), GET_MESSAGE);
            wait(10s);
            EXPECT_EQ(timesShown(CONNECTION_PROBLEM), 1);
            break;
        case OpenAtQuit::ABORTED:
            // A refused chat request aborts the game at once, where an unavailable server leads to
            // retries and the connection problem.
            server.inject(Fault::refuse(), GET_MESSAGE);
            wait(2s);
            EXPECT_EQ(timesShown(ABORTED), 1);
            break;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(PopUps, OnlineGameQuitTest,
                         testing::Values(OpenAtQuit::NOTHING, OpenAtQuit::ABORT_QUESTION, OpenAtQuit::CHAT,
                                         OpenAtQuit::CONNECTION_PROBLEM, OpenAtQuit::ABORTED),
                         [](const auto& open) { return OPEN_AT_QUIT_NAMES[static_cast<int>(open.param)]; });

// Closing the window is a way out as Back is, whatever is open, and the quit waits for the removal.
TEST_P(OnlineGameQuitTest, EndsTheSessionForAllBeforeTheQuitIsOver) {
    beginInAnnsTurn();
    open();
    navigator().quitApp();
    // Lets the work that holds up the quit run to its end; before that the removal may still be on
    // its way.
    test::finishRunsHoldingTheQuit(clock);
    EXPECT_EQ(server.data()->findSession(777), nullptr);
    // In the ABORTED case the session was removed before the quit, so the quit must not send a
    // second request.
    EXPECT_EQ(count(REMOVE_SESSION), 1U);
    EXPECT_EQ(accounts::Authentication::userAccount().state, accounts::UserState::INACTIVE);
    EXPECT_TRUE(pollsHaveStopped());
}

/// An advert that lasts until the end of the test.
struct EndlessAdvert final : toolkit::InterstitialAdHandler {
    using InterstitialAdHandler::InterstitialAdHandler;
    // Runs the task that comes before loading and nothing more. Nothing here reports the advert as
    // over, so the game stays beneath it.
    void showOrIgnoreAd() override { taskBeforeLoading(); }
};

// Over the advert after a game that has ended by the rules, the quit leaves as the result screen's quit does: the
// session goes once the others are seen to have booked the game. Nothing uploads it then; its note keeps it.
TEST_F(OnlineGameTest, AQuitOverTheAdvertLeavesOnceTheOthersHaveBookedAndTheNoteKeepsTheGame) {
    // Has to be set before the game makes its advert.
    toolkit::InterstitialAdHandler::setClassType(
        [](const QString& unit, display::Element& owner) { return make<EndlessAdvert>(unit, owner); });
    begin({.options = {.numReserveCards = 5}});
    ASSERT_TRUE(player.playToEnd()) << player.problem().toStdString();
    ASSERT_TRUE(active<table::Game>()->stopped());

    navigator().quitApp();
    wait(2s);
    // After two seconds the quit is still held up, although the account is already inactive on the
    // server.
    EXPECT_NE(server.data()->findSession(777), nullptr) << "Ann has not booked";
    EXPECT_EQ(server.data()->findAccount(accounts::Authentication::userAccount().id)->state,
              test_server::Account::INACTIVE);
    ann().bookResult();
    const Milliseconds took = test::finishRunsHoldingTheQuit(clock);
    EXPECT_EQ(server.data()->findSession(777), nullptr);
    // Measured from Ann's booking. A wait for the own booking, which nobody sends here, would take
    // longer.
    EXPECT_LT(took, 2s) << "this seat's own booking is not awaited";
    EXPECT_EQ(count(REMOVE_SESSION), 1U);
    EXPECT_TRUE(server.requests("/userAccounts/updateScore").size() == 1U) << "Ann's alone";
    EXPECT_TRUE(accounts::PendingOnlineScore::instance().noted(accounts::Authentication::userAccount().id));
}

// The parameter seeds the random numbers, so a failing run can be repeated with the same damage.
class GarbledGameTest : public OnlineGameFixture, public testing::WithParamInterface<unsigned> {};

TEST_P(GarbledGameTest, GoesOnOrIsAborted) {
    begin({.options = {.numPlayers = 4}, .mySeat = 3});
    std::mt19937 random(GetParam());
    const QString message = "BEGIN\nid:%1\nuser_id:1\nmessage:SGV5\nIEND\ncreated:2026-01-02 03:04:05\nEND";
    // Up to 39 rounds, each with its own id for move and message; an abort ends them early.
    for (int id = 1; id < 40 && !showsText(ABORTED); ++id) {
        const auto garble = [&](const QString& reply, const char* route) {
            // About one reply in three is damaged, the others go out as they are, so the game can
            // get ahead between the faults.
            server.inject(Fault::answer(random() % 3 == 0 ? test::mutated(reply, random) : reply), route, 1);
        };
        // Drops replies that were not fetched in the last round, such as the answer to a send when
        // it was not the player's turn. Otherwise they would answer later requests with old ids.
        server.clearFaults();
        garble(moveReply(id), GET_ACTIVITY);
        garble(moveReply(id), CREATE_ACTIVITY);
        garble(message.arg(id), GET_MESSAGE);
        if (player.myTurn()) {
            const auto stroke = player.strokeOf(DISCARD);
            drag(stroke.from, stroke.to);
        }
        tapText("Chat");
        wait(2s);
        if (!showsText(ABORTED))
            tapText("Chat");
        wait(1s);
    }
    // Exactly one of the two must hold: aborted with the polls stopped, or not aborted with the
    // polls running. A game that hangs gives false and false and fails.
    EXPECT_NE(showsText(ABORTED), !pollsHaveStopped());
}

// Seeds 0 to 11; the upper bound is not included.
INSTANTIATE_TEST_SUITE_P(Seeds, GarbledGameTest, testing::Range(0U, 12U));

} // namespace
} // namespace fennick::online
