/*
 * Drives the requests of the online session against a test server that the tests can read and
 * alter directly, and compares the reports, the fields sent and the session model with what is
 * expected. The fixture turns the task callbacks of a request into letters in one string, and a
 * simulated clock moves polls and retries on. Most scenarios first open session 57 for Tom, then
 * feed a request either real server replies or injected ones. The later tests concern replies that
 * are lost, cut or damaged: they count the requests on each route to tell a second send from a
 * check whether the first one arrived. Session and SessionSet hold shared instances, so tests that
 * need a clean start reset them by hand.
 */
#include "online/session/SessionRequests.h"

#include "online-match/RemotePeer.h"
#include "online/chat/MessageRequests.h"
#include "online/play/ActivityRequests.h"
#include "online/session/SessionConnection.h"
#include "online/session/SessionFiguresRequest.h"
#include "support/DamagedReply.h"
#include "support/GameSettings.h"
#include "support/WithServer.h"

#include <gmock/gmock.h>

namespace fennick::online {
namespace {

using accounts::UserState;
using game::GameOptions;
using platform::FormFields;
using test_server::Fault;
using testing::ElementsAre;
using tools::RemotePeer;
using Route = SessionConnection;
using StatesRequest = SessionGetUserStatesRequest;

// Gives the tests a signed-on user, a remote peer and the helpers that run one request at a time.
// The helpers share the reports string and the server's request log, so a test that starts several
// requests has to take or clear the reports in between.
class SessionRequestsTest : public test::WithServer<test::Fixture, test_server::Wire::DIRECT> {
protected:
    SessionRequestsTest() {
        test::loadGameSettings();
        server.connectApp();
        // The server numbers sessions upwards from here, so the first one that a test creates is
        // 57, an id that the tests then write out literally.
        server.data()->lastSessionId = 56;
        // The member ann has been constructed before this body runs, which is why her account is 1
        // and this one gets 2. The expected user_id fields and the seat checks depend on that
        // order.
        signOnAs({.email = "tom@example.test", .userName = "Tom"});
    }

    /// Writes a letter for each report: Complete, Abort, Error, Incomplete.
    template <class Request, class... Args>
    std::shared_ptr<Request> start(Args... args) {
        // Each letter is appended by a task bound to the fixture's process owner, so the order of
        // the letters is the order in which the callbacks ran.
        const auto report = [this](char letter) { return Task<>(processOwner(), [=, this] { reports += letter; }); };
        const auto request = make<Request>(args...);
        request->taskComplete = report('C');
        request->taskAbort = report('A');
        // The request types do not share one set of callbacks. A callback is wired up only where
        // the type has that member, which lets one helper start them all.
        if constexpr (requires { request->taskError; })
            request->taskError = report('E');
        if constexpr (requires { request->taskIncomplete; })
            request->taskIncomplete = report('I');
        if constexpr (requires { request->taskStateChange; })
            request->taskStateChange = report('I');
        // M stands for a move received, and N below for an empty response. Neither letter is among
        // those listed above.
        if constexpr (requires { request->taskMoveReceived; })
            request->taskMoveReceived = {processOwner(), [this](const game::Move&) { reports += 'M'; }};
        if constexpr (requires { request->taskEmptyResponse; })
            request->taskEmptyResponse = report('N');
        request->start();
        return request;
    }

    /// The reports of one cycle of a poll.
    std::string nextReports() {
        // The latency is added so that the answer to a request sent within the cycle also falls
        // into it. The exchange empties the string, so the next call sees later reports only.
        clock.advance(500ms + server.latency);
        return std::exchange(reports, {});
    }

    // Replaces the server's next answer, on whichever route, by the given text and returns what
    // one cycle reports. An empty result means that the request reported nothing yet, as when a
    // damaged reply is to be asked for again. The request is cancelled afterwards so that a poll
    // does not run on into the next case.
    template <class Request, class... Args>
    std::string answer(const QString& reply, Args... args) {
        server.inject(Fault::answer(reply), {}, 1);
        const auto request = start<Request>(args...);
        const std::string result = nextReports();
        request->cancel();
        return result;
    }

    // Opens a session with Tom in it. The options travel through the settings, because the create
    // request takes none as arguments. The result refers to the joined instance, so copy what you
    // need from it before the instance is reset.
    Session& create(const GameOptions& options = {}) {
        options.clone(true).exportToSettings();
        start<SessionCreateRequest>();
        EXPECT_EQ(nextReports(), "C");
        return *Session::instance();
    }

    // The default options make a session for two, so Ann's seat fills it and the seat poll reports
    // C at once. With a third seat open it would report I.
    Session& createWithAnn() {
        Session& session = create();
        ann.join(session.id);
        start<SessionGetRequest>();
        EXPECT_EQ(nextReports(), "C");
        return session;
    }

    // Reads the latest request on any route, so call it before another request goes out. It needs
    // at least one request in the log.
    FormFields lastFields() { return server.requests().back().fields; }

