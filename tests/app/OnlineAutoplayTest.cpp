// Real processes, each with a storage folder of its own, meet in the lobby of one server and play two games of a
// session, in good conditions and in trouble: answers lost after the server has acted, answers that come later than
// the app waits, a server that is slow to act on moves, resets and scores, a player held up before it books, a player
// who cannot reach the server for a while after the first game. Every player must see both games end alike, the server
// must have stored the session and each seat, move and reset once, and everybody must have booked both games. Each run
// prints how long the server waited from the last booking of the first game to the first move of the second. Where the
// lobby may not learn whether its new session was opened, each player may instead be told that the game cannot be
// started, and leave with nothing left on the server.

#include "app/OnlinePlayers.h"
#include "support/Fixture.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QUrl>

#include <csignal>
#include <deque>
#include <fstream>

namespace fennick {
namespace {

using test_server::Fault;
using RealClock = std::chrono::steady_clock;

constexpr auto UPLOAD = "/userAccounts/updateScore";
constexpr auto MOVE = "/activities/createActivity";
constexpr auto RESET = "/sessions/resetSession";
constexpr auto CREATE_SESSION = "/sessions/createSession";
constexpr auto SUBSCRIBE = "/sessions/subscribeToSession";
constexpr auto STOPPED = "stopped at the advert\n";
constexpr auto PAUSED = "stopped after the upload\n";
constexpr auto GET_SESSION = "/sessions/getSession";
/// How long the paused player stays stopped after each of its uploads.
constexpr Milliseconds PAUSE = 3s;
/// How long the held player stays stopped at the end of the first game.
constexpr Milliseconds HOLD = 30s;
/// How long the unreachable player's server is out of its reach from the end of the first game.
constexpr Milliseconds OUTAGE = 8s;
/// The same for a player cut off at the end of the second game.
constexpr Milliseconds SHORT_OUTAGE = 4s;
constexpr int POLL_MILLISECONDS = 5;
/// Longer than the app waits for the silence of a read, shorter than it waits for the answer to a write.
constexpr Milliseconds SLOW_ACT = 2500ms;
/// How long the others may take to end once one player has been told that the game cannot be started.
constexpr auto TOLD_WITHIN = 2min;
constexpr auto TOLD = "fennick-autoplay: The game cannot be started!\n";
constexpr auto ABORTED = "fennick-autoplay: The game has been aborted!\n";

enum class Lobby {
    CALM,
    /// From the first on, one answer in ten to a new session and to a seat is lost after the server has acted.
    LOSES_EVERY_TENTH,
    /// The answer to the new session comes later than the app waits, while the other player takes its seat: the
    /// server lists only sessions with a free seat, so the creator cannot find it.
    ANSWERS_THE_NEW_SESSION_TOO_LATE,
};

struct Trouble {
    const char* name;
    int numPlayers;
    /// One whose first two deals are quickly won: each move takes a real poll.
    std::uint32_t sessionId;
    /// The player who is stopped before it books each game, for HOLD after the first; -1 for none.
    int held = -1;
    /// Injected once every player has begun the first game.
    Fault fault = Fault::answer("");
    const char* faultRoute = nullptr;
    int faultTimes = 0;
    /// From the first on, one answer in ten to a move and to a reset is lost after the server has acted, so that the
    /// answer to the first reset is lost.
    bool losesEveryTenth = false;
    /// Every answer to a move comes 1.5 s late, past the silence that the app allows a read, and the app keeps its own
    /// time-outs.
    bool lateMoves = false;
    /// From the first on, the server waits SLOW_ACT before it acts on one move, one reset and one upload in five, while
    /// it serves the other requests, and the app keeps its own time-outs.
    bool actsLate = false;
    /// The app keeps its own time-outs.
    bool appTimeouts = false;
    /// The player whose way to the server is cut for OUTAGE once it has seen the first game end; -1 for none.
    int unreachable = -1;
    /// The unreachable player's upload of the second game is lost instead. Once the player has seen that game end and
    /// the server has marked its seat inactive again (a copy of its first score that the server acted on late has
    /// landed), the server acts on none of its next upload, and its way is cut for SHORT_OUTAGE as that arrives.
    bool losesSecondUpload = false;
    /// Injected before the players start.
    Lobby lobby = Lobby::CALM;
    int games = 2;
    /// The player who is stopped for PAUSE as soon as each of its uploads has ended; -1 for none.
    int pausedAfterUpload = -1;
    /// The server gives no session record from the last reset after the first game until the first move of the second,
    /// so that the figures at its deal cannot be read there.
    bool figuresUnreadAtSecondDeal = false;
    /// A copy of a score that lands after the reset may keep the next game from starting: each player may instead see
    /// "Play again" withdrawn, or be told at the table that the game has been aborted, and leave with nothing left on
    /// the server.
    bool mayAbort = false;
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

bool isStopped(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string ignored;
    std::string state;
    stat >> ignored >> ignored >> state;
    return state == "T";
}

std::uint32_t movesIn(const std::string& output) {
    std::uint32_t moves = 0;
    const QRegularExpression count("moves=([0-9]+)");
    for (const auto& match : count.globalMatch(QString::fromStdString(output)))
        moves += match.captured(1).toUInt();
    return moves;
}

/// A player's own way to the server, which can be cut for a while: what cannot connect there fails at once.
class OwnRoute {
public:
    explicit OwnRoute(test_server::GameServer& server)
        : server_(server), listener_(std::make_unique<test_server::HttpListener>(server)), url_(listener_->url()) {}

