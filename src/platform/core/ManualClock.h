#pragma once

// A clock that stands still until it is advanced, for tests and for tools that play faster than real time.

#include "platform/core/Clock.h"

namespace fennick::platform {

class ManualClock final : public Clock {
public:
    [[nodiscard]] Milliseconds now() const override { return now_; }
    [[nodiscard]] QDateTime currentDateTime() const override { return start_.addMSecs(now_.count()); }

    /// Sets the date without running any task.
    void setCurrentDateTime(const QDateTime& dateTime) { start_ = dateTime.toLocalTime().addMSecs(-now_.count()); }

    /// Lets time pass and runs each task at its own moment. advance(0ms) runs what callLater() has queued.
    void advance(Milliseconds duration);

    /// Lets time pass as in a suspended app: the tasks that fell due meanwhile all run at its end.
    void jump(Milliseconds duration);

private:
    Milliseconds now_{0};
    QDateTime start_{QDate(2026, 6, 15), QTime(12, 0)};
};

} // namespace fennick::platform
