#pragma once

// Counts from one number to another, a step per interval, and writes the count into a label. It ticks only for as long
// as its owner keeps it.

#include "display/elements/Label.h"
#include "platform/core/Timer.h"

namespace fennick::toolkit {

class CounterTimer : public EventDispatcher {
public:
    /// After each step that falls short of the target.
    static constexpr EventType<> TIMER_UPDATE{"timerUpdate"};
    /// On every stop(). At the target it comes before the label shows the last value.
    static constexpr EventType<> TIMER_STOP{"timerStop"};

    /// With equal ends it never stops by itself. Without a label it makes its own.
    CounterTimer(Milliseconds interval, int from, int to, std::shared_ptr<display::Label> label = nullptr);

    /// Appended to the number as they are. The plural, if there is one, serves every number but 1.
    QString unit;
    QString unitPlural;

    /// Shows the count at once, and goes on from where it stands.
    void start();
    void stop();
    void showCounter();

    [[nodiscard]] int counter() const { return counter_; }
    [[nodiscard]] int from() const { return from_; }
    [[nodiscard]] int to() const { return to_; }
    [[nodiscard]] const std::shared_ptr<display::Label>& label() const { return label_; }

private:
    void tick();

    Milliseconds interval_;
    int from_;
    int to_;
    int counter_;
    std::shared_ptr<display::Label> label_;
    Timer timer_;
};

} // namespace fennick::toolkit
