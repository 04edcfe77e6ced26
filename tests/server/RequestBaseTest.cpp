#include "server/RequestBase.h"

#include "foundation/settings/SettingsKeys.h"
#include "support/Fixture.h"
#include "support/Quit.h"
#include "test-server/EmbeddedServer.h"

#include <gmock/gmock.h>

namespace fennick::server {
namespace {

using test_server::Fault;

constexpr auto EMPTY_FRAME = "BEGIN\nEND";

constexpr auto PROBE = "/probe";
constexpr auto CHECK = "/check";

/// Reads an id, if the reply has any line.
struct ProbeConnection : GameServerConnection {
    void submitProbe(int& decoded, int& committed) {
        submitRequest(PROBE, {}, [&decoded, &committed](ResponseReader& reader) -> Commit {
            ++decoded;
            if (reader.isError())
                return ending(Outcome::RESPONSE_ERROR);
            if (!reader.isEmpty())
                reader.getUnsigned("id");
            return [&committed] {
                ++committed;
                return Outcome::RESPONSE_COMPLETE;
            };
        });
    }

    /// Finds the probe when the reply has an id above 0.
    void submitCheck(std::uint32_t& found) {
        submitRequest(CHECK, {}, [&found](ResponseReader& reader) -> Commit {
            if (reader.isError())
                return ending(Outcome::RESPONSE_ERROR);
            return [&found, id = reader.isEmpty() ? 0 : reader.getUnsigned("id")] {
                found = id;
                return Outcome::RESPONSE_COMPLETE;
            };
        });
    }
};

struct ProbeRequest : RequestBaseIncludingErrorResponse {
    void submit() override {
        if (unsendable > 0) {
            --unsendable;
            return attemptNotSent();
        }
        newConnection<ProbeConnection>().submitProbe(decoded, committed);
    }
    [[nodiscard]] bool beforeSending() override {
        if (heldBack == 0)
            return true;
        --heldBack;
        return false;
    }
    [[nodiscard]] OnDamage onDamage() const override { return damage; }

    void onResponseComplete() override {
        taskComplete();
        if (polls)
            restart();
    }

    [[nodiscard]] bool checksArrival() const override { return checks; }
    void submitArrivalCheck() override {
        ++checksMade;
        newConnection<ProbeConnection>().submitCheck(found);
    }
    [[nodiscard]] bool arrived() const override { return found > 0; }
    [[nodiscard]] bool arrivalRuledOut() const override { return rulesOut; }
    [[nodiscard]] bool checkReadsOn() const override { return checksMade < checkLength; }
    [[nodiscard]] bool notFoundMeansNotArrived() const override { return absenceShown; }

    bool polls = false;
    bool checks = false;
    /// Whether a check that does not find the probe shows that it has not arrived.
    bool absenceShown = true;
    std::uint32_t found = 0;
    /// Whether a check that does not find the probe shows that it can no longer take effect.
    bool rulesOut = false;
    /// How many attempts the check reads on for.
    int checkLength = 1;
    int checksMade = 0;
    OnDamage damage = OnDamage::RETRY;
    /// How many of the next attempts cannot leave the device, found at submit() or at the last word before sending.
    int unsendable = 0;
    int heldBack = 0;
    int decoded = 0;
    int committed = 0;
};

class RequestBaseTest : public test::Fixture {
protected:
    /// Writes a letter for each report: Complete, Abort, Error.
    std::shared_ptr<ProbeRequest> reportingRequest() {
        const auto made = make<ProbeRequest>();
        made->taskComplete = {owner, [this] { reports += 'C'; }};
        made->taskAbort = {owner, [this] { reports += 'A'; }};
        made->taskError = {owner, [this] { reports += 'E'; }};
        return made;
    }

    void failThenAnswer(int failures) {
        server.clearFaults();
        server.inject(Fault::unavailable(), {}, failures);
        server.inject(Fault::answer(EMPTY_FRAME));
    }

    std::size_t attempts() const { return server.requests().size(); }

