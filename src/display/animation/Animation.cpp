/*
 * Runs a loop on the clock: each tick arms a one-shot timer for the next and then hands every
 * path's value to its setter. play() starts the loop, advance() turns the elapsed time into a
 * place within a pass, and finish() shows the last values before END. Setters may stop or restart
 * the animation in the middle of this, so playing_ and the timer are checked around them.
 */
#include "display/animation/Animation.h"

#include "display/animation/Frames.h"
#include "platform/core/KeepAlive.h"

#include <algorithm>
#include <cmath>

namespace fennick::display {

namespace {

double fraction(Milliseconds part, Milliseconds whole) {
    return static_cast<double>(part.count()) / static_cast<double>(whole.count());
}

double valueAt(const KeyFrames& frames, Milliseconds time, const QEasingCurve& easing) {
    // Finds the first frame later than the time, so the two times below differ and the division is
    // never by 0. Between {0ms, 12} and {300ms, 24}, 150ms gives progress 0.5, which InOutSine
    // leaves at 0.5: the value is 18.
    const auto next = std::ranges::upper_bound(frames, time, {}, &KeyFrame::time);
    if (next == frames.begin())
        return next->value;
    const auto& previous = *std::prev(next);
    if (next == frames.end())
        return previous.value;
    const double progress = fraction(time - previous.time, next->time - previous.time);
    return std::lerp(previous.value, next->value, easing.valueForProgress(progress));
}

} // namespace

void Animation::addPath(Setter apply, double from, double to) {
    // The easing is read at each frame, so setEasing() also affects paths added before it.
    const auto valueAt = [from, to](const Animation& self, Milliseconds, double progress) {
        return std::lerp(from, to, self.easing_.valueForProgress(progress));
    };
    paths_.push_back({std::move(apply), valueAt});
}

void Animation::addPath(Setter apply, KeyFrames keyFrames) {
    assert(!keyFrames.empty());
    paths_.push_back(
        {std::move(apply), [frames = std::move(keyFrames)](const Animation& self, Milliseconds time, double) {
             return valueAt(frames, time, self.easing_);
         }});
}

void Animation::play() {
    keepAlive(this);
    playing_ = true;
    startTime_ = service<Clock>().now() + startDelay_;
    scheduleFrame();
    if (startDelay_ <= 0ms || holdsStartDuringDelay_)
        show(0ms, 0);
}

void Animation::stop() {
    // Keeps the animation alive until onStopped() has returned, as the released reference may be
    // the last.
    const auto hold = releaseKeptAlive(this);
    playing_ = false;
    timer_.stop();
    onStopped();
}

void Animation::scheduleFrame() {
    const auto elapsed = service<Clock>().now() - startTime_;
    // One wait covers the whole delay. After it, with 5ms left and 12ms to the next frame, the
    // wait is 5ms, so the end is not put off to a frame.
    const auto wait = elapsed < 0ms ? -elapsed : std::min(timeToNextFrame(), totalDuration() - elapsed);
    timer_.startOnce(wait, {this, &Animation::advance});
}

void Animation::advance() {
    const auto elapsed = service<Clock>().now() - startTime_;
    if (elapsed >= totalDuration()) {
        finish();
        return;
    }
    // Armed before the values are applied, so that a setter that calls stop() cancels this timer
    // too.
    scheduleFrame();
    const auto inPass = elapsed % duration_;
    // With passes of 200ms and REVERSE, 250ms is 50ms into pass 1, which runs backwards: the time
    // is 150ms and the progress 0.75.
    const auto time = runsBackwards(elapsed / duration_) ? duration_ - inPass : inPass;
    show(time, fraction(time, duration_));
}

void Animation::finish() {
    if (runsBackwards(repeatCount_ - 1))
        show(0ms, 0);
    else
        show(duration_, 1);
    // Applying the last values may have stopped or restarted this animation.
    if (!playing_ || timer_.running())
        return;
    stop();
    dispatchEvent(END);
}

bool Animation::runsBackwards(std::int64_t pass) const {
    return repeatBehavior_ == RepeatBehavior::REVERSE && pass % 2 == 1;
}

void Animation::show(Milliseconds time, double progress) {
    for (std::size_t i = 0; i < paths_.size() && playing_; ++i)
        paths_[i].apply(paths_[i].valueAt(*this, time, progress));
}

} // namespace fennick::display
