/*
 * Draws a pop-up's frame and delays the end of its closing until a fade has run. A state change is
 * completed at once on opening, but on closing only by the fade's END event, so each path through
 * commitCurrentState has to lead to completeStateChange.
 */
#include "theme/skins/CalloutSkin.h"

#include "display/animation/ElementAnimation.h"
#include "theme/skins/SkinSupport.h"

namespace fennick::theme {

using namespace display;

struct CalloutSkin::Sizes {
    ShadowSize shadow;
    double cornerRadius;
};

namespace {

constexpr DensityTable<CalloutSkin::Sizes> SIZES{
    {{{32, 8}, 32}, {{24, 6}, 24}, {{16, 4}, 16}, {{12, 3}, 12}, {{8, 2}, 8}, {{6, 1}, 6}}};
constexpr double SHADOW_ALPHA = 0.8;
constexpr Milliseconds FADE_TIME{200};

} // namespace

CalloutSkin::CalloutSkin() : sizes_(forDensity(SIZES)) {}

void CalloutSkin::createChildren() {
    ContainerSkin::createChildren();
    fade_ = make<Fade>(weak(this), FADE_TIME, 1, 0);
    fade_->addEventListener(Animation::END, this, &CalloutSkin::completeStateChange);
}

void CalloutSkin::commitCurrentState() {
    const bool open = currentState() == "normal" || currentState() == "disabled";
    // Fades only on the step from open to closed. A skin that was never open, or that changes
    // between two closed states, is hidden at once.
    if (std::exchange(isOpen_, open) && !open) {
        // Starts from the present alpha, so that a dimmed callout does not flash up first.
        fade_->setAlphas(alpha(), 0);
        fade_->play();
        return;
    }
    // A fade still running from an earlier closing would go on changing the alpha set below.
    fade_->stop();
    setAlpha(open ? stateAlpha(*this) : 0);
    completeStateChange();
}

void CalloutSkin::drawBackground(Drawing& drawing, double, double) {
    const bool framed = style(SkinStyle::CONTENT_BACKGROUND_APPEARANCE) != BackgroundAppearance::NONE;
    contentGroup()->setClipped(framed);
    drawing.addShadow(box(), sizes_.shadow.cast(SHADOW_ALPHA),
                      CornerRadii::all(style(SkinStyle::DROP_SHADOW_RADIUS, 0)));
    // A fully transparent background is not added at all; the shadow and the cut remain.
    if (framed && style(SkinStyle::CONTENT_BACKGROUND_ALPHA, 1) > 0)
        drawing.addRect(box(), contentFill(*this), CornerRadii::all(sizes_.cornerRadius));
}

} // namespace fennick::theme
