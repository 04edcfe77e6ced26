#include "toolkit/buttons/CounterTimer.h"

namespace fennick::toolkit {

using namespace display;

CounterTimer::CounterTimer(Milliseconds interval, int from, int to, std::shared_ptr<Label> label)
    : interval_(interval), from_(from), to_(to), counter_(from), label_(label ? std::move(label) : make<Label>()) {}

void CounterTimer::start() {
    showCounter();
    timer_.startRepeating(interval_, {this, &CounterTimer::tick});
}

void CounterTimer::stop() {
    timer_.stop();
    dispatchEvent(TIMER_STOP);
}

void CounterTimer::showCounter() {
    const bool plural = !unit.isEmpty() && !unitPlural.isEmpty() && counter_ != 1;
    label_->setText(QString::number(counter_) + (plural ? unitPlural : unit));
}

void CounterTimer::tick() {
    if (to_ != from_) {
        const bool upwards = to_ > from_;
        counter_ += upwards ? 1 : -1;
        if (upwards ? counter_ >= to_ : counter_ <= to_)
            stop();
        else
            dispatchEvent(TIMER_UPDATE);
    }
    showCounter();
}

} // namespace fennick::toolkit