    /// A whole record, whose keys carry # in place of their index: the session, the account ids in its seats, and
    /// some of its options.
    static QString record(std::uint32_t id, const std::vector<std::uint32_t>& seats, const QString& players = "2",
                          const QString& stock = "20", const QString& cards = "52") {
        QString lines = u"id#:%1\n"_qs.arg(id);
        // Slots past the end of the list are written with account 0 and no further keys, which is
        // how an empty slot looks. For example, {31, 0, 2} gives full entries for slots 0 and 2
        // and a bare id for slots 1 and 3.
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const std::uint32_t account = slot < seats.size() ? seats[slot] : 0;
            const QString prefix = u"player%1 "_qs.arg(slot);
            lines += prefix + u"id#:%1\n"_qs.arg(account);
            if (account == 0)
                continue;
            // All the figures are 1. A test that needs particular totals sets them on the account
            // at the server instead.
            for (const char* key :
                 {"state", "total_score", "high_score", "total_games", "won_games", "current_streak_of_luck",
                  "longest_streak_of_luck", "current_streak_of_bad_luck", "longest_streak_of_bad_luck"})
                lines += prefix + key + "#:1\n";
            // Puts the names between the state and the figures of this slot. The prefix holds the
            // slot number, so the search finds this player's own total_score.
            lines.insert(lines.lastIndexOf(prefix + "total_score"),
                         prefix + "first_name#:\n" + prefix + "last_name#:\n" + prefix + "user_name#:P\n");
        }
        return lines + "app#:2\nnumber_of_players#:" + players + "\nnumber_of_reserve_cards#:" + stock +
               "\ndescending_sequences#:0\nplacing_joker_on_top_of_joker#:0\nking_as_joker#:1\nnumber_of_cards#:" +
               cards + "\n";
    }
    // Turns a record into the reply for a single session, whose keys have no index. In a page the
    // tests replace each # by an index such as [0] instead.
    static QString plain(QString record) { return "BEGIN\n" + record.remove(u'#') + "END"; }

