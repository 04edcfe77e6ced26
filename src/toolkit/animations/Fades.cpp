/*
 * Sets up fades that differ in their valid alphas, their delay and their repeats. The helpers
 * check each alpha before it reaches the base class, so the paths are built from corrected values.
 */
#include "toolkit/animations/Fades.h"

namespace fennick::toolkit {

using namespace display;

namespace {

double alphaOr(double alpha, double fallback) {
    return alpha >= 0 && alpha <= 1 ? alpha : fallback;
}

double notOpaque(double alpha) {
    return alpha >= 0 && alpha < 1 ? alpha : 0;
}

double notTransparent(double alpha) {
    return alpha > 0 && alpha <= 1 ? alpha : 1;
}

} // namespace

FadingInAnimation::FadingInAnimation(std::weak_ptr<Element> target, Milliseconds duration, Milliseconds startDelay,
                                     double alphaFrom, double alphaTo)
    : Fade(std::move(target), duration, notOpaque(alphaFrom), notTransparent(alphaTo)) {
    setStartDelay(startDelay);
    // Without this the target would keep its former alpha during the delay and then jump to the
    // start value.
    setHoldsStartDuringDelay(true);
}

std::shared_ptr<FadingOutAnimation> FadingOutAnimation::ofShadow(std::weak_ptr<Element> target, Milliseconds duration,
                                                                 double alphaFrom) {
    auto fade = make<FadingOutAnimation>(std::move(target), duration, 0ms, alphaFrom);
    // The constructor has already set up a fade of the target itself; unless it is cleared, the
    // target would fade along with its shadow.
    fade->clearPaths();
    fade->animate(Property::SHADOW_ALPHA, fade->alphaFrom(), fade->alphaTo());
    return fade;
}

FadingOutAnimation::FadingOutAnimation(std::weak_ptr<Element> target, Milliseconds duration, Milliseconds startDelay,
                                       double alphaFrom, double alphaTo)
    : Fade(std::move(target), duration, notTransparent(alphaFrom), notOpaque(alphaTo)) {
    setStartDelay(startDelay);
}

BlinkingAnimation::BlinkingAnimation(std::weak_ptr<Element> target, Milliseconds duration, Milliseconds startDelay,
                                     double alphaFrom, double alphaTo)
    : Fade(std::move(target), duration, alphaOr(alphaFrom, 0), alphaOr(alphaTo, 1)) {
    setStartDelay(startDelay);
    // Two runs with the second reversed: from 0 to 1, then back to 0.
    setRepeatCount(2);
    setRepeatBehavior(RepeatBehavior::REVERSE);
}

} // namespace fennick::toolkit
