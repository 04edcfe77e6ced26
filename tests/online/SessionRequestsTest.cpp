#include "online/session/SessionRequests.h"

#include "online-match/RemotePeer.h"
#include "online/session/SessionConnection.h"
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

class SessionRequestsTest : public test::WithServer<test::Fixture, test_server::Wire::DIRECT> {
protected:
    SessionRequestsTest() {
        test::loadGameSettings();
        server.connectApp();
        server.data()->lastSessionId = 56;
        signOnAs({.email = "tom@example.test", .userName = "Tom"});
    }

    /// Writes a letter for each report: Complete, Abort, Error, Incomplete.
    template <class Request, class... Args>
    std::shared_ptr<Request> start(Args... args) {
        const auto report = [this](char letter) { return Task<>(processOwner(), [=, this] { reports += letter; }); };
        const auto request = make<Request>(args...);
        request->taskComplete = report('C');
        request->taskAbort = report('A');
        if constexpr (requires { request->taskError; })
            request->taskError = report('E');
        if constexpr (requires { request->taskIncomplete; })
            request->taskIncomplete = report('I');
        if constexpr (requires { request->taskStateChange; })
            request->taskStateChange = report('I');
        request->start();
        return request;
    }

    /// The reports of one cycle of a poll.
    std::string nextReports() {
        clock.advance(500ms + server.latency);
        return std::exchange(reports, {});
    }

    template <class Request, class... Args>
    std::string answer(const QString& reply, Args... args) {
        server.inject(Fault::answer(reply), {}, 1);
        const auto request = start<Request>(args...);
        const std::string result = nextReports();
        request->cancel();
        return result;
    }

    Session& create(const GameOptions& options = {}) {
        options.clone(true).exportToSettings();
        start<SessionCreateRequest>();
        EXPECT_EQ(nextReports(), "C");
        return *Session::instance();
    }

    Session& createWithAnn() {
        Session& session = create();
        ann.join(session.id);
        start<SessionGetRequest>();
        EXPECT_EQ(nextReports(), "C");
        return session;
    }

    FormFields lastFields() { return server.requests().back().fields; }

    static QString record(const QString& head, const QString& players = "2", const QString& stock = "20") {
        return head + "\nnumber_of_players#:" + players + "\nnumber_of_reserve_cards#:" + stock + "\n";
    }
    static QString plain(QString record) { return "BEGIN\n" + record.remove(u'#') + "END"; }

    std::string reports;
    RemotePeer ann{server, "Ann"}; // Account 1; Tom is account 2.
};

TEST_F(SessionRequestsTest, CreatingSendsTheOnlineOptionsAndJoinsTheSession) {
    const GameOptions options{.numPlayers = 3,
                              .numReserveCards = 15,
                              .descendingSequences = true,
                              .kingAsJoker = false,
                              .numCardsPerHand = 55};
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
    for (const char* reply : {"ERROR", "BEGIN\nid:0\nEND", ""}) {
        Session::setInstance(nullptr);
        EXPECT_EQ(answer<SessionCreateRequest>(reply), "E");
        EXPECT_FALSE(Session::joined());
        EXPECT_EQ(answer<SessionSubscribeRequest>(reply, make<Session>()), "E");
    }
}

TEST_F(SessionRequestsTest, ThePageWithTheUsersRowJoinsIt) {
    for (int count = 0; count < 13; ++count)
        ann.create({.numPlayers = 3, .descendingSequences = true});
    const std::uint32_t own = create().id;
    Session::setInstance(nullptr);

    start<PendingSessionsGetRequest>();
    EXPECT_EQ(nextReports(), "C");
    const SessionSet& page = SessionSet::instance();
    EXPECT_EQ(page.paginator,
              (server::Paging{.firstResult = 11, .currentResult = 14, .totalResults = 14, .visibleResults = 4}));
    EXPECT_TRUE(page.sessions.at(2)->gameOptions.equalTo({.numPlayers = 3, .descendingSequences = true}));
    ASSERT_EQ(Session::instance(), page.sessions.at(3));
    EXPECT_EQ(Session::instance()->id, own);
    EXPECT_EQ(Session::instance()->numSubscribedUsers, 1);

    EXPECT_EQ(answer<PendingSessionsGetRequest>("ERROR"), "C");
    EXPECT_THAT(page.sessions, ElementsAre());
    EXPECT_TRUE(Session::joined());

    SessionSet::instance().paginator.requestedPage = 1;
    start<PendingSessionsGetRequest>();
    nextReports();
    EXPECT_EQ(lastFields(),
              (FormFields{{"id", "70"}, {"user_id", "2"}, {"app", "2"}, {"page", "1"}, {"results_per_page", "10"}}));
    EXPECT_EQ(page.sessions.size(), 10U);
    EXPECT_FALSE(Session::joined());
}

TEST_F(SessionRequestsTest, InvalidRecordsAreSkippedInAPageAndAnErrorForTheJoinedSession) {
    const QString head = "id#:9\nplayer0 id#:2";
    const QStringList invalid{record("id#:0\nplayer0 id#:2"),
                              record(head, "4000000000"),
                              record(head, "1"),
                              record(head, "2", "0"),
                              record(head) + "number_of_cards#:7\n",
                              record(head + "\nplayer1 id#:5\nplayer2 id#:6")};
    for (const QString& bad : invalid) {
        SCOPED_TRACE(bad.toStdString());
        const QString rows = QString(bad).replace(u'#', "[0]") + record(head).replace(u'#', "[1]");
        answer<PendingSessionsGetRequest>(
            plain("first_result:1\ncurrent_result:2\ntotal_results:2\n" + rows + "x:1\n"));
        ASSERT_THAT(SessionSet::instance().sessions, ElementsAre(Session::instance()));

        EXPECT_EQ(answer<SessionGetRequest>(plain(bad)), "E");
        EXPECT_EQ(Session::instance()->playerSet().length(), 0);
        EXPECT_TRUE(Session::instance()->gameOptions.valid());
    }
}

