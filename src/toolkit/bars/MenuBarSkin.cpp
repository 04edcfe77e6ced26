/*
 * Draws the surface, the rim and the dividing line behind a menu bar's items. One table row per
 * edge names the sides and corners concerned through pointers to members, so the same steps in
 * initialize() serve all four edges. Sizes and corners are worked out once from the shared look,
 * the orientation and the notch, whereas fills and stroke go through applySharedLook(), which runs
 * at the end of initialize() and again at each PROPERTY_CHANGE.
 */
#include "toolkit/bars/MenuBarSkin.h"

#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double BACKGROUND_RADIUS = 6; // dp

using Side = std::optional<double> Constraints::*;
using Corner = double CornerRadii::*;

struct Form {
    const char* styleName;
    Qt::Orientation orientation;
    Side outerSide;
    Side innerSide;
    /// The inner corners at the left or top end, and at the other end.
    Corner firstCorner;
    Corner lastCorner;
    /// The rim's shadow falls back onto the bar.
    double shadowAngle;
};

/// In the order of BarFixing.
constexpr Form FORMS[] = {
    {"hBottomMenuBar", Qt::Horizontal, &Constraints::bottom, &Constraints::top, &CornerRadii::topLeft,
     &CornerRadii::topRight, 90},
    {"vLeftMenuBar", Qt::Vertical, &Constraints::left, &Constraints::right, &CornerRadii::topRight,
     &CornerRadii::bottomRight, 180},
    {"vRightMenuBar", Qt::Vertical, &Constraints::right, &Constraints::left, &CornerRadii::topLeft,
     &CornerRadii::bottomLeft, 360},
    {"hTopMenuBar", Qt::Horizontal, &Constraints::top, &Constraints::bottom, &CornerRadii::bottomLeft,
     &CornerRadii::bottomRight, 270},
};

// The enum value is the index: BOTTOM is 0, LEFT 1, RIGHT 2 and TOP 3. A new or moved BarFixing
// value needs the same change in FORMS.
const Form& formAt(BarFixing edge) {
    return FORMS[static_cast<int>(edge)];
}

Constraints insetAt(Side side, double inset) {
    Constraints constraints = Constraints::edges();
    constraints.*side = inset;
    return constraints;
}

// Corners are rounded only while the bar runs along the screen's shorter side. A left bar in
// landscape with Notch::onTheTop() gets 6 dp at its top right corner, and at the bottom right one
// only if onTheBottom() holds too.
CornerRadii cornersAtCutOut(const Form& form) {
    const bool horizontal = form.orientation == Qt::Horizontal;
    CornerRadii radii;
    if (horizontal ? AspectRatio::portrait() : AspectRatio::landscape()) {
        if (horizontal ? Notch::onTheLeft() : Notch::onTheTop())
            radii.*form.firstCorner = dp(BACKGROUND_RADIUS);
        if (horizontal ? Notch::onTheRight() : Notch::onTheBottom())
            radii.*form.lastCorner = dp(BACKGROUND_RADIUS);
    }
    return radii;
}

} // namespace

void MenuBarSkin::initialize() {
    Group::initialize();
    setFullSize();

    const Form& form = formAt(edge_);
    const MenuBarLook& look = MenuBarBase::sharedLook();
    const bool horizontal = form.orientation == Qt::Horizontal;
    const double contentExtent = horizontal ? look.horizontalContentHeight : look.verticalContentWidth;
    const CornerRadii corners = cornersAtCutOut(form);

    background_ = add<Rect>();
    background_->setFullSize();
    background_->setRadii(corners);

    // The rim is too thin for the radius of a corner, and stops short of it.
    Constraints beyondContent = insetAt(form.outerSide, contentExtent);
    (horizontal ? beyondContent.left : beyondContent.top) = corners.*form.firstCorner;
    (horizontal ? beyondContent.right : beyondContent.bottom) = corners.*form.lastCorner;
    // Covers what lies beyond the content: with a content width of 58 dp, a left bar's rim starts
    // 58 dp from the left.
    rim_ = add<Rect>();
    rim_->setConstraints(beyondContent);
    rim_->setFilters({MenuBarBase::dropShadowFilter(form.shadowAngle)});

    line_ = add<Line>(Stroke{}, form.orientation);
    // Without the inner side, the line stays where the content ends instead of being stretched
    // across the rim.
    beyondContent.*form.innerSide = std::nullopt;
    line_->setConstraints(beyondContent);

    // Needs all three shapes, so it follows their creation.
    applySharedLook();
    MenuBarBase::staticEventDispatcher().addEventListener(foundation::PROPERTY_CHANGE, this,
                                                          &MenuBarSkin::applySharedLook);
}

void MenuBarSkin::applySharedLook() {
    const MenuBarLook& look = MenuBarBase::sharedLook();
    background_->setFill(SolidColor{look.backgroundColor, look.backgroundAlpha});
    rim_->setFill(background_->fill());
    line_->setStroke({SolidColor{look.strokeColor, look.strokeAlpha}, look.strokeWeight});
}

QString MenuBarSkin::barStyleName() const {
    return formAt(edge_).styleName;
}

Constraints MenuBarSkin::contentConstraints() const {
    return insetAt(formAt(edge_).innerSide, MenuBarBase::edgeSize());
}

} // namespace fennick::toolkit
