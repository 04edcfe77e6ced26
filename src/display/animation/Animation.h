#pragma once

// Drives values through key frames over time. A playing animation keeps itself alive. Its END comes once per play,
// always from the clock (even at duration 0), and never after a stop.
// ElementAnimation.h has the animations of an element and its filters.

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"

#include <QEasingCurve>

#include <vector>

namespace fennick::display {

struct KeyFrame {
    Milliseconds time;
    double value;
};

/// In order of time. The first value holds before the first frame, the last one after the last.
using KeyFrames = std::vector<KeyFrame>;

enum class RepeatBehavior { LOOP, REVERSE };

class Animation : public EventDispatcher {
public:
    static constexpr EventType<> END{"effectEnd"};

    /// Takes a value where it belongs. One that captures anything but the animation should be a Task<double>.
    using Setter = std::function<void(double)>;

    /// The duration is that of one pass.
    explicit Animation(Milliseconds duration) : duration_(duration) {}

    [[nodiscard]] Milliseconds duration() const { return duration_; }
    void setDuration(Milliseconds duration) { duration_ = duration; }

    [[nodiscard]] Milliseconds startDelay() const { return startDelay_; }
    void setStartDelay(Milliseconds delay) { startDelay_ = delay; }
    /// Shows the start values from play() on. Otherwise nothing is touched until the delay has passed.
    void setHoldsStartDuringDelay(bool holds) { holdsStartDuringDelay_ = holds; }

    /// The number of passes, at least 1. With REVERSE every second pass runs backwards.
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = std::max(count, 1); }
    void setRepeatBehavior(RepeatBehavior behavior) { repeatBehavior_ = behavior; }

    /// Shapes the way from each key frame to the next; InOutSine unless set.
    void setEasing(QEasingCurve::Type easing) { easing_.setType(easing); }

    /// Adds a value that runs from `from` to `to` over a pass, whatever the duration is then.
    void addPath(Setter apply, double from, double to);
    void addPath(Setter apply, KeyFrames keyFrames);
    void clearPaths() { paths_.clear(); }

    /// Starts from the beginning, also when it is playing.
    void play();
    /// Leaves the values where they are.
    void stop();
    /// True from play() to the end, the delay included.
    [[nodiscard]] bool isPlaying() const { return playing_; }

protected:
    /// Runs on a stop, and just before END.
    virtual void onStopped() {}

private:
    struct Path {
        Setter apply;
        std::function<double(const Animation&, Milliseconds time, double progress)> valueAt;
    };

    [[nodiscard]] Milliseconds totalDuration() const { return duration_ * repeatCount_; }
    [[nodiscard]] bool runsBackwards(std::int64_t pass) const;
    void show(Milliseconds time, double progress);
    void scheduleFrame();
    void advance();
    void finish();

    Milliseconds duration_;
    Milliseconds startDelay_{0};
    bool holdsStartDuringDelay_ = false;
    int repeatCount_ = 1;
    RepeatBehavior repeatBehavior_ = RepeatBehavior::LOOP;
    QEasingCurve easing_{QEasingCurve::InOutSine};
    std::vector<Path> paths_;

    bool playing_ = false;
    Milliseconds startTime_{0};
    Timer timer_;
};

} // namespace fennick::display