    /// Runs a fresh request with an arrival check, which knows of no earlier attempt, until it has reported.
    void expectFreshCheckedRun(const std::string& expected, std::size_t probes, std::size_t checks,
                               const std::function<void(ProbeRequest&)>& setUp = {}) {
        request = reportingRequest();
        request->checks = true;
        if (setUp)
            setUp(*request);
        reports.clear();
        const auto probesBefore = server.requests(PROBE).size();
        const auto checksBefore = server.requests(CHECK).size();

        request->start();
        clock.advance(1min);
        EXPECT_EQ(reports, expected);
        EXPECT_EQ(server.requests(PROBE).size() - probesBefore, probes);
        EXPECT_EQ(server.requests(CHECK).size() - checksBefore, checks);
    }

    /// How the probe and its check are answered (as answerAs() spells it), and what a fresh checked run then does.
    struct CheckedCase {
        const char* probe;
        const char* check;
        const char* reports;
        std::size_t probes;
        std::size_t checks;
    };
    void expectCheckedRuns(std::initializer_list<CheckedCase> cases,
                           const std::function<void(ProbeRequest&)>& setUp = {});

    test_server::EmbeddedServer server{test_server::Wire::SOCKETS};
    std::string reports;
    std::shared_ptr<ProbeRequest> request = reportingRequest();
};

TEST_F(RequestBaseTest, TriesSixTimesHalfASecondApartAndAbortsOnce) {
    request->start();
    EXPECT_EQ(attempts(), 0U);
    clock.advance(5 * (server.latency + 500ms) - 1ms);
    EXPECT_EQ(attempts(), 5U);
    EXPECT_EQ(reports, "");

    clock.advance(1min);
    EXPECT_EQ(attempts(), 6U);
    EXPECT_EQ(reports, "A");
    EXPECT_EQ(request->decoded, 0);
}

// A way out retries until a moment on the clock, however many attempts that takes, and begins none after it: a minute
// while the app stays open.
TEST_F(RequestBaseTest, ARunWithABoundRetriesUntilItsMomentInPlaceOfACount) {
    const struct {
        const char* name;
        /// How many attempts find the server unavailable before one is answered.
        int failures;
        const char* reports;
    } cases[]{
        {"answered after ten lost attempts", 10, "C"},
        {"answered after fifty seconds", static_cast<int>(50s / (server.latency + RequestBase::DEFAULT_DELAY)), "C"},
        {"never answered", 1000, "A"},
    };
    for (const auto& [name, failures, expected] : cases) {
        SCOPED_TRACE(name);
        failThenAnswer(failures);
        reports.clear();
        const std::size_t before = attempts();
        request = reportingRequest();
        request->retryUntil = RequestBase::leavingBound();
        request->start();
        clock.advance(RequestBase::LEAVING_PATIENCE - 1ms);
        const std::size_t made = attempts() - before;
        clock.advance(1min);
        EXPECT_EQ(reports, expected);
        EXPECT_EQ(attempts() - before, made) << "an attempt begun after the bound";
        EXPECT_GT(made, 1 + RequestBase::DEFAULT_MAX_RETRIES);
        if (failures > 100) {
            EXPECT_EQ(made, static_cast<std::size_t>(RequestBase::LEAVING_PATIENCE /
                                                     (server.latency + RequestBase::DEFAULT_DELAY)) +
                                1)
                << "one attempt each half second, until the bound";
        }
    }
}

// Once the app quits, a way out gives up when the quit stops waiting, whether it was left at the quit or a while
// before, so that what follows on it still runs.
TEST_F(RequestBaseTest, AtTheQuitARunWithABoundGivesUpAsTheQuitStopsWaiting) {
    failThenAnswer(100'000);
    const auto leave = [this] {
        const auto made = reportingRequest();
        made->retryUntil = RequestBase::leavingBound();
        made->start();
        made->holdTheQuit();
        return made;
    };
    const auto leftBefore = leave();
    clock.advance(30s);
    const auto leftAtTheQuit = leave();

    const std::size_t before = attempts();
    const Milliseconds took = test::finishRunsHoldingTheQuit(clock);
    EXPECT_EQ(reports, "AA");
    EXPECT_LT(took, RequestBase::QUIT_PATIENCE);
    EXPECT_GE(took + server.latency + RequestBase::DEFAULT_DELAY, RequestBase::QUIT_PATIENCE);
    clock.advance(1min);
    const auto eachOfThem = RequestBase::QUIT_PATIENCE / (server.latency + RequestBase::DEFAULT_DELAY) + 1;
    EXPECT_LE(attempts() - before, static_cast<std::size_t>(2 * eachOfThem)) << "an attempt begun after the quit";
}

TEST_F(RequestBaseTest, RetriesALostOrLateReplyButNotARefusal) {
    server.inject(Fault::dropReply(), {}, 1);
    server.inject(Fault::delay(1s), {}, 1);
    server.inject(Fault::refuse());
    request->start();
    clock.advance(1min);
    EXPECT_EQ(attempts(), 3U);
    EXPECT_EQ(reports, "E");
}

TEST_F(RequestBaseTest, ADamagedReplyIsRetriedOnlyWhereTheRequestMayArriveTwice) {
    using enum RequestBase::OnDamage;
    struct Case {
        RequestBase::OnDamage damage;
        std::uint32_t maxRetries;
        std::size_t attempts;
        const char* reports;
    };
    for (const QString damaged : {"", "BEGIN\nid:7\n", "BEGIN\nid:seven\nEND", "BEGIN\nname:7\nEND", "<html>"}) {
        for (const auto& [damage, maxRetries, expectedAttempts, expected] :
             {Case{RETRY, 5, 2, "C"}, {RETRY, 0, 1, "A"}, {GIVE_UP, 5, 1, "A"}, {DELIVERED, 5, 1, "C"}}) {
            server.clearFaults();
            server.inject(Fault::answer(damaged), {}, 1);
            server.inject(Fault::answer("BEGIN\nid:7\nEND"));
            reports.clear();
            request->committed = 0;
            request->damage = damage;
            request->maxRetries = maxRetries;
            const auto before = attempts();

            request->start();
            clock.advance(1min);
            EXPECT_EQ(attempts() - before, expectedAttempts) << damaged.toStdString();
            EXPECT_EQ(reports, expected) << damaged.toStdString();
            EXPECT_EQ(request->committed, static_cast<int>(expectedAttempts) - 1) << damaged.toStdString();
        }
    }
}

/// Answers a route as the letters say, one after the other, and then as the last one says: Lost, Damaged, Whole (with
/// an id), Empty, Refused.
void answerAs(test_server::GameServer& server, const QString& route, const std::string& letters) {
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const char letter = letters[index];
        const Fault fault = letter == 'L'   ? Fault::unavailable()
                            : letter == 'D' ? Fault::answer("BEGIN\nid:7\n")
                            : letter == 'W' ? Fault::answer("BEGIN\nid:7\nEND")
                            : letter == 'E' ? Fault::answer(EMPTY_FRAME)
                                            : Fault::refuse();
        server.inject(fault, route, index + 1 == letters.size() ? test_server::GameServer::ALWAYS : 1);
    }
}

void RequestBaseTest::expectCheckedRuns(std::initializer_list<CheckedCase> cases,
                                        const std::function<void(ProbeRequest&)>& setUp) {
    for (const auto& [probe, check, expected, probes, checks] : cases) {
        SCOPED_TRACE(std::string(probe) + " " + check);
        server.clearFaults();
        answerAs(server, PROBE, probe);
        answerAs(server, CHECK, check);
        expectFreshCheckedRun(expected, probes, checks, setUp);
    }
}

TEST_F(RequestBaseTest, AnAttemptWithoutAWholeAnswerIsCheckedBeforeItIsSentAgain) {
    expectCheckedRuns({
        {"W", "W", "C", 1, 0},
        {"R", "W", "E", 1, 0},
        // Found: done without sending it again, whatever the probe would answer now.
        {"LR", "W", "C", 1, 1},
        // Damaged, so it may have arrived as well.
        {"DR", "W", "C", 1, 1},
        // Not found, or the check refused: sent again at once.
        {"LW", "E", "C", 2, 1},
        {"LW", "R", "C", 2, 1},
        // The check without an answer is made again.
        {"LR", "LDW", "C", 1, 3},
        // Each retry is a check, and the request again where that finds nothing.
        {"L", "E", "A", 6, 5},
        {"L", "L", "A", 1, 5},
    });
}

TEST_F(RequestBaseTest, ACheckThatReadsOnGoesOnAtOnceWithoutUsingARetry) {
    expectCheckedRuns(
        {
            {"LW", "EEW", "C", 1, 3},
            // Read to its end without finding it: sent again.
            {"LW", "EEEW", "C", 2, 3},
            // A check without an answer on the way is made again, as a retry.
            {"LW", "ELW", "C", 1, 3},
        },
        [](auto& fresh) {
            fresh.checkLength = 3;
            fresh.maxRetries = 2;
        });
}

TEST_F(RequestBaseTest, ACheckThatRulesTheRequestOutEndsItAsARefusalAndTheNextRunSendsIt) {
    request->checks = true;
    request->rulesOut = true;
    answerAs(server, PROBE, "LW");
    answerAs(server, CHECK, "W");
    request->start();
    clock.advance(1min);
    // Found, so not ruled out.
    EXPECT_EQ(reports, "C");

    server.clearFaults();
    answerAs(server, PROBE, "LW");
    answerAs(server, CHECK, "E");
    request->start();
    clock.advance(1min);
    EXPECT_EQ(reports, "CE");
    EXPECT_EQ(server.requests(PROBE).size(), 2U);
    EXPECT_EQ(server.requests(CHECK).size(), 2U);

    request->start();
    clock.advance(1min);
    EXPECT_EQ(reports, "CEC");
    EXPECT_EQ(server.requests(PROBE).size(), 3U);
    EXPECT_EQ(server.requests(CHECK).size(), 2U);
}

TEST_F(RequestBaseTest, TheCheckWaitsAsARetryAndTheRequestAgainFollowsAtOnce) {
    request->checks = true;
    answerAs(server, PROBE, "LW");
    answerAs(server, CHECK, "E");
    request->start();
    clock.advance(server.latency + 499ms);
    EXPECT_EQ(server.requests(CHECK).size(), 0U);
    clock.advance(1ms);
    EXPECT_EQ(server.requests(CHECK).size(), 1U);
    clock.advance(server.latency);
    EXPECT_EQ(server.requests(PROBE).size(), 2U);
    EXPECT_EQ(reports, "");
    clock.advance(server.latency);
    EXPECT_EQ(reports, "C");
}

TEST_F(RequestBaseTest, AfterARunThatLeftItUnknownTheNextRunChecksFirst) {
    request->checks = true;
    request->maxRetries = 1;
    answerAs(server, PROBE, "L");
    answerAs(server, CHECK, "L");
    request->start();
    clock.advance(1min);
    EXPECT_EQ(reports, "A");
    EXPECT_EQ(server.requests(PROBE).size(), 1U);

    // As "Repeat" does: it is there.
    server.clearFaults();
    answerAs(server, PROBE, "R");
    answerAs(server, CHECK, "W");
    request->start();
    clock.advance(1min);
    EXPECT_EQ(reports, "AC");
    EXPECT_EQ(server.requests(PROBE).size(), 1U);
    EXPECT_EQ(server.requests(CHECK).size(), 2U);

    // Known to have arrived, so the next run sends it.
    server.clearFaults();
    answerAs(server, PROBE, "W");
    request->start();
    clock.advance(1min);
    EXPECT_EQ(reports, "ACC");
    EXPECT_EQ(server.requests(PROBE).size(), 2U);
    EXPECT_EQ(server.requests(CHECK).size(), 2U);
}

TEST_F(RequestBaseTest, ACheckThatCannotRuleTheRequestOutLetsEachRunSendItOnce) {
    expectCheckedRuns(
        {
            {"LR", "W", "C", 1, 1},
            // Nothing found after its own attempt: the run ends not knowing.
            {"LW", "E", "A", 1, 1},
            {"LW", "R", "A", 1, 1},
            {"L", "LLE", "A", 1, 3},
        },
        [](auto& fresh) { fresh.absenceShown = false; });

    // The next run looks first, and sends it when it finds nothing.
    server.clearFaults();
    answerAs(server, PROBE, "W");
    answerAs(server, CHECK, "E");
    reports.clear();
    const auto before = std::pair(server.requests(PROBE).size(), server.requests(CHECK).size());
    request->start();
    clock.advance(1min);
    EXPECT_EQ(reports, "C");
    EXPECT_EQ(std::pair(server.requests(PROBE).size(), server.requests(CHECK).size()),
              std::pair(before.first + 1, before.second + 1));
}

// Nothing reaches the server, and the attempts follow each other only as retries do, whatever the request checks.
TEST_F(RequestBaseTest, AnAttemptThatCannotLeaveTheDeviceIsRetriedLikeOneWithoutAnAnswer) {
    failThenAnswer(0);
    for (const bool atTheLastWord : {false, true}) {
        for (const bool checks : {false, true}) {
            SCOPED_TRACE(checks ? "checked" : "unchecked");
            SCOPED_TRACE(atTheLastWord ? "held back at the last word" : "found at submit");
            const std::size_t before = attempts();
            request = reportingRequest();
            int ProbeRequest::*const ways = atTheLastWord ? &ProbeRequest::heldBack : &ProbeRequest::unsendable;
            (*request).*ways = 2;
            request->checks = checks;
            reports.clear();
            request->start();
            clock.advance(999ms);
            EXPECT_EQ(attempts(), before);
            clock.advance(1min);
            EXPECT_EQ(reports, "C");
            EXPECT_EQ(attempts(), before + 1) << "what was never sent is not looked for";

            reports.clear();
            (*request).*ways = 6;
            request->start();
            // One held back at the last word has gone as far as the connection, and fails as late as a reply would
            // come.
            clock.advance(5 * 500ms + 499ms + (atTheLastWord ? 6 * server.latency : 0ms));
            EXPECT_EQ(reports, "");
            clock.advance(1ms);
            EXPECT_EQ(reports, "A");
            EXPECT_EQ(attempts(), before + 1);
        }
    }
}

TEST_F(RequestBaseTest, WithoutABaseUrlItAbortsOnTheNextTurn) {
    foundation::Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, "");
    processWide<platform::ServiceSlot<platform::HttpTransport>>().implementation.reset();
    if (!foundation::SettingsKeys::gameServerUrl().isEmpty())
        GTEST_SKIP() << "This build is configured with a server.";
    request->maxRetries = 0;
    request->start();
    EXPECT_EQ(reports, "");
    clock.advance(0ms);
    EXPECT_EQ(reports, "A");
}

TEST_F(RequestBaseTest, StartLeavesAWaitAloneAndKeepsTheLastDelay) {
    failThenAnswer(1);
    request->delayBeforeStart = 100ms;
    request->start();
    clock.advance(60ms);
    request->start();
    clock.advance(40ms);
    EXPECT_EQ(attempts(), 1U);
    clock.advance(1s);
    EXPECT_EQ(reports, "C");

    request->start();
    clock.advance(499ms);
    EXPECT_TRUE(request->running());
    clock.advance(1ms);
    EXPECT_FALSE(request->running());
    EXPECT_EQ(attempts(), 3U);
}

TEST_F(RequestBaseTest, EachCycleOfAPollHasAllItsRetries) {
    for (int cycle = 0; cycle < 2; ++cycle) {
        server.inject(Fault::unavailable(), {}, 5);
        server.inject(Fault::answer(EMPTY_FRAME), {}, 1);
    }
    request->polls = true;
    request->delayBeforeStart = 2s;
    request->start();
    clock.advance(1min);
    EXPECT_EQ(reports, "CCA");
    EXPECT_EQ(attempts(), 18U);
}

TEST_F(RequestBaseTest, StopLetsTheAttemptInFlightReportButCancelDoesNot) {
    struct Case {
        void (RequestBase::*end)();
        bool inFlight;
        int failures;
        const char* reports;
    };
    request->polls = true;
    request->delayBeforeRetry = 0ms;
    for (const auto& [end, inFlight, failures, expected] : {Case{&RequestBase::stop, false, 0, ""},
                                                            {&RequestBase::stop, true, 0, "C"},
                                                            {&RequestBase::stop, true, 1, ""},
                                                            {&RequestBase::cancel, true, 0, ""}}) {
        failThenAnswer(failures);
        reports.clear();
        request->decoded = 0;
        const auto before = attempts();

        request->start();
        if (inFlight)
            clock.advance(0ms);
        (*request.*end)();
        clock.advance(1min);

        EXPECT_EQ(reports, expected);
        EXPECT_EQ(request->decoded, std::ssize(reports));
        EXPECT_EQ(attempts() - before, inFlight ? 1U : 0U);
        EXPECT_EQ(request.use_count(), 1);
    }
}

TEST_F(RequestBaseTest, LivesUntilItsLastAttemptHasReported) {
    failThenAnswer(0);
    request->start();
    clock.advance(1ms);
    request->start();
    const std::weak_ptr<ProbeRequest> observer = std::exchange(request, nullptr);

    clock.advance(1s);
    EXPECT_EQ(reports, "CC");
    EXPECT_TRUE(observer.expired());
}

TEST_F(RequestBaseTest, TheQuitWaitsForTheRunsThatHoldItUntilTheyEndOrItsPatienceIsOver) {
    struct Case {
        const char* name;
        bool held;
        /// How many attempts find the server unavailable before one is answered.
        int failures;
        const char* reports;
        bool patienceUsedUp;
    };
    const Case cases[]{
        {"not held", false, 0, "", false},
        {"held, answered after two lost attempts", true, 2, "C", false},
        {"held, unanswered for longer than the quit waits", true, 200, "", true},
    };
    for (const auto& [name, held, failures, expected, patienceUsedUp] : cases) {
        SCOPED_TRACE(name);
        failThenAnswer(failures);
        reports.clear();
        request = reportingRequest();
        request->maxRetries = failures;
        request->start();
        if (held)
            request->holdTheQuit();

        const Milliseconds took = test::finishRunsHoldingTheQuit(clock);
        EXPECT_EQ(reports, expected);
        EXPECT_EQ(request->running() || request->inFlight(), patienceUsedUp || !held);
        EXPECT_EQ(took == RequestBase::QUIT_PATIENCE, patienceUsedUp) << took.count() << " ms";
        EXPECT_LE(took, RequestBase::QUIT_PATIENCE);
        request->cancel();
    }
}

/// Loses every probe and answers every check with an empty frame, noting how long each attempt may stay silent.
struct SilenceTransport final : platform::HttpTransport {
    std::shared_ptr<Object> post(const platform::HttpRequest& request, Task<const platform::HttpReply&> done) override {
        const bool check = request.url.endsWith(CHECK);
        attempts.emplace_back(check ? CHECK : PROBE, request.idleTimeout);
        auto exchange = make<Lifetime>();
        callLater({exchange,
                   [done = std::move(done), check] { done(check ? platform::HttpReply(EMPTY_FRAME) : std::nullopt); }});
        return exchange;
    }

