/*
 * Fits the pop-up to the orientation on opening, and again after each layout while it is open.
 */
#include "toolkit/popups/CenteredCallout.h"

#include "theme/SkinStyles.h"

namespace fennick::toolkit {

void CenteredCallout::resize() {
    CalloutLayout::setRadiusDependingOnAspectRatio(*background_);
    // The shadow gets the ground's radius, so that their corners match.
    setStyle(theme::SkinStyle::DROP_SHADOW_RADIUS, CalloutLayout::radiusDependingOnAspectRatio());
    layout_.setSizeDependingOnAspectRatio(form_ == Form::SMALL);
    // Reads the size set just before.
    layout_.center();
}

void CenteredCallout::onUpdateComplete() {
    if (isOpen())
        resize();
}

} // namespace fennick::toolkit
