/*
 * Runs the account requests against a server within the process and checks what a request reports,
 * what it leaves in the app's records and what reached the server. A test usually signs on,
 * prepares the server's data, injects a fault and then starts a request; the fault has to be in
 * place before the start. The fixture gathers reports as letters in one string, so a missing or
 * doubled report shows as a wrong string. Retries and deadlines run on the test's clock. The last
 * two tests feed damaged replies to the requests and compare the outcome with that of a sound or a
 * lost reply.
 */
#include "accounts/routes/AccountRequests.h"

#include "accounts/AwardSet.h"
#include "support/DamagedReply.h"
#include "support/TimeZone.h"
#include "support/WithServer.h"

#include <random>

namespace fennick::accounts {
namespace {

using platform::FormFields;
using server::RequestBase;
using test_server::Fault;
using test_server::OFFLINE_APP;
using test_server::ONLINE_APP;
using test_server::Wire;

/// Every request that acts on the signed-on account, in an order in which the server accepts them.
std::vector<std::shared_ptr<RequestBase>> requestsOfAnAccount() {
    // AProxysPageIsNoReply pairs these by position with its array of attempts. An entry added,
    // removed or moved here needs the same change there, as that loop runs over this list and only
    // counts along in the array.
    return {make<UserAccountGetRequest>(),
            make<UserAccountUpdateRequest>(),
            make<UserStateUpdateRequest>(),
            make<ScoreUpdateRequest>(Score::OFFLINE),
            make<RankingGetRequest>(Score::OFFLINE, RankingType::OVERALL),
            make<AwardsGetRequest>(),
            make<UserAccountActivateRequest>("tom@example.test", "123456"),
            make<UserAccountRemoveRequest>(),
            make<UserAccountCreateRequest>(),
            make<GuestAccountCreateRequest>(),
            make<GuestAccountGetRequest>()};
}

// The base class depends on the wire, so its members are reached through this-> in here. Tests of
// the two named fixtures below can do without it, but typed tests cannot.
template <Wire wire>
class RequestFixture : public test::WithServer<test::Fixture, wire> {
protected:
    /// Starts a request that notes its reports: C for complete, A for abort, E for error.
    void start(const std::shared_ptr<RequestBase>& request) {
        // Clearing here ties the string to the latest start. The handlers append instead of
        // assigning, so a request that reports twice leaves two letters, such as "CC".
        reports.clear();
        request->taskComplete = {this->owner, [this] { reports += 'C'; }};
        request->taskAbort = {this->owner, [this] { reports += 'A'; }};
        // Only a mail request gets a handler for errors, so E can come from no other kind.
        if (const auto mailRequest = std::dynamic_pointer_cast<MailRequest>(request))
            mailRequest->taskError = {this->owner, [this] { reports += 'E'; }};
        request->start();
    }

    // The result is a copy, taken once the retries are over; a test that must act between two
    // attempts calls start() and waits by itself.
    std::string run(const std::shared_ptr<RequestBase>& request) {
        start(request);
        this->awaitRetries();
        return reports;
    }

    test_server::Account& signOnAsTom() { return this->signOnAs({.email = "tom@example.test", .userName = "Tom"}); }