    std::vector<std::pair<QString, Milliseconds>> attempts;
};

TEST_F(RequestBaseTest, AnAttemptOfACheckedRequestWaitsForItsAnswerUntilTheDeadlineAndAllElseOnlyASecond) {
    const Milliseconds SHORT = platform::HttpRequest{}.idleTimeout;
    const Milliseconds DEADLINE = platform::HttpRequest{}.deadline;
    ASSERT_LT(SHORT, DEADLINE);
    for (const bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        auto& transport = replaceService<platform::HttpTransport, SilenceTransport>();
        request = reportingRequest();
        request->checks = checked;
        request->maxRetries = 1;
        request->start();
        clock.advance(1min);
        using Attempt = std::pair<QString, Milliseconds>;
        const std::vector<Attempt> expected =
            checked ? std::vector<Attempt>{{PROBE, DEADLINE}, {CHECK, SHORT}, {PROBE, DEADLINE}}
                    : std::vector<Attempt>{{PROBE, SHORT}, {PROBE, SHORT}};
        EXPECT_EQ(transport.attempts, expected);
    }
}

/// Answers every request with an empty frame, and notes its URL.
struct RecordingTransport final : platform::HttpTransport {
    std::shared_ptr<Object> post(const platform::HttpRequest& request, Task<const platform::HttpReply&> done) override {
        urls.append(request.url);
        auto exchange = make<Lifetime>();
        callLater({exchange, [done = std::move(done)] { done(QString("BEGIN\nEND\n")); }});
        return exchange;
    }

