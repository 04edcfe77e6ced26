#pragma once

// Three circles in a row that swell and shrink in a wave. They step by a timer after start(), or by hand with toggle().

#include "display/elements/DrawingSurface.h"
#include "foundation/appearance/Dimensions.h"
#include "platform/core/Timer.h"

namespace fennick::toolkit {

class CirclesInRow : public display::DrawingSurface {
public:
    static constexpr Milliseconds DEFAULT_ANIMATION_INTERVAL = 40ms;
    static constexpr double DEFAULT_SCALE_FACTOR = 1;

    static double defaultPadding() { return dp(6); }

    /// An argument that is not above 0 takes its default. Leaving the stage stops the circles.
    void start(double scaleFactor = 0, Milliseconds interval = 0ms);
    /// The last phase stays drawn.
    void stop() { timer_.stop(); }
    [[nodiscard]] bool running() const { return timer_.running(); }

    /// Draws the next phase.
    void toggle();
    /// Draws the present phase; nothing before the first step.
    void draw();

    void switchToDarkMode() { setDarkMode(true); }
    void switchToDefaultMode() { setDarkMode(false); }

    [[nodiscard]] double horizontalPadding() const { return horizontalPadding_; }
    void setHorizontalPadding(double padding);
    [[nodiscard]] double verticalPadding() const { return verticalPadding_; }
    void setVerticalPadding(double padding);

protected:
    QSizeF measure() override;
    void onRemovedFromStage() override { stop(); }

private:
    void setDarkMode(bool darkMode);
    void addCircle(display::Drawing& drawing, int place, int sizeIndex) const;

    double horizontalPadding_ = defaultPadding();
    double verticalPadding_ = defaultPadding();
    double scaleFactor_ = DEFAULT_SCALE_FACTOR;
    bool darkMode_ = false;
    /// Counts from 1; 0 before the first step.
    std::size_t phase_ = 0;
    Timer timer_;
};

} // namespace fennick::toolkit
