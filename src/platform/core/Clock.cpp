#include "platform/core/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace fennick::platform {

namespace {

// Counts on across clocks, so that the ticket of a replaced clock cancels nothing.
std::uint64_t nextSerial = 0;

class SystemClock final : public Clock {
public:
    SystemClock() {
        elapsed_.start();
        alarm_.setSingleShot(true);
        alarm_.setTimerType(Qt::PreciseTimer);
        alarm_.callOnTimeout([this] { runDueTasks(); });
    }

    [[nodiscard]] Milliseconds now() const override { return Milliseconds(elapsed_.elapsed()); }
    [[nodiscard]] QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }

private:
    void nextDueChanged() override {
        if (const auto due = nextDue())
            alarm_.start(std::max(*due - now(), 0ms));
        else
            alarm_.stop();
    }

    QElapsedTimer elapsed_;
    QTimer alarm_;
};

} // namespace

std::unique_ptr<Clock> Clock::makeDefault() {
    return std::make_unique<SystemClock>();
}

Clock::~Clock() {
    // What the tasks captured may cancel other tasks as it dies.
    while (!tasks_.empty())
        tasks_.extract(tasks_.begin());
}

Clock::Ticket Clock::schedule(Milliseconds delay, Task<> task) {
    const Ticket ticket{now() + std::max(delay, 0ms), nextSerial++};
    tasks_.emplace(ticket, std::move(task));
    nextDueChanged();
    return ticket;
}

void Clock::cancel(Ticket ticket) {
    if (const auto cancelled = tasks_.extract(ticket))
        nextDueChanged();
}

int Clock::pendingTasks() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& entry) { return bool(entry.second); }));
}

std::optional<Milliseconds> Clock::nextDue() const {
    return tasks_.empty() ? std::nullopt : std::optional(tasks_.begin()->first.due);
}

void Clock::runDueTasks() {
    const Ticket end{now(), nextSerial};
    while (!tasks_.empty() && tasks_.begin()->first < end)
        tasks_.extract(tasks_.begin()).mapped()();
    nextDueChanged();
}

void callLater(Task<> task) {
    service<Clock>().schedule(0ms, std::move(task));
}

} // namespace fennick::platform