    [[nodiscard]] const QString& url() const { return url_; }

    void cut(Milliseconds span) {
        listener_.reset();
        reopenAt_ = RealClock::now() + span;
    }

    /// Opens the way again on the same port once the span is over.
    void look() {
        if (listener_ || RealClock::now() < reopenAt_)
            return;
        listener_ = std::make_unique<test_server::HttpListener>(server_, QUrl(url_).port());
        reopened_ = RealClock::now();
    }

    [[nodiscard]] std::optional<RealClock::time_point> reopened() const { return reopened_; }

    /// For good.
    void close() {
        listener_.reset();
        reopenAt_ = RealClock::time_point::max();
    }

private:
    test_server::GameServer& server_;
    std::unique_ptr<test_server::HttpListener> listener_;
    const QString url_;
    RealClock::time_point reopenAt_;
    std::optional<RealClock::time_point> reopened_;
};

/// What the server has been asked, as the test sees it come in.
class ServerWatch {
public:
    ServerWatch(test_server::GameServer& server, int numPlayers) : server_(server), numPlayers_(numPlayers) {}

    void look() {
        const auto now = RealClock::now();
        for (const test_server::Form& upload : server_.requests(UPLOAD)) {
            if (upload.number("app") == test_server::ONLINE_APP && upload.number("total_games") == 1)
                firstGameBooked_.try_emplace(upload.text("email"), now);
        }
        const std::size_t moves = server_.requests(MOVE).size();
        if (!movesOfFirstGame_ && bookingsOfFirstGame() == numPlayers_)
            movesOfFirstGame_ = moves;
        if (movesOfFirstGame_ && !secondGameBegun_ && moves > *movesOfFirstGame_)
            secondGameBegun_ = now;
    }

    [[nodiscard]] bool allPlaying() const { return test::allPlaying(server_, numPlayers_); }

    [[nodiscard]] bool secondGameBegun() const { return secondGameBegun_.has_value(); }

    [[nodiscard]] int bookingsOfFirstGame() const { return static_cast<int>(firstGameBooked_.size()); }

    [[nodiscard]] RealClock::time_point lastBookingOfFirstGame() const {
        return std::ranges::max(firstGameBooked_ | std::views::values);
    }

