/*
 * Serves a request in two steps: admit() logs it and picks at most one fault, and act() runs the
 * route with that fault or answers in its place. A stall is waited out between the two, with no
 * lock held. One mutex guards the database, the log and the injected faults; it is recursive, so a
 * thread that holds data() can still call the server.
 */
#include "test-server/GameServer.h"

#include <algorithm>

namespace fennick::test_server {

namespace {

constexpr int NOT_FOUND = 404;
constexpr int SERVICE_UNAVAILABLE = 503;

bool matches(const QString& filter, const QString& route) {
    return filter.isEmpty() || filter == route;
}

} // namespace

// The routes change only here, so run() can search them without the lock.
GameServer::GameServer(Environment environment) : environment_(std::move(environment)) {
    for (const auto group : {accountRoutes, sessionRoutes, relayRoutes})
        routes_.merge(group());
}

// A delay is not among these, as act() waits for it after the work.
std::optional<Milliseconds> GameServer::Admission::stall() const {
    if (fault && (fault->kind == Fault::Kind::STALL ||
                  (fault->kind == Fault::Kind::UNAVAILABLE && fault->duration > Milliseconds{0})))
        return fault->duration;
    return std::nullopt;
}

Answer GameServer::serve(const QString& route, const Form& form) {
    const Admission admission = admit(route, form);
    if (const auto stall = admission.stall())
        environment_.wait(*stall);
    return act(admission);
}

Answer GameServer::act(const Admission& admission) {
    const std::optional<Fault>& fault = admission.fault;
    if (!fault)
        return run(admission.route, admission.form);
    // Returns before run(), so the database stays as it was, though admit() has logged the
    // request.
    if (fault->kind == Fault::Kind::UNAVAILABLE)
        return {.status = SERVICE_UNAVAILABLE};
    if (fault->kind == Fault::Kind::ANSWER)
        return {.text = fault->text};

    // From here on the work is done whatever becomes of the reply, so a client that repeats its
    // request meets the changed database.
    Answer answer = run(admission.route, admission.form);
    switch (fault->kind) {
    case Fault::Kind::DROP_REPLY:
        answer.delivery = Answer::Delivery::DROPPED;
        break;
    case Fault::Kind::CUT_REPLY:
        // Counts QString characters and rounds down: of 9, 4 remain. The status stays as it was.
        answer.text.truncate(answer.text.size() / 2);
        break;
    case Fault::Kind::DELAY:
        // run() has released the lock by now, so other requests go on during the wait.
        environment_.wait(fault->duration);
        break;
    case Fault::Kind::TRICKLE:
        answer.delivery = Answer::Delivery::TRICKLED;
        answer.byteInterval = fault->duration;
        break;
    case Fault::Kind::ENDLESS:
        answer.delivery = Answer::Delivery::ENDLESS;
        break;
    case Fault::Kind::UNAVAILABLE:
    case Fault::Kind::ANSWER:
    case Fault::Kind::STALL:
        break;
    }
    return answer;
}

GameServer::LockedData GameServer::data() {
    LockedData locked{std::unique_lock(mutex_), database_};
    // Set under the lock, and anew on each call, so routes and tests both find the current time.
    database_.now = environment_.now();
    return locked;
}

void GameServer::inject(Fault fault, const QString& route, int times) {
    const std::scoped_lock lock(mutex_);
    injections_.push_back({std::move(fault), route, times});
}

void GameServer::injectEvery(int period, Fault fault, const QString& route) {
    const std::scoped_lock lock(mutex_);
    injections_.push_back({.fault = std::move(fault), .route = route, .timesLeft = ALWAYS, .period = period});
}

// Leaves the request log alone, and also faults already admitted, since an admission holds its own
// copy.
void GameServer::clearFaults() {
    const std::scoped_lock lock(mutex_);
    injections_.clear();
}

std::vector<Form> GameServer::requests(const QString& route) const {
    const std::scoped_lock lock(mutex_);
    std::vector<Form> forms;
    for (const auto& [requested, form] : requests_) {
        if (matches(route, requested))
            forms.push_back(form);
    }
    return forms;
}

std::optional<Form> GameServer::lastRequest(const QString& route) const {
    const std::scoped_lock lock(mutex_);
    // Searches from the newest back. The route must match exactly; an empty one does not stand for
    // all, as it does in requests().
    const auto last = std::ranges::find(requests_.rbegin(), requests_.rend(), route, &std::pair<QString, Form>::first);
    return last == requests_.rend() ? std::nullopt : std::optional(last->second);
}

/// The account routes name the account by its email, the session and relay routes by its id.
bool GameServer::sentBy(const QString& email, const Form& form) {
    // Reads the database without locking, so the caller must hold the mutex, as admit() does.
    if (email.isEmpty() || form.text("email") == email)
        return true;
    const Account* account = database_.findAccount(email);
    return account && !form.text("user_id").isEmpty() && form.number("user_id") == account->id;
}

GameServer::Admission GameServer::admit(const QString& route, const Form& form) {
    const std::scoped_lock lock(mutex_);
    requests_.emplace_back(route, form);
    std::optional<Fault> met;
    for (Injection& injection : injections_) {
        if (injection.timesLeft == 0 || !matches(injection.route, route) || !sentBy(injection.fault.email, form))
            continue;
        // With a period of 3 the first, fourth and seventh requests are due. The loop goes on
        // after a fault is met, so that younger injections count this request too; they do not use
        // up one of their times on it. The period must not be 0.
        const bool due = injection.seen++ % injection.period == 0;
        if (!due || met)
            continue;
        met = injection.fault;
        if (injection.timesLeft != ALWAYS)
            --injection.timesLeft;
    }
    return {route, form, met};
}

Answer GameServer::run(const QString& route, const Form& form) {
    const auto found = routes_.find(route);
    if (found == routes_.end())
        return {.status = NOT_FOUND};

    const LockedData locked = data();
    const std::size_t mailsBefore = database_.mails.size();
    Answer answer{.text = found->second(database_, form)};
    // Passes on just the mails that this route added, with the lock still held, so a slow sendMail
    // holds up other requests.
    if (environment_.sendMail)
        std::for_each(database_.mails.begin() + mailsBefore, database_.mails.end(), environment_.sendMail);
    return answer;
}

} // namespace fennick::test_server
