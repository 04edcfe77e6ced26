#include "platform/core/Timer.h"

#include <algorithm>

namespace fennick::platform {

/// One start of a timer. It owns the scheduled tick, so dropping it stops the timer.
class Timer::Run final : public Object {
public:
    Run(Milliseconds interval, bool repeats, Task<> task)
        : interval_(interval), repeats_(repeats), task_(std::move(task)) {}

    ~Run() override {
        if (ticket_)
            service<Clock>().cancel(*ticket_);
    }

    [[nodiscard]] bool running() const { return ticket_.has_value(); }

private:
    void initialize() override { scheduleTick(interval_); }

    void scheduleTick(Milliseconds delay) { ticket_ = service<Clock>().schedule(delay, {this, &Run::tick}); }

    void tick() {
        const auto lateness = service<Clock>().now() - ticket_->due;
        ticket_.reset();
        // A late tick does not shift the ones after it, and missed ones are not made up for.
        if (repeats_ && task_)
            scheduleTick(interval_ - lateness % interval_);
        task_();
    }

    Milliseconds interval_;
    bool repeats_;
    Task<> task_;
    std::optional<Clock::Ticket> ticket_;
};

void Timer::startOnce(Milliseconds delay, Task<> task) {
    run_ = make<Run>(delay, false, std::move(task));
}

void Timer::startRepeating(Milliseconds interval, Task<> task) {
    run_ = make<Run>(std::max(interval, 1ms), true, std::move(task));
}

bool Timer::running() const {
    return run_ && run_->running();
}

} // namespace fennick::platform