    /// From the last booking of the first game to the first move of the second.
    [[nodiscard]] std::optional<Milliseconds> waitForTheSecondGame() const {
        if (!secondGameBegun_)
            return std::nullopt;
        return std::chrono::duration_cast<Milliseconds>(*secondGameBegun_ - lastBookingOfFirstGame());
    }

private:
    test_server::GameServer& server_;
    const int numPlayers_;
    std::map<QString, RealClock::time_point> firstGameBooked_;
    std::optional<std::size_t> movesOfFirstGame_;
    std::optional<RealClock::time_point> secondGameBegun_;
};

class OnlineAutoplayTest : public test::Fixture, public testing::WithParamInterface<Trouble> {
protected:
    /// Returns what each player prints, and its complaint if it has one.
    std::vector<std::string> play(const Trouble& trouble) {
        server.data()->lastSessionId = trouble.sessionId - 1;
        QStringList options;
        if (trouble.lateMoves)
            server.inject(Fault::delay(1500ms), MOVE);
        if (trouble.lateMoves || trouble.appTimeouts || trouble.actsLate)
            options << "--app-timeouts";
        if (trouble.losesEveryTenth) {
            for (const char* route : {MOVE, RESET})
                server.injectEvery(10, Fault::dropReply(), route);
        }
        if (trouble.actsLate) {
            for (const char* route : {MOVE, RESET, UPLOAD})
                server.injectEvery(5, Fault::stall(SLOW_ACT), route);
        }
        if (trouble.lobby == Lobby::LOSES_EVERY_TENTH) {
            for (const char* route : {CREATE_SESSION, SUBSCRIBE})
                server.injectEvery(10, Fault::dropReply(), route);
        }
        if (trouble.lobby == Lobby::ANSWERS_THE_NEW_SESSION_TOO_LATE)
            server.inject(Fault::delay(12s), CREATE_SESSION, 1);
        std::deque<QProcess> players(trouble.numPlayers);
        for (int player = 0; player < trouble.numPlayers; ++player) {
            QStringList arguments =
                QStringList{player == 0 ? "online-create" : "online-join", "--games", QString::number(trouble.games)} +
                options;
            if (player == trouble.held || player == trouble.unreachable || trouble.losesSecondUpload)
                arguments << "--stop-at"
                          << "advert";
            if (player == trouble.pausedAfterUpload)
                arguments << "--stop-at"
                          << "upload";
            test::startAutoplay(players[player], prepareStorage(player, trouble.numPlayers), arguments);
        }

        std::vector<std::string> outputs(trouble.numPlayers);
        bool injected = trouble.faultTimes == 0;
        int stops = 0;
        constexpr auto NOT_HELD = RealClock::time_point::max();
        RealClock::time_point resumeAt = NOT_HELD;
        const auto ended = [](QProcess& player) { return player.state() == QProcess::NotRunning; };
        const auto failed = [&](QProcess& player) {
            return ended(player) && (player.exitStatus() != QProcess::NormalExit || player.exitCode() != 0);
        };
        // When one fails, the others would wait for it for ever, unless they are to be told too.
        std::optional<RealClock::time_point> firstFailure;
        const auto goesOn = [&] {
            if (std::ranges::all_of(players, ended))
                return false;
            if (!firstFailure && std::ranges::any_of(players, failed))
                firstFailure = RealClock::now();
            return !firstFailure || ((trouble.lobby != Lobby::CALM || trouble.mayAbort) &&
                                     RealClock::now() < *firstFailure + TOLD_WITHIN);
        };
        for (std::size_t turn = 0; goesOn(); ++turn) {
            players[turn % players.size()].waitForFinished(POLL_MILLISECONDS);
            watch.look();
            if (!injected && watch.allPlaying()) {
                server.inject(trouble.fault, trouble.faultRoute, trouble.faultTimes);
                injected = true;
            }
            if (ownRoute)
                ownRoute->look();
            if (trouble.figuresUnreadAtSecondDeal)
                keepRecordsAwayFromTheSecondDeal();
            if (trouble.pausedAfterUpload >= 0)
                pauseAfterUploads(players[trouble.pausedAfterUpload], outputs[trouble.pausedAfterUpload]);
            const int stopping = std::max(trouble.held, trouble.unreachable);
            if (stopping < 0)
                continue;

            QProcess& held = players[stopping];
            std::string& printed = outputs[stopping];
            printed += held.readAllStandardOutput().toStdString();
            if (resumeAt == NOT_HELD && !secondUploadDue && countStops(printed) > stops) {
                // Only the first stop lasts, and only for the held player; the unreachable one's way is cut then.
                const bool first = stops++ == 0;
                resumeAt = RealClock::now() + (first && trouble.held >= 0 ? HOLD : 0ms);
                if (first && ownRoute && !trouble.losesSecondUpload)
                    ownRoute->cut(OUTAGE);
                secondUploadDue = !first && trouble.losesSecondUpload;
                if (secondUploadDue)
                    resumeAt = NOT_HELD;
            }
            if (secondUploadDue && loseNextUploadOf(stopping))
                resumeAt = RealClock::now();
            if (lostUploadOf && uploadsOf(*lostUploadOf, 2) > 0) {
                ownRoute->cut(SHORT_OUTAGE);
                lostUploadOf.reset();
                secondUploadLost = true;
            }
            if (trouble.losesSecondUpload)
                releaseTheOthers(players, outputs, stopping);
            if (RealClock::now() >= resumeAt && isStopped(held.processId())) {
                if (stops == 1)
                    bookingsWhenResumed = watch.bookingsOfFirstGame();
                ::kill(static_cast<pid_t>(held.processId()), SIGCONT);
                resumeAt = NOT_HELD;
            }
        }

        for (std::size_t player = 0; player < players.size(); ++player) {
            std::string& output = outputs[player];
            output += players[player].readAllStandardOutput().toStdString();
            // The last one to leave may see "Play again" withdrawn while it reads the result.
            for (const char* marker : {STOPPED, PAUSED, test::PLAY_AGAIN_WITHDRAWN}) {
                for (std::size_t stop; (stop = output.find(marker)) != std::string::npos;)
                    output.erase(stop, std::strlen(marker));
            }
            if (!ended(players[player])) {
                players[player].kill();
                players[player].waitForFinished();
                output += "still waiting\n";
            } else if (failed(players[player])) {
                output += "failed: " + players[player].readAllStandardError().toStdString();
            }
        }
        EXPECT_TRUE(injected);
        EXPECT_EQ(stops, std::max(trouble.held, trouble.unreachable) < 0 ? 0 : 2);
        // Stopping to listen waits until the server has acted on every request that it holds back.
        if (ownRoute)
            ownRoute->close();
        listener_.reset();
        return outputs;
    }

