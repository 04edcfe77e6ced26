#pragma once

// The theme's answer to a touch: a translucent disc that spreads from a point, stays while the press lasts, and then
// fades out and leaves its holder.

#include "display/elements/Shapes.h"
#include "platform/core/Timer.h"

namespace fennick::display {
class Animation;
}

namespace fennick::theme {

class InkRipple : public display::Ellipse {
public:
    /// Starts growing at once, around a point of its holder, to a diameter of `size`.
    explicit InkRipple(QPointF origin, double size = 200, Rgb color = 0x999999,
                       Milliseconds duration = Milliseconds{400});

    /// A ripple that is no longer held fades when its growth ends.
    [[nodiscard]] bool isMouseDown() const { return isMouseDown_; }
    void release() { isMouseDown_ = false; }

    /// Fades the ripple out and removes it. Unless that is to be immediate, a running growth or fade starts over.
    void destroy(bool immediate = false);

protected:
    void initialize() override;

private:
    void showGrowth(double progress);
    void onGrowed();
    void startFade(double fromAlpha);
    void onTransparent();

    QPointF origin_;
    double finalSize_;
    double grownAlpha_;
    double fadeStartAlpha_ = 0;
    bool isMouseDown_ = true;
    std::shared_ptr<display::Animation> growth_;
    std::shared_ptr<display::Animation> fade_;
    Timer removal_;
};

/// Holds the ripples of a skin. They take no pointer, and their growth causes no layout around them.
class InkHolder : public display::Element {
public:
    InkHolder();

    [[nodiscard]] bool empty() const { return children().empty(); }

    /// Adds a ripple unless there still is one.
    void addSingleRipple(QPointF origin, double size, Rgb color, Milliseconds duration);
    /// Releases the ripple of the last press, and adds one that grows until it covers the holder's whole box.
    void addPressRipple(QPointF origin, Rgb color);
    void destroyRipples();

private:
    std::weak_ptr<InkRipple> currentRipple_;
};

[[nodiscard]] inline double diagonalOf(QSizeF size) {
    return std::hypot(size.width(), size.height());
}

} // namespace fennick::theme