TEST_F(SessionRequestsTest, ASessionThatIsGoneEmptyOrFullOfOthersEndsTheSeatPoll) {
    create();
    for (const QString& reply :
         {u"ERROR"_qs, plain(record("id:57")), plain(record("id:57\nplayer0 id:31\nplayer1 id:44"))})
        EXPECT_EQ(answer<SessionGetRequest>(reply), "E") << reply.toStdString();
}

TEST_F(SessionRequestsTest, EmptySlotsTakeNoSeat) {
    const Session& session = create();
    EXPECT_EQ(answer<SessionGetRequest>(plain(record("id:57\nplayer0 id:31\nplayer1 id:0\nplayer2 id:2"))), "C");
    EXPECT_EQ(session.playerSet().indexOf(31), 0);
    EXPECT_EQ(session.playerSet().myIndex(), 1);
}

TEST_F(SessionRequestsTest, TheSeatPollRunsUntilTheSessionIsFullAndReadsThePlayers) {
    const Session& session = create({.numPlayers = 3});
    ann.account().scores[test_server::ONLINE_APP].fields = {
        {"total_score", "90"}, {"won_games", "4"}, {"longest_streak_of_bad_luck", "3"}};
    ann.join(session.id);
    start<SessionGetRequest>();
    EXPECT_EQ(nextReports() + nextReports(), "II");
    EXPECT_EQ(lastFields(), (FormFields{{"id", "57"}, {"app", "2"}}));
    EXPECT_EQ(session.numSubscribedUsers, 2);

    RemotePeer(server, "Ben").join(session.id);
    EXPECT_EQ(nextReports() + nextReports(), "C");
    const accounts::UserAccount& account = session.playerSet().getPlayerAt(1)->userAccount;
    EXPECT_EQ(account.externalName(), "Ann");
    EXPECT_EQ(account.onlineScore.totalPoints(), 90U);
    EXPECT_EQ(account.onlineScore.wonGames(), 4U);
    EXPECT_EQ(account.onlineScore.longestStreakOfBadLuck, 3U);
}

TEST_F(SessionRequestsTest, TheStatePollsWaitForEverybody) {
    createWithAnn();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // The states, and what the polls for "started" and "finished" report
        {"state[0]:2\nstate[1]:1\n", "I", "I"},
        {"state[0]:2\nstate[1]:2\n", "C", "I"},
        {"", "C", "I"}, // The states stay.
        {"state[0]:1\n", "I", "C"},
        {"ERROR\n", "E", "E"},
    };
    for (const auto& [states, started, finished] : cases) {
        EXPECT_EQ(answer<StatesRequest>(plain(states), StatesRequest::STATE_STARTED), started) << states;
        EXPECT_EQ(answer<StatesRequest>(plain(states), StatesRequest::STATE_FINISHED), finished) << states;
    }
    EXPECT_EQ(lastFields(), (FormFields{{"id", "57"}}));
}

TEST_F(SessionRequestsTest, EachResetGivesTheNextSeedWhateverTheReply) {
    Session& session = createWithAnn();
    session.lastMessage = 8;
    int seed = 57;
    for (const char* reply : {"BEGIN\nid:57\nEND", "BEGIN\nEND", "ERROR"}) {
        session.lastActivity = 5;
        EXPECT_EQ(answer<SessionResetRequest>(reply), "C");
        EXPECT_EQ(session.seed(), seed += 57);
        EXPECT_EQ(session.lastActivity, 0U);
    }
    EXPECT_EQ(lastFields(), (FormFields{{"user_id", "2"}, {"id", "57"}}));
    EXPECT_EQ(session.lastMessage, 8U);
    EXPECT_TRUE(session.full());

    session.id = 0x60000001;
    session.repeats = 1;
    EXPECT_EQ(session.seed(), 0x40000002);
}

TEST_F(SessionRequestsTest, ARetryStaysWithItsSession) {
    const auto first = shared(&create());
    server.inject(Fault::unavailable(), Route::ROUTE_REMOVE_SESSION, 2);
    start<SessionRemoveRequest>();
    const Session& second = create();
    awaitRetries();

    EXPECT_EQ(reports, "C");
    EXPECT_EQ(first->playerSet().length(), 0);
    EXPECT_EQ(server.data()->findSession(57), nullptr);
    EXPECT_NE(server.data()->findSession(58), nullptr);
    EXPECT_TRUE(second.valid());
}

TEST_F(SessionRequestsTest, DamagedRepliesNeverGiveAnInvalidSession) {
    const std::uint32_t id = create({.numPlayers = 3}).id;
    ann.join(id);
    ann.create();
    const test_server::Form form{{{"id", "57"}, {"user_id", "2"}, {"app", "2"}, {"results_per_page", "10"}}};
    const QString page = server.serve(Route::ROUTE_GET_PENDING_SESSIONS, form).text;
    const QString session = server.serve(Route::ROUTE_GET_SESSION, form).text;

    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        ASSERT_EQ(answer<PendingSessionsGetRequest>(test::mutated(page, random)), "C");
        for (const auto& row : SessionSet::instance().sessions)
            ASSERT_TRUE(row->valid());

        const auto joined = make<Session>();
        const std::string report = answer<SessionGetRequest>(test::mutated(session, random), joined);
        ASSERT_TRUE(report == "E" || joined->valid());
    }
}

} // namespace
} // namespace fennick::online
