#include "toolkit/popups/CenteredCallout.h"

namespace fennick::toolkit {

void CenteredCallout::resize() {
    CalloutLayout::setRadiusDependingOnAspectRatio(*background_);
    layout_.setSizeDependingOnAspectRatio(form_ == Form::SMALL);
    layout_.center();
}

void CenteredCallout::onUpdateComplete() {
    if (isOpen())
        resize();
}

} // namespace fennick::toolkit