    // The letters of the callbacks since the last nextReports() or clear().
    std::string reports;
    RemotePeer ann{server, "Ann"}; // Account 1; Tom is account 2.
};

// Checks both directions: the options as the form sends them, and the session that the app then
// holds. The joker option left out of the initializer is expected as 0, so unset options are sent
// too.
TEST_F(SessionRequestsTest, CreatingSendsTheOnlineOptionsAndJoinsTheSession) {
    const GameOptions options{.numPlayers = 3,
                              .numReserveCards = 15,
                              .descendingSequences = true,
                              .kingAsJoker = false,
                              .numCardsPerHand = 55};
    // The fixture set the server's last id to 56, hence 57 below.
    const Session& session = create(options);

    EXPECT_EQ(lastFields(), (FormFields{{"user_id", "2"},
                                        {"app", "2"},
                                        {"number_of_players", "3"},
                                        {"number_of_reserve_cards", "15"},
                                        {"descending_sequences", "1"},
                                        {"placing_joker_on_top_of_joker", "0"},
                                        {"king_as_joker", "0"},
                                        {"number_of_cards", "55"}}));
    EXPECT_EQ(session.id, 57U);
    EXPECT_TRUE(session.gameOptions.equalTo(options));
    EXPECT_EQ(session.playerSet().myIndex(), 0);
}

TEST_F(SessionRequestsTest, CreatingAndSubscribingNeedAnId) {
    // A refusal is not sent again. A damaged reply leads to the arrival check, as a lost one does.
    for (const auto& [reply, report] : {std::pair("ERROR", "E"), {"BEGIN\nid:0\nEND", "E"}}) {
        // Starts each reply without a joined session, so that joined() being false shows that the
        // refused creation has not set one.
        Session::setInstance(nullptr);
        const auto sent = server.requests().size();
        EXPECT_EQ(answer<SessionCreateRequest>(reply), report);
        EXPECT_FALSE(Session::joined());
        EXPECT_EQ(answer<SessionSubscribeRequest>(reply, make<Session>()), report);
        // One request for the creation and one for the subscription: neither was repeated, nor
        // followed by a check.
        EXPECT_EQ(server.requests().size() - sent, 2U);
    }
}

TEST_F(SessionRequestsTest, ThePageWithTheUsersRowJoinsIt) {
    // Ann's sessions take the ids 57 to 69, so Tom's is 70 and the last of 14. With ten rows to a
    // page it lies on the second page, as row 14 of the rows 11 to 14.
    for (int count = 0; count < 13; ++count)
        ann.create({.numPlayers = 3, .descendingSequences = true});
    const std::uint32_t own = create().id;
    // The app forgets the session while the server still has Tom in it. The page has to bring it
    // back.
    Session::setInstance(nullptr);

    start<PendingSessionsGetRequest>();
    EXPECT_EQ(nextReports(), "C");
    const SessionSet& page = SessionSet::instance();
    EXPECT_EQ(page.paginator,
              (server::Paging{.firstResult = 11, .currentResult = 14, .totalResults = 14, .visibleResults = 4}));
    EXPECT_TRUE(page.sessions.at(2)->gameOptions.equalTo({.numPlayers = 3, .descendingSequences = true}));
    // The joined session is the very object in the page, not a second one with the same id.
    ASSERT_EQ(Session::instance(), page.sessions.at(3));
    EXPECT_EQ(Session::instance()->id, own);
    EXPECT_EQ(Session::instance()->numSubscribedUsers, 1);

    // A refused page counts as an empty one: it completes and clears the rows, but leaves the
    // joined session as it is.
    EXPECT_EQ(answer<PendingSessionsGetRequest>("ERROR"), "C");
    EXPECT_THAT(page.sessions, ElementsAre());
    EXPECT_TRUE(Session::joined());

    // The first page holds ten of Ann's sessions and lacks row 70. The request now names the page
    // and sends the id of the joined session.
    SessionSet::instance().paginator.requestedPage = 1;
    start<PendingSessionsGetRequest>();
    nextReports();
    EXPECT_EQ(lastFields(),
              (FormFields{{"id", "70"}, {"user_id", "2"}, {"app", "2"}, {"page", "1"}, {"results_per_page", "10"}}));
    EXPECT_EQ(page.sessions.size(), 10U);
    ASSERT_TRUE(Session::joined()) << "a page without its row may leave out a full session, and tells nothing";
    EXPECT_EQ(Session::instance()->id, own);
}

// Each record breaks one rule: the id is 0, the number of players is out of range above or below,
// the stock is empty, the number of cards is 7, or three accounts sit in a session for two.
TEST_F(SessionRequestsTest, InvalidRecordsAreSkippedInAPageAndAnErrorForTheJoinedSession) {
    const QStringList invalid{record(0, {2}),           record(9, {2}, "4000000000"),   record(9, {2}, "1"),
                              record(9, {2}, "2", "0"), record(9, {2}, "2", "20", "7"), record(9, {2, 5, 6})};
    for (const QString& bad : invalid) {
        SCOPED_TRACE(bad.toStdString());
        // The bad record comes first and a good one second, so the page must go on reading after
        // it has skipped a row. The copy is needed because replace() alters the string in place,
        // and the loop uses the # form again below.
        const QString rows = QString(bad).replace(u'#', "[0]") + record(9, {2}).replace(u'#', "[1]");
        // The lobby leaves a session whose record the server has refused.
        Session::setInstance(nullptr);
        answer<PendingSessionsGetRequest>(
            plain("first_result:1\ncurrent_result:2\ntotal_results:2\n" + rows + "x:1\n"));
        // One row is left, and it is the joined session because Tom, account 2, sits in the good
        // record.
        ASSERT_THAT(SessionSet::instance().sessions, ElementsAre(Session::instance()));

        EXPECT_EQ(answer<SessionGetRequest>(plain(bad)), "E");
        // The error empties the seats of the joined session but leaves options that are still
        // valid.
        EXPECT_EQ(Session::instance()->playerSet().length(), 0);
        EXPECT_TRUE(Session::instance()->gameOptions.valid());
    }
}

// The replies are a refusal, a record without players, and one whose two seats are taken by 31 and
// 44, so that none is left for account 2.
TEST_F(SessionRequestsTest, ASessionThatIsGoneEmptyOrFullOfOthersEndsTheSeatPoll) {
    create();
    for (const QString& reply : {u"ERROR"_qs, plain(record(57, {})), plain(record(57, {31, 44}))})
        EXPECT_EQ(answer<SessionGetRequest>(reply), "E") << reply.toStdString();
}

// Tom is in slot 2 of the record, but slot 1 is empty and is passed over, so he gets seat index 1.
// Slots and seat indexes must not be mixed up.
TEST_F(SessionRequestsTest, EmptySlotsTakeNoSeat) {
    const Session& session = create();
    EXPECT_EQ(answer<SessionGetRequest>(plain(record(57, {31, 0, 2}))), "C");
    EXPECT_EQ(session.playerSet().indexOf(31), 0);
    EXPECT_EQ(session.playerSet().myIndex(), 1);
}

// Covers the poll from a partly filled session to a full one, and the names and figures it reads
// on the way.
TEST_F(SessionRequestsTest, TheSeatPollRunsUntilTheSessionIsFullAndReadsThePlayers) {
    const Session& session = create({.numPlayers = 3});
    ann.account().scores[test_server::ONLINE_APP].fields = {
        {"total_score", "90"}, {"total_games", "7"}, {"won_games", "4"}, {"longest_streak_of_bad_luck", "3"}};
    ann.join(session.id);
    start<SessionGetRequest>();
    EXPECT_EQ(nextReports() + nextReports(), "II");
    EXPECT_EQ(lastFields(), (FormFields{{"id", "57"}, {"app", "2"}}));
    EXPECT_EQ(session.numSubscribedUsers, 2);

    RemotePeer(server, "Ben").join(session.id);
    // Two cycles yield a single C: the poll stops by itself once the last seat is taken.
    EXPECT_EQ(nextReports() + nextReports(), "C");
    const accounts::UserAccount& account = session.playerSet().getPlayerAt(1)->userAccount;
    EXPECT_EQ(account.externalName(), "Ann");
    EXPECT_EQ(account.onlineScore.totalPoints(), 90U);
    EXPECT_EQ(account.onlineScore.wonGames(), 4U);
    EXPECT_EQ(account.onlineScore.longestStreakOfBadLuck, 3U);
    // Completing the poll also stores the number of games of each seat, in seat order: Ann's 7
    // comes from the total_games set above, and the others have played none.
    EXPECT_THAT(session.figuresAtDeal, ElementsAre(SeatFigures{2, 0}, SeatFigures{ann.id(), 7}, SeatFigures{3, 0}));
}

// Reads the same route as the seat poll but keeps the result in the request. Booking Ann's result
// first makes the server's record differ from the model, so a change to the players would show.
TEST_F(SessionRequestsTest, TheFiguresAreReadBySeatAndLeaveThePlayersAlone) {
    const Session& session = createWithAnn();
    const game::PlayerSet& players = session.playerSet();
    ann.bookResult();
    const auto request = start<SessionFiguresGetRequest>();
    EXPECT_EQ(nextReports(), "C");
    EXPECT_THAT(request->figures(), ElementsAre(SeatFigures{2, 0}, SeatFigures{ann.id(), 1}));
    EXPECT_EQ(lastFields(), (FormFields{{"id", "57"}, {"app", "2"}}));
    // The address is compared, so a player set that was replaced by an equal one would fail as
    // well.
    EXPECT_EQ(&session.playerSet(), &players);
    EXPECT_NE(players.getPlayerAt(1)->userAccount.state, UserState::INACTIVE);

    // The seat poll ends with an error when others hold all the seats. The figures are taken from
    // such a record all the same, even without account 2 in it, while a record of another session,
    // 58, is refused.
    EXPECT_EQ(answer<SessionFiguresGetRequest>(plain(record(57, {31, 0, 44}))), "C");
    for (const QString& refused : {u"ERROR"_qs, plain(record(58, {31}))})
        EXPECT_EQ(answer<SessionFiguresGetRequest>(refused), "E") << refused.toStdString();
    EXPECT_EQ(players.length(), 2);
}

// The started poll needs state 2 for every player and the finished poll state 1. With 2 and 1
// mixed, both go on waiting.
TEST_F(SessionRequestsTest, TheStatePollsWaitForEverybody) {
    createWithAnn();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // The states, and what the polls for "started" and "finished" report
        {"state[0]:2\nstate[1]:1\n", "I", "I"},
        {"state[0]:2\nstate[1]:2\n", "C", "I"},
        {"state[0]:1\nstate[1]:1\n", "I", "C"},
        // A reply that tells of some players only is damaged, and asked for again in the next cycle.
        {"", "", ""},
        {"state[0]:2\n", "", ""},
        {"ERROR\n", "E", "E"},
    };
    for (const auto& [states, started, finished] : cases) {
        EXPECT_EQ(answer<StatesRequest>(plain(states), StatesRequest::STATE_STARTED), started) << states;
        EXPECT_EQ(answer<StatesRequest>(plain(states), StatesRequest::STATE_FINISHED), finished) << states;
    }
    EXPECT_EQ(lastFields(), (FormFields{{"id", "57"}}));
}