    /// Once the server has marked the player in this seat of the session inactive: has the server act on none of the
    /// player's next upload. Returns whether it does.
    bool loseNextUploadOf(int seat) {
        QString email;
        {
            const auto data = server.data();
            if (data->sessions.empty())
                return false;
            const std::vector<std::uint32_t>& seats = data->sessions.begin()->second.players;
            const test_server::Account* account = seat < std::ssize(seats) ? data->findAccount(seats[seat]) : nullptr;
            if (!account || account->state != test_server::Account::INACTIVE)
                return false;
            email = account->email;
        }
        // Of two faults the older goes first, and this one goes ahead of the trouble's.
        server.clearFaults();
        server.inject(Fault::unavailable().from(email), UPLOAD, 1);
        server.inject(GetParam().fault, GetParam().faultRoute, GetParam().faultTimes);
        lostUploadOf = email;
        secondUploadDue = false;
        return true;
    }

    /// Lets the other players go on from their stops at the advert, from the second only once the unreachable player's
    /// upload has been lost: a player who leaves removes the session, after which that upload cannot be found there.
    void releaseTheOthers(std::deque<QProcess>& players, std::vector<std::string>& outputs, int unreachable) const {
        for (int player = 0; player < std::ssize(players); ++player) {
            if (player == unreachable)
                continue;
            outputs[player] += players[player].readAllStandardOutput().toStdString();
            if (isStopped(players[player].processId()) && (countStops(outputs[player]) < 2 || secondUploadLost))
                ::kill(static_cast<pid_t>(players[player].processId()), SIGCONT);
        }
    }

