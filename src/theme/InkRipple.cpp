/*
 * Shows a touch as a disc that grows, fades and then leaves its parent. The growth animation
 * drives size and alpha, and its end starts the fade unless the press is still held. The fade
 * lowers the alpha alone, while a timer of the same length does the removal. The holder adds the
 * discs and releases or destroys them.
 */
#include "theme/InkRipple.h"

#include "display/animation/Animation.h"

namespace fennick::theme {

using namespace display;

namespace {

constexpr double START_ALPHA = 0.4;
constexpr double GROWN_ALPHA = 0.2;
constexpr Milliseconds FADE_TIME{400};
constexpr Milliseconds PRESS_GROWTH_TIME{1200};

} // namespace

InkRipple::InkRipple(QPointF origin, double size, Rgb color, Milliseconds duration)
    : Ellipse(SolidColor{color}), origin_(origin), finalSize_(size), grownAlpha_(GROWN_ALPHA),
      growth_(make<Animation>(duration)), fade_(make<Animation>(FADE_TIME)) {
    growth_->setEasing(QEasingCurve::OutSine);
    fade_->setEasing(QEasingCurve::OutSine);
}

void InkRipple::initialize() {
    growth_->addPath(Task<double>{this, &InkRipple::showGrowth}, 0, 1);
    growth_->addEventListener(Animation::END, this, &InkRipple::onGrowed);
    growth_->play();
}

// For a final size of 200, progress 0.5 gives a diameter of 100.5 and a reach of 50, so the disc
// stays centred on its origin to within half a pixel.
void InkRipple::showGrowth(double progress) {
    const double diameter = std::lerp(1.0, finalSize_, progress);
    const double reach = progress * finalSize_ / 2;
    setLayoutBox({origin_.x() - reach, origin_.y() - reach, diameter, diameter});
    // A running fade owns the alpha; growth may then change only the box.
    if (!fade_->isPlaying())
        setAlpha(std::lerp(START_ALPHA, grownAlpha_, progress));
}

void InkRipple::onGrowed() {
    if (alpha() <= 0)
        onTransparent();
    else if (!isMouseDown_)
        destroy();
}

void InkRipple::destroy(bool immediate) {
    release();
    if (!immediate && fade_->isPlaying()) {
        removal_.stop();
        startFade(fadeStartAlpha_);
    } else if (!immediate && growth_->isPlaying()) {
        // The replayed growth now ends at alpha 0, which onGrowed() takes as the sign to remove
        // the ripple without a further fade.
        grownAlpha_ = 0;
        growth_->play();
    } else {
        startFade(alpha());
    }
}

void InkRipple::startFade(double fromAlpha) {
    fadeStartAlpha_ = fromAlpha;
    fade_->clearPaths();
    fade_->addPath(Task<double>{this, &InkRipple::setAlpha}, fromAlpha, 0);
    fade_->play();
    // A further fade does not put off the end of the first, however often the skin is redrawn.
    if (!removal_.running())
        removal_.startOnce(FADE_TIME, {this, &InkRipple::onTransparent});
}

void InkRipple::onTransparent() {
    growth_->stop();
    fade_->stop();
    removal_.stop();
    removeFromParent();
}

InkHolder::InkHolder() {
    setId("inkHolder");
    setHitArea(HitArea::NONE);
}

void InkHolder::addSingleRipple(QPointF origin, double size, Rgb color, Milliseconds duration) {
    if (empty())
        appendChild(make<InkRipple>(origin, size, color, duration));
}

void InkHolder::addPressRipple(QPointF origin, Rgb color) {
    if (const auto last = currentRipple_.lock())
        last->release();
    // Twice the diagonal makes the radius one diagonal, enough from any point inside: a box of 300
    // by 400 gets a diameter of 1000.
    const auto ripple = make<InkRipple>(origin, 2 * diagonalOf(size()), color, PRESS_GROWTH_TIME);
    appendChild(ripple);
    currentRipple_ = ripple;
}

void InkHolder::destroyRipples() {
    // The cast requires that this holder has no children but ripples.
    for (const auto& ripple : children())
        static_cast<InkRipple&>(*ripple).destroy(true);
}

} // namespace fennick::theme