// The seed is the session id times the number of deals, so 57 becomes 114 after the first reset
// and 171 after the second. A refusal counts as a reset too.
TEST_F(SessionRequestsTest, EachResetGivesTheNextSeedWhateverTheReply) {
    Session& session = createWithAnn();
    EXPECT_EQ(session.figuresAtDeal.size(), 2U);
    session.lastMessage = 8;
    int seed = 57;
    for (const auto& [reply, report] : {std::pair("BEGIN\nid:57\nEND", "C"), {"ERROR", "C"}}) {
        // Set again before each reset, so that the 0 expected below comes from this reset and not
        // from the one before.
        session.lastActivity = 5;
        EXPECT_EQ(answer<SessionResetRequest>(reply), report);
        const bool reset = report == std::string("C");
        EXPECT_EQ(session.seed(), seed += reset ? 57 : 0);
        EXPECT_EQ(session.lastActivity, reset ? 0U : 5U);
    }
    EXPECT_EQ(lastFields(), (FormFields{{"user_id", "2"}, {"id", "57"}}));
    // A reset starts the moves from 0 again, but the chat goes on: the last message read stays 8,
    // and the seats stay taken.
    EXPECT_EQ(session.lastMessage, 8U);
    EXPECT_TRUE(session.full());
    // The next deal's are read when it is dealt.
    EXPECT_THAT(session.figuresAtDeal, ElementsAre());

    // The seed is kept to 31 bits. Twice 0x60000001 is 0xC0000002, and without the top bit that
    // leaves 0x40000002, so it cannot turn negative in an int.
    session.id = 0x60000001;
    session.repeats = 1;
    EXPECT_EQ(session.seed(), 0x40000002);
}

