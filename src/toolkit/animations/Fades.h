#pragma once

// Fades with fixed manners. Each replaces an alpha that would defeat its purpose by its default.
//
//     make<FadingInAnimation>(row, 500ms, 1000ms)->play();

#include "display/animation/ElementAnimation.h"

namespace fennick::toolkit {

/// Its target shows the start alpha while it waits for its turn.
class FadingInAnimation : public display::Fade {
public:
    FadingInAnimation(std::weak_ptr<display::Element> target, Milliseconds duration, Milliseconds startDelay = 0ms,
                      double alphaFrom = 0, double alphaTo = 1);
};

class FadingOutAnimation : public display::Fade {
public:
    /// Fades the target's drop shadow in place of the target.
    static std::shared_ptr<FadingOutAnimation> ofShadow(std::weak_ptr<display::Element> target, Milliseconds duration,
                                                        double alphaFrom);

    FadingOutAnimation(std::weak_ptr<display::Element> target, Milliseconds duration, Milliseconds startDelay = 0ms,
                       double alphaFrom = 1, double alphaTo = 0);
};

/// There and back again, each way over the duration. setRepeatCount() changes the number of ways.
class BlinkingAnimation : public display::Fade {
public:
    BlinkingAnimation(std::weak_ptr<display::Element> target, Milliseconds duration, Milliseconds startDelay = 0ms,
                      double alphaFrom = 0, double alphaTo = 1);
};

} // namespace fennick::toolkit
