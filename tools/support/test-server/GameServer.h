#pragma once

// An in-memory stand-in for the game server, which can be made to misbehave. It knows no sockets: HttpListener puts it
// on a port, and EmbeddedServer behind the app's own transport. Any thread may call it.

#include "test-server/Routes.h"

#include <mutex>
#include <thread>

namespace fennick::test_server {

struct Fault {
    enum class Kind { UNAVAILABLE, ANSWER, DROP_REPLY, CUT_REPLY, DELAY, STALL, TRICKLE, ENDLESS };

    // These leave the database alone.
    /// Status 503, after a wait if one is given, in which the server serves other requests.
    static Fault unavailable(Milliseconds after = {}) { return {.kind = Kind::UNAVAILABLE, .duration = after}; }
    static Fault refuse() { return answer(ERROR_REPLY); }
    static Fault answer(QString text) { return {.kind = Kind::ANSWER, .text = std::move(text)}; }

    // These come after the server has done the work.
    static Fault dropReply() { return {Kind::DROP_REPLY}; }
    /// The reply loses its second half.
    static Fault cutReply() { return {Kind::CUT_REPLY}; }
    static Fault delay(Milliseconds duration) { return {.kind = Kind::DELAY, .duration = duration}; }
    /// The server waits before it does the work, and serves other requests meanwhile.
    static Fault stall(Milliseconds duration) { return {.kind = Kind::STALL, .duration = duration}; }
    /// The reply goes out one byte at a time, this long apart.
    static Fault trickle(Milliseconds interval) { return {.kind = Kind::TRICKLE, .duration = interval}; }
    /// The reply is followed by more text for as long as the client takes it.
    static Fault endless() { return {Kind::ENDLESS}; }

    /// Meets only the requests of this account, named by its email, on every route.
    [[nodiscard]] Fault from(QString email) const {
        Fault fault = *this;
        fault.email = std::move(email);
        return fault;
    }

    Kind kind;
    QString text;
    Milliseconds duration{0};
    /// Empty for every account.
    QString email;
};

struct Answer {
    static constexpr int OK = 200;

    enum class Delivery {
        WHOLE,
        /// The connection is cut before the text arrives.
        DROPPED,
        /// One byte at a time, `byteInterval` apart.
        TRICKLED,
        /// The text, and then more without end.
        ENDLESS,
    };

    int status = OK;
    QString text;
    Delivery delivery = Delivery::WHOLE;
    Milliseconds byteInterval{0};
};

/// What the server needs of the world. It calls these on the thread that serves the request.
struct Environment {
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<void(Milliseconds)> wait = [](Milliseconds duration) { std::this_thread::sleep_for(duration); };
    std::function<void(const Mail&)> sendMail;
};

class GameServer {
public:
    static constexpr int ALWAYS = -1;

    /// The database, with the server held up for as long as this lives: `server.data()->findAccount(email)`.
    struct LockedData {
        Database* operator->() const { return &database; }

        std::unique_lock<std::recursive_mutex> lock;
        Database& database;
    };

    /// A request that the server has noted, with the fault that it meets.
    struct Admission {
        QString route;
        Form form;
        std::optional<Fault> fault;

        /// How long the server waits before it acts or refuses, if it does.
        [[nodiscard]] std::optional<Milliseconds> stall() const;
    };

    explicit GameServer(Environment environment = {});

    /// Waits as a stall says, without holding up other requests, and acts.
    Answer serve(const QString& route, const Form& form);
    /// The halves of serve() for a server that waits on a clock of its own: notes the request and uses up the fault
    /// that it meets,
    Admission admit(const QString& route, const Form& form);
    /// and acts on it, with the fault but without the stall's wait.
    Answer act(const Admission& admission);
    /// Holds up the thread that sends a reply, as the environment waits.
    void pause(Milliseconds duration) const { environment_.wait(duration); }

    LockedData data();

    /// Applies a fault to the next requests of a route, or of all routes. Of two that apply, the older goes first.
    void inject(Fault fault, const QString& route = {}, int times = ALWAYS);
    /// Applies a fault to one request in `period` of a route, or of all routes, from now on: to the next, and to each
    /// `period`-th after it. Each request counts, also one that an older fault meets.
    void injectEvery(int period, Fault fault, const QString& route = {});
    void clearFaults();

    /// The forms received on a route, or on all routes, the oldest first.
    [[nodiscard]] std::vector<Form> requests(const QString& route = {}) const;
    [[nodiscard]] std::optional<Form> lastRequest(const QString& route) const;

private:
    struct Injection {
        Fault fault;
        QString route;
        int timesLeft;
        int period = 1;
        /// The requests of its route since it was injected.
        int seen = 0;
    };

    Answer run(const QString& route, const Form& form);
    /// Whether the request comes from the account of this email, or the email is empty.
    bool sentBy(const QString& email, const Form& form);

    const Environment environment_;
    Routes routes_;
    mutable std::recursive_mutex mutex_;
    Database database_;
    std::vector<Injection> injections_;
    std::vector<std::pair<QString, Form>> requests_;
};

} // namespace fennick::test_server
