/*
 * Computes the size, position and corner radius of a pop-up from its owner's box and the
 * orientation. Everything is measured afresh from the free area on each call, so a caller repeats
 * the calls after a turn of the screen. The size has to be set before the pop-up is centred.
 */
#include "toolkit/popups/CalloutLayout.h"

#include "display/elements/Shapes.h"
#include "display/navigation/Callout.h"
#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"

namespace fennick::toolkit {

using namespace display;

namespace {

// In dp
constexpr double DEFAULT_SMALL_WIDTH_IN_LANDSCAPE_MODE = 480;
constexpr double DEFAULT_SMALL_HEIGHT_IN_LANDSCAPE_MODE = 180;
constexpr double RADIUS = 12;

} // namespace

// The small size is converted from dp once, here; the setters take values that are already
// converted.
CalloutLayout::CalloutLayout(Callout& callout)
    : callout_(callout),
      smallSize_(dp(DEFAULT_SMALL_WIDTH_IN_LANDSCAPE_MODE), dp(DEFAULT_SMALL_HEIGHT_IN_LANDSCAPE_MODE)) {}

double CalloutLayout::radiusDependingOnAspectRatio() {
    // In portrait the band reaches both sides of the free area, so its corners stay square.
    return AspectRatio::landscape() ? dp(RADIUS) : 0;
}

void CalloutLayout::setRadiusDependingOnAspectRatio(Rect& background) {
    background.setRadius(radiusDependingOnAspectRatio());
}

void CalloutLayout::setSizeDependingOnAspectRatio(bool small) {
    if (!AspectRatio::landscape())
        callout_.setSize(defaultSizeInPortraitMode());
    else
        callout_.setSize(small ? minSizeInLandscapeMode() : defaultSizeInLandscapeMode());
}

void CalloutLayout::center() {
    callout_.setPosition(centerX(), middleY());
}

QSizeF CalloutLayout::defaultSizeInLandscapeMode() const {
    // The margin counts on both sides: with a padding of 16, a free area of 800 by 360 leaves 768
    // by 328.
    return freeArea().size() - 2 * QSizeF(outerPadding(), outerPadding());
}

QSizeF CalloutLayout::defaultSizeInPortraitMode() const {
    return {freeArea().width(), freeArea().height() / 2};
}

double CalloutLayout::centerX() const {
    // Uses the pop-up's current width: a free area from 40 to 840 has its centre at 440, so a
    // pop-up 480 wide starts at 200.
    return freeArea().center().x() - callout_.width() / 2;
}

double CalloutLayout::middleY() const {
    return freeArea().center().y() - callout_.height() / 2;
}

QRectF CalloutLayout::freeArea() const {
    const Element* owner = callout_.owner();
    // An empty area stands for a pop-up without an owner.
    if (!owner)
        return {};
    return owner->box().marginsRemoved(Notch::insets());
}

} // namespace fennick::toolkit