// A reset whose answer is missing is followed by a look at the user's state. If the server has Tom
// active again, state 2, the reset has arrived; if he is still at 1, it is sent once more.
TEST_F(SessionRequestsTest, AResetWithoutAnAnswerIsSentAgainOnlyIfTheUserIsNotActiveAgain) {
    const Session& session = createWithAnn();
    const auto count = [this](const char* route) { return server.requests(route).size(); };
    // Runs one reset under the given faults and returns how many resets and how many state checks
    // went out. The states fault hits the check, not the reset.
    const auto resetOnce = [&](const Fault& reset, const std::optional<Fault>& states, int times) {
        // Booked, as the server marks it.
        server.data()->findAccount(2)->state = 1;
        server.clearFaults();
        server.inject(reset, Route::ROUTE_RESET_SESSION, times);
        if (states)
            server.inject(*states, Route::ROUTE_GET_USER_STATES, times);
        // The request log grows over all the cases, so each run is measured as a difference.
        const auto before = std::pair(count(Route::ROUTE_RESET_SESSION), count(Route::ROUTE_GET_USER_STATES));
        reports.clear();
        start<SessionResetRequest>();
        awaitRetries();
        return std::pair(count(Route::ROUTE_RESET_SESSION) - before.first,
                         count(Route::ROUTE_GET_USER_STATES) - before.second);
    };

    // One fault on the reset, an optional one on the check, and the number of requests expected on
    // each of the two routes.
    struct Case {
        const char* name;
        Fault reset;
        std::optional<Fault> states;
        std::size_t resets;
        std::size_t checks;
    };
    // Counts along with the session: each case raises it by exactly one, even where the reset went
    // out twice.
    std::uint32_t repeats = 0;
    for (const auto& [name, reset, states, resets, checks] : {
             Case{"dropped after the reset", Fault::dropReply(), {}, 1, 1},
             {"cut after the reset", Fault::cutReply(), {}, 1, 1},
             {"states lost, then read", Fault::dropReply(), Fault::dropReply(), 1, 2},
             {"refused before it", Fault::unavailable(), {}, 2, 1},
             // Others may see the user active meanwhile, and move: a reset sent again would clear that.
             {"acted on late", Fault::stall(2500ms), {}, 1, 0},
             {"damaged on the way", Fault::answer("BEGIN\nid:5"), {}, 2, 1},
         }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(resetOnce(reset, states, 1), std::pair(resets, checks));
        EXPECT_EQ(reports, "C");
        EXPECT_EQ(session.repeats, ++repeats);
        EXPECT_EQ(server.data()->findAccount(2)->state, 2);
    }

    // Unknown to the end: left as after no answer, and not sent again.
    EXPECT_EQ(resetOnce(Fault::dropReply(), Fault::dropReply(), test_server::GameServer::ALWAYS),
              (std::pair<std::size_t, std::size_t>(1, 5)));
    EXPECT_EQ(reports, "A");
    EXPECT_EQ(session.repeats, repeats);
}