    std::size_t uploadsOf(const QString& email, std::uint32_t games) {
        return std::ranges::count_if(server.requests(UPLOAD), [&](const test_server::Form& upload) {
            return upload.text("email") == email && upload.number("total_games") == games;
        });
    }

    static int countStops(const std::string& printed, const char* marker = STOPPED) {
        int count = 0;
        for (std::size_t at = printed.find(marker); at != std::string::npos; at = printed.find(marker, at + 1))
            ++count;
        return count;
    }

    void keepRecordsAwayFromTheSecondDeal() {
        // Once every result screen of the first game has gone, so that they could still read the records.
        if (!recordsKeptAway && std::ssize(server.requests(RESET)) == GetParam().numPlayers) {
            server.inject(Fault::unavailable(), GET_SESSION);
            recordsKeptAway = RealClock::now();
        } else if (recordsKeptAway && !recordsBack && watch.secondGameBegun()) {
            server.clearFaults();
            recordsBack = true;
        }
    }

    void pauseAfterUploads(QProcess& player, std::string& printed) {
        printed += player.readAllStandardOutput().toStdString();
        if (!pauseEndsAt && countStops(printed, PAUSED) > pauses) {
            ++pauses;
            pauseEndsAt = RealClock::now() + PAUSE;
        }
        if (pauseEndsAt && RealClock::now() >= *pauseEndsAt && isStopped(player.processId())) {
            ::kill(static_cast<pid_t>(player.processId()), SIGCONT);
            pauseEndsAt.reset();
        }
    }

    test_server::GameServer server;
    ServerWatch watch{server, GetParam().numPlayers};
    std::optional<int> bookingsWhenResumed;
    std::optional<OwnRoute> ownRoute;
    std::optional<RealClock::time_point> recordsKeptAway;
    bool recordsBack = false;
    int pauses = 0;
    std::optional<RealClock::time_point> pauseEndsAt;
    bool secondUploadDue = false;
    std::optional<QString> lostUploadOf;
    bool secondUploadLost = false;

private:
    QString prepareStorage(int player, int numPlayers) {
        if (player == GetParam().unreachable)
            ownRoute.emplace(server);
        return test::prepareOnlinePlayer(storage.filePath(QString::number(player)), player, numPlayers,
                                         player == GetParam().unreachable ? ownRoute->url() : listener_->url());
    }

