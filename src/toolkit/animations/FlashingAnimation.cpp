/*
 * Animates one glow by two paths, one for its blur and one for its alpha, and swaps it in the
 * target's filter list at each alpha step. The target is held weakly, so the pulse may outlive it.
 */
#include "toolkit/animations/FlashingAnimation.h"

#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double BLUR_GLOWFILTER = 12; // dp
constexpr double ALPHA_GLOWFILTER = 1;

} // namespace

FlashingAnimation::FlashingAnimation(std::weak_ptr<Element> target, const Glow& glow, Milliseconds startDelay)
    : Animation(DURATION), target_(std::move(target)), glow_(glow) {
    setStartDelay(startDelay);
    // This path only stores the blur; the alpha path puts the glow on the target.
    addPath([this](double times) { glow_.blur = times * dp(BLUR_GLOWFILTER); },
            {{0ms, 1}, {INTERVAL, 2}, {2 * INTERVAL, 4}, {DURATION, 6}});
    addPath([this](double alpha) { update(alpha); },
            {{0ms, ALPHA_GLOWFILTER}, {INTERVAL, 0.7}, {2 * INTERVAL, 0.5}, {DURATION, 0.3}});
}

void FlashingAnimation::update(double alpha) {
    // Stopping empties worn_, so the next play announces its first update again.
    const bool first = !worn_;
    glow_.alpha = alpha;
    wear(glow_);
    if (first)
        dispatchEvent(FIRST_UPDATE);
}

void FlashingAnimation::wear(std::optional<Glow> glow) {
    const auto former = std::exchange(worn_, glow);
    const auto target = target_.lock();
    if (!target)
        return;
    Filters filters = target->filters();
    // The former glow is found by equality, so worn_ must hold exactly what was added last.
    if (former)
        std::erase(filters, Filter(*former));
    if (glow)
        filters.emplace_back(*glow);
    target->setFilters(std::move(filters));
}

} // namespace fennick::toolkit