// Creating, subscribing and posting would each leave a duplicate if they were sent again after
// arriving. Each kind has its own check route, and its outcome after a fault must equal that after
// an undisturbed run.
TEST_F(SessionRequestsTest, ASessionASeatOrAMessageWithoutAnAnswerIsSentAgainOnlyIfTheServerHasNoneOfIt) {
    // Held separately, because the runs that create a session reset the joined instance.
    const auto game = shared(&createWithAnn());
    const GameOptions options{.numPlayers = 3, .numReserveCards = 15};
    options.clone(true).exportToSettings();
    std::pair<std::size_t, std::size_t> messagesBefore;
    const auto seeking = make<Session>();
    const auto seatsOfTom = [this](const test_server::Session& session) {
        // Counts seats rather than testing for one, so that a second subscription would show as 2.
        return std::ranges::count(session.players, 2U);
    };
    // The ids of the messages that account 2 has posted in session 57, in the order in which the
    // server holds them.
    const auto tomsPosts = [this] {
        std::vector<std::uint32_t> ids;
        for (const auto& post : server.data()->findSession(57)->messages) {
            if (post.form.number("user_id") == 2)
                ids.push_back(post.id);
        }
        return ids;
    };

    // One request with the route it is sent on, the route that tells whether it arrived, and how
    // to start and judge it.
    struct Kind {
        const char* name;
        const char* route;
        const char* check;
        std::function<std::shared_ptr<server::RequestBase>()> start;
        /// What the server and the model hold after the run, alike after a whole answer and a found one.
        std::function<std::string()> outcome;
        /// Whether a check that finds nothing shows that the request has not arrived. The page of pending sessions
        /// leaves out a session that has filled up.
        bool notFoundMeansNotArrived = true;
    };
    const Kind kinds[] = {
        {"create", Route::ROUTE_CREATE_SESSION, Route::ROUTE_GET_PENDING_SESSIONS,
         [&] {
             // Removes the sessions of the earlier runs. Otherwise the check could find one of
             // them and take it for the session just sent, and the outcome would list it too.
             std::erase_if(server.data()->sessions, [](const auto& entry) { return entry.first != 57; });
             Session::setInstance(nullptr);
             return start<SessionCreateRequest>();
         },
         [&] {
             // An undisturbed run gives one seat of Tom's in one session besides 57, and a session
             // created twice would add another number. The id itself is left out, since it differs
             // from run to run.
             std::string text = "sessions";
             for (const auto& [id, session] : server.data()->sessions) {
                 if (id != 57)
                     text += " " + std::to_string(seatsOfTom(session));
             }
             const auto joined = Session::instance();
             if (!joined)
                 return text + " none";
             const auto& players = joined->playerSet();
             return text + (server.data()->findSession(joined->id) ? " listed" : " unknown") +
                    (joined->gameOptions.equalTo(options) ? " as sent" : " other options") + " seat " +
                    std::to_string(players.myIndex()) + " of " + std::to_string(players.length());
         },
         false},
        {"subscribe", Route::ROUTE_SUBSCRIBE_TO_SESSION, Route::ROUTE_GET_SESSION,
         [&] {
             // Each run subscribes to a session that Ann has newly opened, so no seat is left over
             // from the run before.
             seeking->reset();
             seeking->id = ann.create(options);
             return start<SessionSubscribeRequest>(seeking);
         },
         [&] {
             return "seats " + std::to_string(seatsOfTom(*server.data()->findSession(seeking->id))) +
                    ", players in the model " + std::to_string(seeking->playerSet().length());
         }},
        {"message", "/chats/createMessage", "/chats/getMessage",
         [&] {
             // Session 57 keeps its messages through all the runs, so the outcome is told as the
             // increase since this point.
             messagesBefore = {tomsPosts().size(), game->messageSet.messages().size()};
             // The same text each time: an earlier one is no sign of this one.
             return start<MessageCreateRequest>(game, "Hi");
         },
         [&] {
             const auto posts = tomsPosts();
             const auto& messages = game->messageSet.messages();
             // Compares the ids as well as the text. The text is the same in each run, so only the
             // id shows that the message in the model is the one stored last.
             const bool same = !posts.empty() && !messages.empty() && messages.back().id == posts.back() &&
                               messages.back().text == "Hi";
             return "posts +" + std::to_string(posts.size() - messagesBefore.first) + ", shown +" +
                    std::to_string(messages.size() - messagesBefore.second) + (same ? " with its id" : " without it");
         }},
    };

    // The faults on the sending and on the check, and how many requests of each sort are needed
    // until the outcome is known.
    struct Case {
        const char* name;
        Fault send;
        std::optional<Fault> check;
        std::size_t sends;
        std::size_t checks;
    };
    // Where the server has stored the request, one send is enough. Where it was refused, or
    // another answer was put in place of its own, the check finds nothing and a second send
    // follows.
    const Case cases[] = {
        {"dropped after it was stored", Fault::dropReply(), {}, 1, 1},
        {"cut after it was stored", Fault::cutReply(), {}, 1, 1},
        {"check lost, then read", Fault::dropReply(), Fault::dropReply(), 1, 2},
        {"refused before it", Fault::unavailable(), {}, 2, 1},
        {"damaged on the way", Fault::answer("BEGIN\nid:5"), {}, 2, 1},
    };
    const auto count = [this](const char* route) { return server.requests(route).size(); };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The fault on the sending hits one attempt only, so a second send succeeds. The times
        // apply to the check. The request is returned because the "Repeat" steps have to start
        // that same object again.
        const auto run = [&](const Fault& send, const std::optional<Fault>& check, std::uint32_t times) {
            server.clearFaults();
            server.inject(send, kind.route, 1);
            if (check)
                server.inject(*check, kind.check, times);
            const auto before = std::pair(count(kind.route), count(kind.check));
            reports.clear();
            const auto request = kind.start();
            awaitRetries();
            return std::tuple(request, count(kind.route) - before.first, count(kind.check) - before.second);
        };
        // An undisturbed run supplies the outcome that the cases are compared with, so the texts
        // need not be spelled out.
        run(Fault::delay(0ms), {}, 1);
        ASSERT_EQ(reports, "C");
        const std::string whole = kind.outcome();
        for (const auto& [name, send, check, sends, checks] : cases) {
            SCOPED_TRACE(name);
            const auto [request, sent, checked] = run(send, check, 1);
            // This branch is for creating. The first run sends once, checks once and ends with A.
            // Starting the same request again checks once more and only then sends, so both counts
            // rise by one from the values taken here.
            if (sends > 1 && !kind.notFoundMeansNotArrived) {
                // Sent once in a run: it ends not knowing, and the next run looks again before it sends.
                EXPECT_EQ(std::pair(sent, checked), (std::pair<std::size_t, std::size_t>(1, checks)));
                EXPECT_EQ(reports, "A");
                reports.clear();
                const auto before = std::pair(count(kind.route), count(kind.check));
                request->start();
                awaitRetries();
                EXPECT_EQ(std::pair(count(kind.route), count(kind.check)),
                          std::pair(before.first + sends - 1, before.second + checks));
            } else {
                EXPECT_EQ(std::pair(sent, checked), std::pair(sends, checks));
            }
            EXPECT_EQ(reports, "C");
            EXPECT_EQ(kind.outcome(), whole);
        }

        // Unknown to the end: not sent again, and "Repeat" checks first.
        const auto [request, sent, checked] =
            run(Fault::dropReply(), Fault::dropReply(), test_server::GameServer::ALWAYS);
        // One send and five checks that all lose their replies, after which the request gives up
        // without knowing.
        EXPECT_EQ(std::pair(sent, checked), (std::pair<std::size_t, std::size_t>(1, 5)));
        EXPECT_EQ(reports, "A");
        server.clearFaults();
        reports.clear();
        // With the faults cleared, one check finds what was stored, so starting again completes
        // without another send.
        const auto before = std::pair(count(kind.route), count(kind.check));
        request->start();
        awaitRetries();
        EXPECT_EQ(reports, "C");
        EXPECT_EQ(std::pair(count(kind.route), count(kind.check)), std::pair(before.first, before.second + 1));
        EXPECT_EQ(kind.outcome(), whole);
    }
}

// Tom has seat 0, Ann seat 1 and Bob seat 2. The check for Tom's lost message reads the chat as
// the poll does, but must not use up what the others wrote.
TEST_F(SessionRequestsTest, TheLookForALostMessagePassesOverTheOthersMessagesAndLeavesThemToTheChat) {
    Session& session = create({.numPlayers = 3});
    RemotePeer bob{server, "Bob"};
    ann.join(session.id);
    bob.join(session.id);
    start<SessionGetRequest>();
    ASSERT_EQ(nextReports(), "C");
    ann.say("Hey");
    bob.say("Yo");

    // Seat 1 is named, so Ann's message does not come; Bob's does, before the one looked for.
    server.inject(Fault::dropReply(), "/chats/createMessage", 1);
    const auto before =
        std::pair(server.requests("/chats/createMessage").size(), server.requests("/chats/getMessage").size());
    start<MessageCreateRequest>(shared(&session), "Hi");
    awaitRetries();
    EXPECT_EQ(reports, "C");
    EXPECT_EQ(server.requests("/chats/createMessage").size() - before.first, 1U);
    // The first check brings Bob's message and the second the one looked for.
    EXPECT_EQ(server.requests("/chats/getMessage").size() - before.second, 2U);
    // The position of the chat poll has not moved, although the check has read past Bob's message.
    EXPECT_EQ(session.lastMessage, 0U);

    reports.clear();
    const auto poll = start<MessageGetRequest>(shared(&session));
    clock.advance(7s);
    poll->cancel();
    // Two completed replies bring the messages that were passed over, and the empty one says that
    // no more are waiting. Tom's own is shown once, although the check had found it already.
    EXPECT_EQ(reports, "CCN");
    QStringList texts;
    for (const Message& message : session.messageSet.messages())
        texts += message.text;
    EXPECT_THAT(texts, testing::UnorderedElementsAre("Hey", "Yo", "Hi"));
}

