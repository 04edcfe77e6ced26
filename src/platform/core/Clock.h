#pragma once

// The one clock: it tells the time and the date, and runs every timer and animation. Reach it by service<Clock>().

#include "platform/core/ProcessWide.h"
#include "platform/core/Task.h"

#include <QDateTime>

#include <chrono>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>

namespace fennick::platform {

using Milliseconds = std::chrono::milliseconds;

class Clock {
public:
    /// Identifies a scheduled task, and orders tasks by their time and then by their scheduling.
    struct Ticket {
        Milliseconds due;
        std::uint64_t serial;
        auto operator<=>(const Ticket&) const = default;
    };

    /// The real clock, which runs its tasks from Qt's event loop.
    static std::unique_ptr<Clock> makeDefault();

    virtual ~Clock();

    /// The time since the clock was made. It never jumps.
    [[nodiscard]] virtual Milliseconds now() const = 0;
    /// The date and the time of day, in local time.
    [[nodiscard]] virtual QDateTime currentDateTime() const = 0;

    /// Runs a task after a delay; never from inside this call.
    Ticket schedule(Milliseconds delay, Task<> task);
    void cancel(Ticket ticket);

    /// How many tasks of living owners are waiting. With none, the app is at rest.
    [[nodiscard]] int pendingTasks() const;
    [[nodiscard]] std::optional<Milliseconds> nextDue() const;

protected:
    /// Runs the tasks that are due. Those that they schedule wait for the next call.
    void runDueTasks();
    virtual void nextDueChanged() {}

private:
    std::map<Ticket, Task<>> tasks_;
};

/// Runs a task on the next turn of the event loop.
void callLater(Task<> task);

} // namespace fennick::platform

namespace fennick {
using platform::callLater;
using platform::Clock;
using platform::Milliseconds;
using namespace std::chrono_literals;
} // namespace fennick