    QStringList urls;
};

class ServerAddressTest : public test::Fixture {
protected:
    ServerAddressTest() {
        loadSettings();
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            processWide<QStringList>().append(message);
        });
        request->maxRetries = 0;
        request->taskComplete = {owner, [this] { reports += 'C'; }};
        request->taskAbort = {owner, [this] { reports += 'A'; }};
    }
    ~ServerAddressTest() override { qInstallMessageHandler(nullptr); }

    /// What the request reported and what the log says, after two attempts.
    void attemptTwiceWith(const QString& baseUrl) {
        foundation::Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, baseUrl);
        reports.clear();
        transport.urls.clear();
        log().clear();
        for (int attempt = 0; attempt < 2; ++attempt) {
            request->start();
            clock.advance(0ms);
            clock.advance(0ms);
        }
    }

    static QStringList& log() { return processWide<QStringList>(); }

    RecordingTransport& transport = replaceService<platform::HttpTransport, RecordingTransport>();
    std::shared_ptr<ProbeRequest> request = make<ProbeRequest>();
    std::string reports;
};

TEST_F(ServerAddressTest, OnlyHttpsLeavesTheDeviceAndAnyOtherAddressIsRefusedWithOneLineInTheLog) {
    for (const QString baseUrl :
         {"https://games.example.com", "HTTPS://Games.Example.com:8443/fennick", "http://127.0.0.1:8080",
          "http://127.20.30.40", "http://localhost:1", "http://LocalHost", "http://[::1]:8080"}) {
        SCOPED_TRACE(baseUrl.toStdString());
        attemptTwiceWith(baseUrl);
        EXPECT_EQ(reports, "CC");
        EXPECT_EQ(transport.urls, QStringList(2, baseUrl + "/probe"));
        EXPECT_EQ(log(), QStringList());
    }

    for (const QString baseUrl :
         {"http://games.example.com", "http://127.0.0.1.evil.example", "http://127.0.0.1@evil.example",
          "http://localhost.evil.example", "http://[::2]", "ftp://127.0.0.1", "games.example.com", "https//x",
          "http://player:secret@games.example.com"}) {
        SCOPED_TRACE(baseUrl.toStdString());
        attemptTwiceWith(baseUrl);
        EXPECT_EQ(reports, "AA");
        EXPECT_EQ(transport.urls, QStringList());
        ASSERT_EQ(log().size(), 1);
        EXPECT_THAT(log().front().toStdString(), testing::HasSubstr("https://"));
        EXPECT_FALSE(log().front().contains("secret"));
    }
}

} // namespace
} // namespace fennick::server