    std::optional<test_server::HttpListener> listener_{std::in_place, server};
};

INSTANTIATE_TEST_SUITE_P(
    Sessions, OnlineAutoplayTest,
    testing::Values(
        Trouble{.name = "TwoPlayers", .numPlayers = 2, .sessionId = 162},
        Trouble{.name = "FourPlayers", .numPlayers = 4, .sessionId = 599},
        Trouble{.name = "TwoPlayersLosingAnswers", .numPlayers = 2, .sessionId = 162, .losesEveryTenth = true},
        Trouble{.name = "FourPlayersLosingAnswers", .numPlayers = 4, .sessionId = 599, .losesEveryTenth = true},
        Trouble{.name = "TwoPlayersWithLateMoves", .numPlayers = 2, .sessionId = 162, .lateMoves = true},
        Trouble{.name = "FourPlayersWithLateMoves", .numPlayers = 4, .sessionId = 599, .lateMoves = true},
        Trouble{.name = "TwoPlayersOnAServerSlowToAct", .numPlayers = 2, .sessionId = 162, .actsLate = true},
        Trouble{.name = "ThreePlayersOnAServerSlowToAct", .numPlayers = 3, .sessionId = 688, .actsLate = true},
        Trouble{.name = "TwoPlayersOneHeldTheOtherLosingAStateReply",
                .numPlayers = 2,
                .sessionId = 162,
                .held = 1,
                .fault = Fault::dropReply(),
                .faultRoute = "/sessions/getUserStates",
                .faultTimes = 1},
        Trouble{.name = "FourPlayersOneHeldAnotherLosingAStateReply",
                .numPlayers = 4,
                .sessionId = 599,
                .held = 2,
                .fault = Fault::dropReply(),
                .faultRoute = "/sessions/getUserStates",
                .faultTimes = 1},
        // Each upload is tried six times.
        Trouble{.name = "TwoPlayersLosingEveryAnswerToTheirUploads",
                .numPlayers = 2,
                .sessionId = 162,
                .fault = Fault::dropReply(),
                .faultRoute = UPLOAD,
                .faultTimes = 12},
        // Longer than the app waits in silence for an answer, and long enough for a quick player to reset first.
        Trouble{.name = "TwoPlayersWithUploadsActedOnLate",
                .numPlayers = 2,
                .sessionId = 162,
                .fault = Fault::stall(2500ms),
                .faultRoute = UPLOAD,
                .faultTimes = test_server::GameServer::ALWAYS,
                .appTimeouts = true},
        Trouble{.name = "ThreePlayersWithUploadsActedOnLate",
                .numPlayers = 3,
                .sessionId = 199,
                .fault = Fault::stall(2500ms),
                .faultRoute = UPLOAD,
                .faultTimes = test_server::GameServer::ALWAYS,
                .appTimeouts = true},
        Trouble{.name = "TwoPlayersTheJoinerOutOfReachAtTheFirstEnd",
                .numPlayers = 2,
                .sessionId = 162,
                .appTimeouts = true,
                .unreachable = 1},
        Trouble{.name = "ThreePlayersAJoinerOutOfReachAtTheFirstEnd",
                .numPlayers = 3,
                .sessionId = 199,
                .appTimeouts = true,
                .unreachable = 2},
        Trouble{.name = "TwoPlayersLosingLobbyAnswers",
                .numPlayers = 2,
                .sessionId = 162,
                .lobby = Lobby::LOSES_EVERY_TENTH},
        Trouble{.name = "FourPlayersLosingLobbyAnswers",
                .numPlayers = 4,
                .sessionId = 599,
                .lobby = Lobby::LOSES_EVERY_TENTH},
        Trouble{.name = "TwoPlayersFillingANewSessionWhoseAnswerIsTooLate",
                .numPlayers = 2,
                .sessionId = 162,
                .appTimeouts = true,
                .lobby = Lobby::ANSWERS_THE_NEW_SESSION_TOO_LATE},
        // The second game is judged by figures read during it; the paused player misses the others' bookings and
        // resets after its own, and must still see them booked.
        Trouble{.name = "TwoPlayersOnePausedAfterItsUploadWithoutTheFiguresOfTheDeal",
                .numPlayers = 2,
                .sessionId = 162,
                .appTimeouts = true,
                .games = 3,
                .pausedAfterUpload = 1,
                .figuresUnreadAtSecondDeal = true},
        Trouble{.name = "ThreePlayersOnePausedAfterItsUploadWithoutTheFiguresOfTheDeal",
                .numPlayers = 3,
                .sessionId = 199,
                .appTimeouts = true,
                .games = 3,
                .pausedAfterUpload = 2,
                .figuresUnreadAtSecondDeal = true},
        // Every score is acted on long past the wait, so that the copy sent after the check lands in the second game
        // and leaves each seat inactive through it. The joiner's upload of the second game then finds no server for a
        // while: only the server's count of its games may show it arrived.
        Trouble{.name = "TwoPlayersWithEveryScoreActedOnLateTheJoinerOutOfReachAtTheSecondEnd",
                .numPlayers = 2,
                .sessionId = 162,
                .fault = Fault::stall(20s),
                .faultRoute = UPLOAD,
                .faultTimes = test_server::GameServer::ALWAYS,
                .appTimeouts = true,
                .unreachable = 1,
                .losesSecondUpload = true},
        // Past the time that the app waits for the answer: the copy sent after the check may land after the reset.
        Trouble{.name = "TwoPlayersWithEveryScoreActedOnPastTheWait",
                .numPlayers = 2,
                .sessionId = 162,
                .fault = Fault::stall(12s),
                .faultRoute = UPLOAD,
                .faultTimes = test_server::GameServer::ALWAYS,
                .appTimeouts = true,
                .mayAbort = true}),
    [](const auto& trouble) { return trouble.param.name; });

TEST_P(OnlineAutoplayTest, ThePlayersAgreeOnBothGamesAndTheServerStoredEachMoveOnce) {
    const Trouble& trouble = GetParam();
    const std::vector<std::string> outputs = play(trouble);
    EXPECT_EQ(server.requests(CREATE_SESSION).size(), 1U);
    // The result screen tells of no abort, as the game just played stands; a player who has dealt the next game is
    // told at the table.
    const auto cutShort = [](const std::string& output) {
        return output.ends_with(test::WITHDRAWN_WHILE_DUE) || output.ends_with(ABORTED);
    };
    if (trouble.mayAbort && std::ranges::any_of(outputs, cutShort)) {
        std::cout << "The next game was withdrawn, or aborted at the table.\n";
        EXPECT_THAT(outputs, testing::Each(testing::Truly(cutShort)));
        EXPECT_TRUE(server.data()->sessions.empty());
        return;
    }
    if (trouble.lobby != Lobby::CALM && outputs.front().ends_with(TOLD)) {
        std::cout << "Each player was told that the game cannot be started.\n";
        EXPECT_THAT(outputs, testing::Each(testing::EndsWith(TOLD)));
        EXPECT_TRUE(server.data()->sessions.empty());
        return;
    }
    EXPECT_THAT(outputs.front(), testing::MatchesRegex("(end winner=[0-3] points=[1-9][0-9]* moves=[1-9][0-9]*\n){" +
                                                       std::to_string(trouble.games) + "}"));
    EXPECT_THAT(outputs, testing::Each(outputs.front()));
    {
        const auto data = server.data();
        EXPECT_EQ(data->movesStored, movesIn(outputs.front()));
        EXPECT_TRUE(data->sessions.empty());
        for (const auto& [id, account] : data->accounts)
            EXPECT_EQ(account.score(test_server::ONLINE_APP).number("total_games"),
                      static_cast<std::uint32_t>(trouble.games));
    }
    EXPECT_EQ(server.requests(SUBSCRIBE).size(), static_cast<std::size_t>(trouble.numPlayers - 1));
    EXPECT_EQ(server.requests(RESET).size(), static_cast<std::size_t>(trouble.numPlayers * (trouble.games - 1)));
    if (trouble.figuresUnreadAtSecondDeal) {
        EXPECT_TRUE(recordsBack) << "the second deal found no record";
    }
    if (trouble.pausedAfterUpload >= 0) {
        EXPECT_GE(pauses, trouble.games - 1);
    }
    if (trouble.losesSecondUpload) {
        EXPECT_TRUE(secondUploadLost) << "the second upload met no server";
    }
    if (trouble.held >= 0) {
        EXPECT_EQ(bookingsWhenResumed, trouble.numPlayers - 1) << "the others booked while it was held";
    }

    const auto wait = watch.waitForTheSecondGame();
    ASSERT_TRUE(wait);
    if (ownRoute) {
        ASSERT_TRUE(ownRoute->reopened());
        if (!trouble.losesSecondUpload) {
            EXPECT_GE(watch.lastBookingOfFirstGame(), *ownRoute->reopened())
                << "it booked once it could reach the server";
        }
    }
    std::cout << "From the last booking to the next game's first move: " << wait->count() << " ms\n";
    RecordProperty("waitForTheSecondGameMs", std::to_string(wait->count()));
}

} // namespace
} // namespace fennick
