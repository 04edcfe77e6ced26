#pragma once

// A glow pulse: the glow widens and pales. The target wears the glow only while the pulse runs, over its own filters.

#include "display/animation/Animation.h"
#include "display/elements/Element.h"

namespace fennick::toolkit {

class FlashingAnimation : public display::Animation {
public:
    static constexpr Milliseconds INTERVAL = 300ms;
    static constexpr Milliseconds DURATION = 3 * INTERVAL;

    /// Once per play, when the delay has passed and the glow appears.
    static constexpr EventType<> FIRST_UPDATE{"effectFirstUpdate"};

    /// The glow gives colour and strength; the pulse sets its blur and alpha.
    FlashingAnimation(std::weak_ptr<display::Element> target, const display::Glow& glow, Milliseconds startDelay = 0ms);

protected:
    void onStopped() override { wear(std::nullopt); }

private:
    void update(double alpha);
    void wear(std::optional<display::Glow> glow);

    std::weak_ptr<display::Element> target_;
    display::Glow glow_;
    std::optional<display::Glow> worn_;
};

} // namespace fennick::toolkit