    // A reference to the record that the app itself uses: assigning to it overwrites that record,
    // which is how tests put a saved state back.
    UserAccount& account = Authentication::userAccount();
    std::string reports;
};

using AccountRequestsTest = RequestFixture<Wire::SOCKETS>;
using DamagedRepliesTest = RequestFixture<Wire::DIRECT>;

TEST_F(AccountRequestsTest, AnAccountIsRegisteredActivatedEditedAndRemoved) {
    loadLanguage();
    const QString email = "a+b@x.test";
    // The plus, the space, the ampersand, the equals sign and the letter beyond ASCII are all
    // changed or misread if a form is not encoded properly, so the comparison of fields below
    // would show a slip.
    const QString password = "p+w &=ü123";
    account.setAuthentication(email, password);
    account.userName = "LEGEND";
    // The name contains what looks like a field of a reply, id:7. It must come back as part of the
    // name and not be read as an id.
    account.firstName = "x id:7";
    account.dateOfBirth = QDate(1980, 3, 7).startOfDay();
    run(make<UserAccountCreateRequest>());
    EXPECT_TRUE(account.signedOnAndNotActivated());
    EXPECT_EQ(server.requests().back().fields, (FormFields{{"email", email},
                                                           {"password", password},
                                                           {"user_name", "LEGEND"},
                                                           {"first_name", "x id:7"},
                                                           {"last_name", ""},
                                                           {"date_of_birth", "1980-03-07"},
                                                           {"locale", "en-US"}}));

    // A wrong code still completes. The report alone does not tell whether the account was
    // activated, so the flag is checked as well.
    EXPECT_EQ(run(make<UserAccountActivateRequest>(email, "000000")), "C");
    EXPECT_FALSE(account.activated);
    EXPECT_EQ(run(make<SendActivationCodeRequest>(email)), "C");
    // Index 1 is the second mail, so the code used here is a later one than the first that was
    // sent.
    const QString code = server.data()->mails.at(1).secret;
    run(make<UserAccountActivateRequest>(email, code));
    EXPECT_TRUE(account.signedOn());

    const QDateTime before = account.modified;
    account.lastName = "Zoë";
    // The new address and password are set beside the current ones. The sign-on further down uses
    // them, which succeeds only if the server took them over.
    account.changedEmail = "c@x.test";
    account.changedPassword = "another one";
    run(make<UserAccountUpdateRequest>());
    EXPECT_GT(account.modified, before);

    // Emptying the local record first means that the names and the date checked below can have
    // come only from the server's reply.
    account.reset();
    account.setAuthentication("c@x.test", "another one");
    run(make<UserAccountGetRequest>());
    EXPECT_TRUE(account.signedOn());
    EXPECT_EQ(account.userName + account.firstName + account.lastName, "LEGENDx id:7Zoë");
    EXPECT_EQ(account.dateOfBirth.date(), QDate(1980, 3, 7));

    run(make<UserAccountRemoveRequest>());
    EXPECT_TRUE(account.emptyAuthentication());
    EXPECT_TRUE(server.data()->accounts.empty());
}

TEST_F(AccountRequestsTest, ANewPasswordIsMailedToKnownAddressesOnly) {
    server.data()->addAccount({.email = "tom@example.test"});
    EXPECT_EQ(run(make<SendNewPasswordRequest>("ann@example.test")), "E");
    EXPECT_EQ(run(make<SendNewPasswordRequest>("tom@example.test")), "C");

    // The secret of the first mail works as Tom's password, which also shows that the unknown
    // address before him was sent no mail.
    account.setAuthentication("tom@example.test", server.data()->mails.at(0).secret);
    run(make<UserAccountGetRequest>());
    EXPECT_TRUE(account.signedOn());
}

TEST_F(AccountRequestsTest, ScoresAndStateComeBackAtTheNextSignOn) {
    signOnAsTom();
    for (const auto& [points, slot] : {std::pair(9, 0), {6, 1}, {14, 2}, {5, 2}, {0, 1}})
        account.offlineScore.addAt(points, slot);
    // Traced through the fields below: 11 + 7 + 0 gives a total of 18 and a high score of 11 in 3
    // games. A game of 0 points counts as not won, so 2 are won, the longest streak of luck is 2,
    // and the current one is 0 while bad luck stands at 1.
    for (const int points : {11, 7, 0})
        account.onlineScore.addAt(points);
    account.state = UserAccount::STATE_ACTIVE;
    // A copy, not a second reference: it keeps the scores and the credentials through the reset
    // below.
    const UserAccount played = account;

    run(make<ScoreUpdateRequest>(Score::OFFLINE));
    // The online score goes last because the next check looks at the latest request only.
    EXPECT_EQ(run(make<ScoreUpdateRequest>(Score::ONLINE)), "C");
    EXPECT_EQ(server.requests().back().fields, (FormFields{{"email", "tom@example.test"},
                                                           {"password", "password"},
                                                           {"app", "2"},
                                                           {"total_score", "18"},
                                                           {"high_score", "11"},
                                                           {"total_games", "3"},
                                                           {"won_games", "2"},
                                                           {"total_score2", "18"},
                                                           {"high_score2", "11"},
                                                           {"total_games2", "3"},
                                                           {"won_games2", "2"},
                                                           {"utc_month_and_year", "2026-06-01"},
                                                           {"monthly_total_score", "18"},
                                                           {"monthly_high_score", "11"},
                                                           {"monthly_total_games", "3"},
                                                           {"monthly_won_games", "2"},
                                                           {"current_streak_of_luck", "0"},
                                                           {"longest_streak_of_luck", "2"},
                                                           {"current_streak_of_bad_luck", "1"},
                                                           {"longest_streak_of_bad_luck", "1"}}));
    run(make<UserStateUpdateRequest>());

    account.reset();
    account.setAuthentication(played.email, played.password());
    run(make<UserAccountGetRequest>());
    EXPECT_EQ(account.offlineScore, played.offlineScore);
    EXPECT_EQ(account.onlineScore, played.onlineScore);
    EXPECT_EQ(account.state, UserAccount::STATE_ACTIVE);
}

TEST_F(AccountRequestsTest, ARankingOpensOnTheOwnPageAndTurnsToOthers) {
    auto& me = signOnAsTom();
    server.data()->seedRanking(OFFLINE_APP, 45, &me, 23);
    const auto page = std::make_shared<RankSet>(Score::OFFLINE);
    RankSet::setInstance(page);
    const auto request = make<RankingGetRequest>(Score::OFFLINE, RankingType::OVERALL);

    run(request);
    // With no page asked for, the own one is opened: place 23 of 45 lies on the second page of 20,
    // which starts at place 21 and is full.
    EXPECT_EQ(page->paginator, (server::Paging{0, 20, 21, 23, 45, 20}));
    // Ranks are counted from 0 within the page, so index 2 on a page that starts at 21 is place
    // 23.
    EXPECT_EQ(page->getRankAt(2).userName, "Tom");
    EXPECT_EQ(page->getRankAt(2).score.totalPoints(), 230U);

    // 45 results at 20 a page make 3 pages. The last starts at place 41 and holds the remaining 5,
    // while the own place stays 23.
    page->paginator.requestedPage = page->paginator.lastPage();
    run(request);
    EXPECT_EQ(page->paginator, (server::Paging{3, 20, 41, 23, 45, 5}));
    EXPECT_EQ(page->ranks().back().userName, "Player 45");

    // For a ranking, a refusal completes the request and empties the page, so the ranks of the
    // previous page do not stay on show.
    server.inject(Fault::refuse());
    EXPECT_EQ(run(request), "C");
    EXPECT_TRUE(page->ranks().empty());
}

TEST_F(AccountRequestsTest, ARankingFillsTheSetThatAskedForTheUtcMonth) {
    // The zone is set before the local time below is made, as that time is meant in it: 23:30 on
    // January 31, five hours behind UTC, is 04:30 on February 1, hence the month that the request
    // must name.
    const test::ScopedTimeZone zone("EST5");
    clock.setCurrentDateTime(QDateTime(QDate(2026, 1, 31), QTime(23, 30)));
    signOnAsTom();
    server.data()->seedRanking(ONLINE_APP, 3);
    // Losing one reply forces a second attempt, which is made after the other set has become the
    // current one.
    server.inject(Fault::dropReply(), {}, 1);
    const auto asked = std::make_shared<RankSet>(Score::ONLINE);
    RankSet::setInstance(asked);

    start(make<RankingGetRequest>(Score::ONLINE, RankingType::MONTHLY));
    // The request has to fill the set that was current when it started. Looking up the instance
    // when the reply comes would put online ranks into this offline set.
    RankSet::setInstance(std::make_shared<RankSet>(Score::OFFLINE));
    awaitRetries();
    EXPECT_EQ(server.requests().back().text("utc_month_and_year"), "2026-02-01");
    EXPECT_EQ(asked->ranks().size(), 3U);
    EXPECT_TRUE(RankSet::instance()->ranks().empty());
}

/// Over the sockets, and directly.
template <class WiredFixture>
class ServerLimitsTest : public WiredFixture {};
using Wires = testing::Types<AccountRequestsTest, DamagedRepliesTest>;
TYPED_TEST_SUITE(ServerLimitsTest, Wires);

TYPED_TEST(ServerLimitsTest, TheServerWithinTheProcessKeepsToTheDeadlineAndTheSizeLimit) {
    struct Case {
        Fault fault;
        const char* reports;
        std::size_t attempts;
        std::size_t ranks;
    };
    auto& me = this->signOnAsTom();
    this->server.data()->seedRanking(OFFLINE_APP, 3, &me, 2);
    // The answer holds some 1,500 bytes: at 1 ms each they come in time, at 20 ms they pass the deadline.
    for (const auto& [fault, reports, attempts, ranks] : {Case{Fault::trickle(1ms), "C", 1, 3},
                                                          {Fault::trickle(20ms), "A", 6, 0},
                                                          {Fault::trickle(1s), "A", 6, 0},
                                                          {Fault::endless(), "A", 6, 0}}) {
        SCOPED_TRACE(fault.duration.count());
        this->server.clearFaults();
        this->server.inject(fault);
        // The server's list goes on growing through the cases, so attempts are counted as a
        // difference.
        const auto asked = this->server.requests().size();
        const auto page = std::make_shared<RankSet>(Score::OFFLINE);
        // A new set for each case, so that ranks from an earlier one cannot pass for a result of
        // this one.
        RankSet::setInstance(page);
        this->start(make<RankingGetRequest>(Score::OFFLINE, RankingType::OVERALL));
        // This step has to cover six attempts, the first and five repeats, each lasting up to the
        // deadline, and the waits between them. If those times grow beyond it, the report is still
        // missing here.
        this->clock.advance(2min);
        EXPECT_EQ(this->reports, reports);
        EXPECT_EQ(this->server.requests().size() - asked, attempts);
        EXPECT_EQ(page->ranks().size(), ranks);
    }
}

TEST_F(AccountRequestsTest, AwardsAreReplacedByAReplyAndKeptByARefusal) {
    auto& me = signOnAsTom();
    // The four numbers of the second award are total points, high score, total games and won
    // games; they are read back below as Points{140, 31} and Games{20, 9}.
    me.awards = {{ONLINE_APP, "2026-06-01", 12}, {OFFLINE_APP, "2026-05-01", 2, {140, 31, 20, 9}}};
    EXPECT_EQ(run(make<AwardsGetRequest>()), "C");
    // The refusal counts for one request only, so the last request of this test is answered
    // normally again.
    server.inject(Fault::refuse(), {}, 1);
    EXPECT_EQ(run(make<AwardsGetRequest>()), "A");

    // An assertion that ends the test, because the next line reads index 1 and needs two awards to
    // be there.
    ASSERT_EQ(AwardSet::instance()->source().size(), 2U);
    const Award award = AwardSet::instance()->getAwardAt(1);
    EXPECT_EQ(std::tuple(award.offlineGames(), award.utcMonthAndYear.date(), award.pos, award.points, award.games),
              std::tuple(true, QDate(2026, 5, 1), 2U, Points{140, 31}, Games{20, 9}));

    // A reply without awards is still a reply and empties the set, unlike the refusal above, which
    // left both awards in place.
    me.awards.clear();
    run(make<AwardsGetRequest>());
    EXPECT_TRUE(AwardSet::instance()->source().empty());
}

TEST_F(AccountRequestsTest, ARefusedScoreAbortsAtOnceAndOtherRefusalsComplete) {
    signOnAsTom();
    // Taken before any refusal, so that the comparison at the end shows that none of the completed
    // requests touched the record.
    const QDateTime modified = account.modified;
    server.inject(Fault::refuse());

    EXPECT_EQ(run(make<ScoreUpdateRequest>(Score::OFFLINE)), "A");
    // The fault stays in force, so a second attempt would be refused as well and still end in "A".
    // Only the count shows that there was none.
    EXPECT_EQ(server.requests(UserAccountConnection::ROUTE_UPDATE_SCORE).size(), 1U);
    EXPECT_EQ(run(make<UserStateUpdateRequest>()), "C");
    EXPECT_EQ(run(make<UserAccountUpdateRequest>()), "C");
    EXPECT_EQ(run(make<UserAccountRemoveRequest>()), "C");
    EXPECT_EQ(account.modified, modified);
    EXPECT_TRUE(account.signedOn());
}

TEST_F(AccountRequestsTest, AProxysPageIsNoReply) {
    signOnAsTom();
    // Makes a wrongly accepted page visible: reading it as a success could activate, replace or
    // empty the account, and the check in the loop would fail.
    account.activated = false;
    // The page has a line id:9, like a field of a reply, but lacks the BEGIN and END that enclose
    // the replies in the last test here. It must not be taken for a record.
    server.inject(Fault::answer("<html>id:9\nPlease log in to this network</html>"));

    // Only what may arrive twice is sent again: the reads, and the uploads of absolute values. Sign-on tries once.
    const std::size_t attempts[] = {1, 1, 6, 6, 6, 6, 1, 1, 1, 1, 1};
    for (std::size_t index = 0; const auto& request : requestsOfAnAccount()) {
        const auto before = server.requests().size();
        EXPECT_EQ(run(request), "A");
        EXPECT_EQ(server.requests().size() - before, attempts[index++]);
        EXPECT_TRUE(account.signedOnAndNotActivated());
    }
}

TEST_F(AccountRequestsTest, ARetrySendsTheCurrentValuesButNeverForAnotherAccount) {
    const auto& tom = signOnAsTom();
    // An unavailable server lets even an update be sent again. An unreadable answer does not, as
    // AProxysPageIsNoReply shows, since the change may already have been made.
    server.inject(Fault::unavailable(), {}, 1);
    start(make<UserAccountUpdateRequest>());
    awaitReplies();
    // The name changes between the failed attempt and the next, so the server gets it only if the
    // fields are gathered anew for each attempt.
    account.firstName = "Thomas";
    awaitRetries();
    EXPECT_EQ(tom.firstName, "Thomas");

    server.inject(Fault::unavailable(), {}, 1);
    start(make<UserAccountRemoveRequest>());
    awaitReplies();
    // The removal now waits for its retry while another account is signed on. Sent with the
    // current values, it would remove the guest.
    signOnAsGuest();
    awaitRetries();
    EXPECT_EQ(reports, "A");
    // Tom's account and the guest's: the removal reached neither.
    EXPECT_EQ(server.data()->accounts.size(), 2U);
    EXPECT_TRUE(account.signedOnAsGuest());
}

TEST_F(AccountRequestsTest, WhatAScreenWaitsForAbortsOnceTheAccountHasChanged) {
    const std::vector<std::shared_ptr<RequestBase>> awaited{
        make<AwardsGetRequest>(),         make<RankingGetRequest>(Score::OFFLINE, RankingType::OVERALL),
        make<UserStateUpdateRequest>(),   make<UserAccountCreateRequest>(),
        make<UserAccountUpdateRequest>(), make<UserAccountActivateRequest>("tom@example.test", "123456"),
        make<UserAccountRemoveRequest>()};
    for (const auto& request : awaited) {
        // The account is reset once before the request has gone out and once after. Advancing the
        // clock by nothing runs what is already due, which is the sending.
        for (const bool sent : {false, true}) {
            // Needed in each round, as the reset at the end of the one before has emptied the
            // credentials.
            account.setAuthentication("tom@example.test", "password");
            start(request);
            if (sent)
                clock.advance(0ms);
            account.reset();
            awaitRetries();
            EXPECT_EQ(reports, "A");
        }
    }
}

TEST_F(AccountRequestsTest, StartingAgainForAnotherAccountDropsTheEarlierReply) {
    server.data()->addAccount({.email = "ann@example.test", .userName = "Ann"});
    signOnAsTom();
    const auto request = make<UserAccountGetRequest>();
    // Only the first reply is held back, so the second start of the same request overtakes it.
    server.inject(Fault::delay(500ms), {}, 1);
    start(request);
    awaitReplies();

    account.setAuthentication("ann@example.test", "password");
    // A second C, or Tom's name below, would mean that the reply to the first start was still
    // accepted.
    EXPECT_EQ(run(request), "C");
    EXPECT_EQ(account.userName, "Ann");
}

TEST_F(DamagedRepliesTest, EveryRouteReportsExactlyOnce) {
    auto& me = signOnAsTom();
    server.data()->seedRanking(OFFLINE_APP, 3, &me, 2);
    const UserAccount signedOn = account;
    const test_server::Form form{
        {{"email", me.email}, {"password", me.password}, {"app", "20000"}, {"results_per_page", "3"}}};
    // Real replies serve as material for the damage. They are taken from the server directly,
    // without a request of the app, so the account stays as it is.
    QStringList replies;
    for (const char* route : {"get", "getRanking", "getAwards", "updateState"})
        replies.append(server.serve(QString("/userAccounts/") + route, form).text);
    auto requests = requestsOfAnAccount();
    requests.push_back(make<SendActivationCodeRequest>(me.email));
    requests.push_back(make<SendNewPasswordRequest>(me.email));

    // A fixed seed gives the same random numbers in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        // The rounds take the four replies in turn, 100 times each; round 5, for instance, damages
        // the ranking. Each result goes to all requests, including those that expect another kind
        // of reply.
        const QString reply = test::mutated(replies.at(round % replies.size()), random);
        server.clearFaults();
        server.inject(Fault::answer(reply));
        for (const auto& request : requests) {
            // The request before may have signed off or changed the account, so each one starts
            // from the same record.
            account = signedOn;
            // One letter of any kind will do, since damage may leave a reply readable. An empty
            // string would be a caller left waiting, and two letters a caller told twice.
            ASSERT_EQ(run(request).size(), 1U) << reply.toStdString();
        }
        // There is no set until a reply with awards has been accepted. Whatever was accepted from
        // a damaged reply must still yield a text to show.
        const auto awards = AwardSet::instance() ? AwardSet::instance()->source() : std::vector<Award>{};
        for (const Award& award : awards)
            EXPECT_FALSE((award.positioning() + award.stateOfCompletion()).isEmpty());
    }
}

/// What the records of the app hold, to compare one run with another.
std::string recordsOf(const UserAccount& account) {
    QStringList text{QString::number(account.id),
                     QString::number(account.activated),
                     account.email,
                     account.password(),
                     account.userName,
                     account.firstName,
                     account.lastName,
                     account.modified.toString(Qt::ISODate)};
    for (const Score* score : {&account.onlineScore, &account.offlineScore})
        text += QString::number(score->totalPoints()) + "/" + QString::number(score->totalGames());
    if (const auto ranking = RankSet::instance()) {
        text += QString::number(ranking->paginator.totalResults);
        for (const Rank& rank : ranking->ranks())
            text += rank.userName;
    }
    // A set without awards adds "awards 0" and a missing set adds nothing, so the two differ in a
    // comparison.
    if (const auto awards = AwardSet::instance())
        text += "awards " + QString::number(awards->source().size());
    return text.join(u' ').toStdString();
}

TEST_F(DamagedRepliesTest, EachKindOfDamageEndsTheRouteAsALostReplyDoesWithoutSendingAChangeAgain) {
    auto& me = signOnAsTom();
    me.awards = {{ONLINE_APP, "2026-06-01", 12}};
    // Gives the records some points and a game, so that a score wrongly set to zero by a damaged
    // reply shows up.
    account.offlineScore.addAt(20, 0);
    run(make<ScoreUpdateRequest>(Score::OFFLINE));
    server.data()->seedRanking(OFFLINE_APP, 3, &me, 2);
    const UserAccount signedOn = account;
    const test_server::Form form{
        {{"email", me.email}, {"password", me.password}, {"app", "20000"}, {"results_per_page", "3"}}};
    const auto replyOf = [&](const char* route) { return server.serve(QString("/userAccounts/") + route, form).text; };
    const QString record = replyOf("get");
    const QString modified = replyOf("updateState");
    const QString ranking = replyOf("getRanking");
    const QString awards = replyOf("getAwards");
    const QString id = "BEGIN\nid:5\nEND";
    const QString nothing = "BEGIN\nEND";

    struct Route {
        std::function<void()> start;
        QString reply;
        /// Whether it may arrive twice, and is sent again.
        bool repeatable;
    };
    // The function holds the request by shared pointer, which keeps it alive and lets the same one
    // be started for each kind of damage.
    const auto starting = [this](auto request) { return std::function<void()>([this, request] { start(request); }); };
    // This route goes through Authentication and not through start(), so it brings its own
    // handlers, and nothing here clears the reports.
    const auto signingOnAsGuest = [this] {
        Authentication::signOnAsGuest(
            {.complete = {owner, [this] { reports += 'C'; }}, .abort = {owner, [this] { reports += 'A'; }}});
    };
    const Route routes[] = {
        {starting(make<UserAccountGetRequest>()), record, true},
        {signingOnAsGuest, record, true},
        {starting(make<GuestAccountCreateRequest>()), record, false},
        {starting(make<UserAccountCreateRequest>()), id, false},
        {starting(make<UserAccountUpdateRequest>()), modified, false},
        {starting(make<UserAccountActivateRequest>(me.email, "123456")), modified, false},
        {starting(make<SendActivationCodeRequest>(me.email)), nothing, false},
        {starting(make<UserAccountRemoveRequest>()), nothing, false},
        {starting(make<UserStateUpdateRequest>()), modified, true},
        {starting(make<ScoreUpdateRequest>(Score::OFFLINE)), modified, true},
        {starting(make<RankingGetRequest>(Score::OFFLINE, RankingType::OVERALL)), ranking, true},
        {starting(make<AwardsGetRequest>()), awards, true},
    };

    for (const auto& [begin, reply, repeatable] : routes) {
        // Puts account, ranking and awards back to the same state before each run, so that a
        // difference in the records can come only from the reply. The reports are cleared here for
        // the guest's sign-on, which does not do so.
        const auto runWith = [&](const Fault& fault) {
            server.clearFaults();
            server.inject(fault);
            account = signedOn;
            RankSet::setInstance(std::make_shared<RankSet>(Score::OFFLINE));
            AwardSet::setInstance(nullptr);
            reports.clear();
            const auto before = server.requests().size();
            begin();
            awaitRetries();
            return std::tuple(reports, server.requests().size() - before, recordsOf(account));
        };
        // The yardstick for this route: its reports, attempts and records when no attempt gets an
        // answer.
        const auto [lostReports, lostAttempts, lostRecords] = runWith(Fault::unavailable());
        for (const auto& [kind, damaged] : test::damagedForms(reply)) {
            SCOPED_TRACE(reply.toStdString() + "\n" + kind);
            const auto [damagedReports, attempts, records] = runWith(Fault::answer(damaged));
            EXPECT_EQ(damagedReports, lostReports);
            // A change that got a damaged answer may have been carried out, so it is sent once.
            // The yardstick cannot serve there, as an unavailable server lets changes be repeated.
            EXPECT_EQ(attempts, repeatable ? lostAttempts : 1U);
            // Equal records mean that nothing read from the damaged reply before the damage was
            // noticed has stayed behind.
            EXPECT_EQ(records, lostRecords);
        }
        // The undamaged reply has to complete. Otherwise a reply that does not fit its route would
        // let all the checks above pass without testing the damage.
        EXPECT_EQ(std::get<0>(runWith(Fault::answer(reply))), "C") << reply.toStdString();
    }
}

} // namespace
} // namespace fennick::accounts
