/*
 * Paints the home screen's ground from a plain colour and two translucent shades, one across and
 * one down, whose gradients refill() sets anew for each size.
 */
#include "home/HomeScreenContainer.h"

#include "display/elements/Shapes.h"
#include "display/navigation/View.h"
#include "foundation/appearance/BaseColors.h"
#include "toolkit/shapes/BackgroundFill.h"

namespace fennick::home {

using namespace display;
using toolkit::BackgroundFill;

namespace {

constexpr double SHADE_ALPHA = 0.2;

} // namespace

void HomeScreenContainer::createBackground() {
    // Index 0 puts the ground behind all else in the parent view.
    const auto background = parentView()->addElementAt(make<Group>(), 0);
    background->setFullSize();
    background->keepAsLayer();
    background->add<Rect>(SolidColor{foundation::BaseColors::primaryColor()})->setFullSize();
    for (auto* shade : {&horizontalShade_, &verticalShade_}) {
        *shade = background->add<Rect>();
        (*shade)->setFullSize();
        (*shade)->setAlpha(SHADE_ALPHA);
    }
}

// createBackground() has to run first, as it makes the shades. The gradients take shares of the
// side, not lengths: a reach of 60 in a width of 400 becomes 0.15.
void HomeScreenContainer::refill(const Padding& reach) {
    horizontalShade_->setFill(BackgroundFill::homeScreen(reach.left / width(), reach.right / width(), false));
    verticalShade_->setFill(BackgroundFill::homeScreen(reach.top / height(), reach.bottom / height(), true));
}

} // namespace fennick::home