// The removal takes the joined session when it starts. A new session is joined while it is still
// being retried, and the retry must go on naming 57 and not 58.
TEST_F(SessionRequestsTest, ARetryStaysWithItsSession) {
    const auto first = shared(&create());
    // Two refusals keep the removal under way while the second session is created. They are bound
    // to its route, so the creation is not affected.
    server.inject(Fault::unavailable(), Route::ROUTE_REMOVE_SESSION, 2);
    start<SessionRemoveRequest>();
    const Session& second = create();
    awaitRetries();

    // The C of the creation was taken within create(), so this one belongs to the removal.
    EXPECT_EQ(reports, "C");
    EXPECT_EQ(first->playerSet().length(), 0);
    EXPECT_EQ(server.data()->findSession(57), nullptr);
    EXPECT_NE(server.data()->findSession(58), nullptr);
    EXPECT_TRUE(second.valid());
}

// Feeds randomly altered replies to the page and the seat poll. Any outcome will do that leaves
// the model either untouched or valid.
TEST_F(SessionRequestsTest, DamagedRepliesNeverGiveAnInvalidSession) {
    const std::uint32_t id = create({.numPlayers = 3}).id;
    ann.join(id);
    ann.create();
    // One form serves both routes. The replies are taken straight from the server, so the
    // mutations start from text that it really produces.
    const test_server::Form form{{{"id", "57"}, {"user_id", "2"}, {"app", "2"}, {"results_per_page", "10"}}};
    const QString page = server.serve(Route::ROUTE_GET_PENDING_SESSIONS, form).text;
    const QString session = server.serve(Route::ROUTE_GET_SESSION, form).text;

    // The fixed seed gives the same sequence of mutations in each run, so a failing round can be
    // repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        // A damaged page is asked for again, and taken in the next cycle.
        ASSERT_THAT(answer<PendingSessionsGetRequest>(test::mutated(page, random)), testing::AnyOf("C", ""));
        for (const auto& row : SessionSet::instance().sessions)
            ASSERT_TRUE(row->valid());

        // A fresh session for each round has id 0, which shows below whether an unreported reply
        // has written anything into it.
        const auto joined = make<Session>();
        const std::string report = answer<SessionGetRequest>(test::mutated(session, random), joined);
        // A damaged record is asked for again, and changes nothing.
        if (report.empty())
            ASSERT_EQ(joined->id, 0U);
        else
            ASSERT_TRUE(report == "E" || joined->valid());
    }
}

/// What the session model holds, to compare one run with another.
std::string modelOf(const Session& session) {
    // The text also takes in the position of the polls and the number of repeats, so a reply that
    // changed no player but moved a counter is still noticed.
    QStringList text{QString::number(session.id), QString::number(session.repeats),
                     QString::number(session.lastActivity), QString::number(session.lastMessage)};
    for (const auto& player : session.playerSet().players())
        text += QString::number(player->userAccount.id) + "/" + QString::number(int(player->userAccount.state));
    for (const Message& message : session.messageSet.messages())
        text += message.text;
    // The joined session and the page are part of it too, since a damaged reply to one request
    // could replace either of them.
    text += Session::instance() ? QString::number(Session::instance()->id) : "none";
    for (const auto& row : SessionSet::instance().sessions)
        text += QString::number(row->id);
    return text.join(u' ').toStdString();
}

// Runs each kind of request three ways: without a usable answer, with a whole reply, and with each
// damaged form of that reply. The damaged runs must match the first in their reports and in the
// model, and in attempts too unless the request gives up at once.
TEST_F(SessionRequestsTest, EachKindOfDamageEndsTheRouteAsALostReplyDoesAndNothingIsSentTwice) {
    const auto joined = shared(&createWithAnn());
    const test_server::Form form{{{"id", "57"}, {"user_id", "2"}, {"app", "2"}, {"results_per_page", "10"}}};
    const auto replyOf = [&](const char* route) { return server.serve(route, form).text; };
    const QString times = "created:2026-01-02 03:04:05\nmodified:2026-01-02 03:04:05\n";
    const QString post = "BEGIN\nid:9\n" + times + "END";
    const QString move = "BEGIN\nid:9\ntype:7\nfrom_index:1\nto_index:3\n" + times + "END";
    const QString message = "BEGIN\nid:9\nuser_id:1\nmessage:SGk=\n" + times + "END";
    const QString id = "BEGIN\nid:57\nEND";
    const QStringList unreadOfSessions{"app", "created", "modified"};
    const QStringList unreadOfMoves{"created", "modified"};
    // The figures request reads only the session id, the account ids and the game totals, so all
    // the other keys of the session reply are collected here as unread.
    QStringList unreadOfFigures;
    for (const QString& line : replyOf(Route::ROUTE_GET_SESSION).split(u'\n')) {
        if (const QString key = line.section(u':', 0, 0);
            key != "id" && !key.endsWith(" id") && !key.endsWith("total_games"))
            unreadOfFigures += key;
    }

    enum Expected {
        /// Tried again like a lost reply, with the same end.
        AS_LOST,
        /// Ends as a lost reply does, without a second attempt.
        GIVEN_UP,
        /// Ends as a lost reply does, having asked at each retry whether it arrived: it is never sent again.
        CHECKED,
    };
    // One request with a whole reply to it, the keys that it does not read, and the end expected.
    // The route is set for the CHECKED rows, where the sends have to be told apart from the
    // checks.
    struct Row {
        std::function<std::shared_ptr<server::RequestBase>()> start;
        QString reply;
        QStringList unread;
        Expected expected;
        const char* route = nullptr;
    };
    const Row routes[] = {
        {[&] { return start<PendingSessionsGetRequest>(); }, replyOf(Route::ROUTE_GET_PENDING_SESSIONS),
         unreadOfSessions, AS_LOST},
        {[&] { return start<SessionGetRequest>(joined); }, replyOf(Route::ROUTE_GET_SESSION), unreadOfSessions,
         AS_LOST},
        {[&] { return start<SessionFiguresGetRequest>(joined); }, replyOf(Route::ROUTE_GET_SESSION), unreadOfFigures,
         AS_LOST},
        {[&] { return start<StatesRequest>(StatesRequest::STATE_FINISHED); },
         replyOf(Route::ROUTE_GET_USER_STATES),
         {},
         AS_LOST},
        {[&] { return start<ActivityGetRequest>(joined); }, move, unreadOfMoves, AS_LOST},
        {[&] { return start<MessageGetRequest>(joined); }, message, unreadOfMoves, AS_LOST},
        {[&] { return start<SessionCreateRequest>(); }, id, {}, CHECKED, Route::ROUTE_CREATE_SESSION},
        {[&] { return start<SessionSubscribeRequest>(joined); }, id, {}, CHECKED, Route::ROUTE_SUBSCRIBE_TO_SESSION},
        {[&] {
             return start<ActivityCreateRequest>(joined, game::Move{game::ActivityType{7}, 1, 3});
         },
         post, unreadOfMoves, CHECKED, "/activities/createActivity"},
        {[&] { return start<MessageCreateRequest>(joined, "Hi"); }, post, unreadOfMoves, CHECKED,
         "/chats/createMessage"},
        {[&] { return start<SessionResetRequest>(joined); }, id, {}, CHECKED, Route::ROUTE_RESET_SESSION},
        {[&] { return start<SessionRemoveRequest>(joined); }, id, {}, GIVEN_UP},
    };

    // A copy of the record from before the first row, since the requests below change the joined
    // session, and the removal empties it.
    const auto saved = make<Session>();
    saved->takeRecord(*joined);
    for (const auto& [begin, reply, unread, expected, route] : routes) {
        // Restores the session before each run, so that the models can be compared. The counters
        // and messages are reset separately from the record. The fault is not bound to a route
        // here.
        const auto runWith = [&](const Fault& fault) {
            server.clearFaults();
            server.inject(fault);
            Session::setInstance(joined);
            joined->takeRecord(*saved);
            joined->repeats = joined->lastActivity = joined->lastMessage = 0;
            joined->messageSet = {};
            reports.clear();
            const auto before = server.requests().size();
            const auto request = begin();
            // As long as a removal keeps trying.
            clock.advance(server::RequestBase::LEAVING_PATIENCE);
            request->cancel();
            return std::tuple(reports, server.requests().size() - before, modelOf(*joined));
        };
        // The pattern for this row: what is reported, how many requests go out and what the model
        // holds when the server is out of reach.
        const auto lost = runWith(Fault::unavailable());
        const auto whole = runWith(Fault::answer(reply));
        // Shows that the undamaged reply is understood. If it were not, the damaged forms would
        // prove nothing.
        EXPECT_NE(std::get<0>(whole), "") << reply.toStdString();
        for (const auto& [kind, damaged] : test::damagedForms(reply, unread)) {
            SCOPED_TRACE(reply.toStdString() + "\n" + kind);
            const auto sentBefore = route ? server.requests(route).size() : 0;
            // These names hold the results of this run, and reports hides the member of the
            // fixture, which runWith has filled and returned.
            const auto [reports, attempts, model] = runWith(Fault::answer(damaged));
            EXPECT_EQ(reports, std::get<0>(lost));
            // A request that is given up makes one attempt where a lost reply may lead to more.
            // The others must make as many as after a lost one, with the checks counted in.
            EXPECT_EQ(attempts, expected == AS_LOST || expected == CHECKED ? std::get<1>(lost) : 1U);
            EXPECT_EQ(model, std::get<2>(lost));
            if (route) {
                // Of all the requests in the run, one was the send itself. The rest went to the
                // route that checks for its arrival.
                EXPECT_EQ(server.requests(route).size() - sentBefore, 1U);
            }
        }
    }
}

} // namespace
} // namespace fennick::online
