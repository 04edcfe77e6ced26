/*
 * Paints push buttons, round buttons, stepper arrows and scroll thumbs in sizes picked by density.
 * A constructor takes its row from a table and, except for the thumb, copies the layout values
 * into metrics; radii, shadows and the like are kept for drawing. RippleButtonSkin starts a ripple
 * on a press, and its drawFace ends the ripples when it draws a button that is not pressed. The
 * skins built on it mainly choose the face, the corner radius and the shadow, so a path that
 * bypasses drawFace has to see to the ripples itself.
 */
#include "theme/skins/ButtonSkins.h"

#include "display/controls/SkinnableComponent.h"
#include "theme/InkRipple.h"

#include <QTransform>

namespace fennick::theme {

using namespace display;
using namespace SkinStyle;

struct ButtonSkin::Sizes {
    double gap;
    QSizeF defaultSize;
    double cornerRadius;
    double roundedCornerRadius;
    ShadowSize shadow;
    double borderSize;
};

struct NumericStepperButtonSkin::Sizes {
    double gap;
    Padding padding;
    QSizeF defaultSize;
    double cornerRadius;
    ShadowSize shadow;
    double arrowScale;
};

namespace {

constexpr double RAISED_SHADOW_ALPHA = 0.3;
constexpr double CIRCLE_SHADOW_ALPHA = 0.4;

constexpr DensityTable<ButtonSkin::Sizes> BUTTON_SIZES{{
    {20, {128, 144}, 16, 80, {10, 5}, 4},
    {15, {96, 108}, 12, 60, {8, 4}, 3},
    {10, {172, 72}, 8, 40, {6, 3}, 2},
    {7, {110, 45}, 6, 30, {4, 2}, 2},
    {5, {88, 36}, 4, 20, {3, 1}, 1},
    {4, {66, 27}, 3, 15, {2, 1}, 1},
}};

struct SquareSizes {
    double gap;
    Padding padding;
    double side;
    // Has a default so that TRANSPARENT_SIZES, whose skin casts no shadow, can leave it out.
    ShadowSize shadow{};
};

constexpr DensityTable<SquareSizes> CIRCLE_SIZES{{
    {20, Padding::all(40), 128, {15, 8}},
    {15, Padding::all(30), 96, {12, 6}},
    {10, Padding::all(20), 72, {10, 6}},
    {7, Padding::all(15), 45, {8, 6}},
    {5, Padding::all(10), 30, {5, 1}},
    {4, Padding::all(8), 27, {4, 3}},
}};

constexpr DensityTable<SquareSizes> TRANSPARENT_SIZES{{
    {20, Padding::all(20), 172},
    {14, Padding::symmetric(16, 0), 130},
    {10, Padding::all(10), 86},
    {7, Padding::all(8), 65},
    {5, Padding::all(5), 43},
    {4, Padding::all(4), 32},
}};

constexpr DensityTable<NumericStepperButtonSkin::Sizes> STEPPER_SIZES{{
    {20, Padding::symmetric(60, 40), {228, 144}, 10, {15, 8}, 4},
    {15, Padding::symmetric(45, 30), {196, 108}, 8, {12, 6}, 3},
    {10, Padding::symmetric(30, 20), {172, 72}, 6, {10, 6}, 2},
    {7, Padding::symmetric(23, 15), {110, 45}, 4, {8, 6}, 1.5},
    {5, Padding::symmetric(15, 10), {88, 36}, 3, {5, 1}, 1},
    {4, Padding::symmetric(12, 8), {66, 27}, 2, {4, 3}, 0.75},
}};

constexpr DensityTable<Padding> SCROLL_THUMB_PADDINGS{
    {{8, 0, 8, 10}, {6, 0, 6, 8}, {4, 0, 4, 5}, {3, 0, 3, 4}, {2, 0, 2, 3}, {2, 0, 2, 2}}};

/// A pressed button casts its shadow twice as far.
DropShadow buttonShadow(ShadowSize size, double alpha, bool pressed) {
    // Only the distance grows: {6, 3} becomes blur 6 and distance 6 while pressed.
    return ShadowSize{size.blur, (pressed ? 2 : 1) * size.distance}.cast(alpha);
}

Ink pressedFill(const SkinBase& skin) {
    return filledBy(skin, DOWN_COLOR, DOWN_ALPHA);
}

// Scales the outline about the origin, which also moves it, and so measures its centre only
// afterwards. At scale 2 the bounds run from 24 to 46.24 across and from 18 to 54 down; their
// centre (35.12, 36) is then shifted onto the given one.
QPainterPath chevronAround(QPointF center, double scale) {
    QPainterPath path;
    path.addPolygon(QPolygonF({{23.12, 11.12}, {21, 9}, {12, 18}, {21, 27}, {23.12, 24.88}, {16.24, 18}}));
    path.closeSubpath();
    path = QTransform::fromScale(scale, scale).map(path);
    return path.translated(center - path.boundingRect().center());
}

} // namespace

void RippleButtonSkin::createChildren() {
    ButtonSkinBase::createChildren();
    inkHolder_ = add<InkHolder>();
    // Cuts the ripples at the holder's box, which layoutContents keeps equal to the button's.
    inkHolder_->setClipped(true);
    // INK_COLOR is read at each press, so a changed style shows from the next ripple on.
    hostComponent()->addEventListener(PointerEvent::PRESS, this, [this](const PointerEvent& event) {
        inkHolder_->addPressRipple(event.localPoint, style(INK_COLOR, 0));
    });
}

void RippleButtonSkin::commitProperties() {
    ButtonSkinBase::commitProperties();
    // Children added after the holder, such as the stepper's chevron, would otherwise cover the
    // ripples.
    bringToFront(inkHolder_.get());
}

void RippleButtonSkin::layoutContents(double width, double height) {
    ButtonSkinBase::layoutContents(width, height);
    inkHolder_->setLayoutBox(box());
}

void RippleButtonSkin::drawFace(Drawing& drawing, Face face, double radius) {
    const auto corners = CornerRadii::all(radius);
    // The pressed fill is the same for all three faces. Returning here skips destroyRipples, so
    // the ripple goes on while the button is held.
    if (pressed()) {
        drawing.addRect(box(), pressedFill(*this), corners);
        return;
    }
    // CLEAR draws nothing here but still goes on to end the ripples.
    if (face != Face::CLEAR)
        drawing.addRect(box(), face == Face::OPAQUE ? filled(style(CHROME_COLOR, 0)) : chromeFill(*this), corners);
    inkHolder_->destroyRipples();
}

void RippleButtonSkin::drawRaisedFace(Drawing& drawing, double radius, ShadowSize shadow) {
    drawFace(drawing, Face::FILLED, radius);
    // The shadow has the box and the radius of the face, so that their outlines match.
    drawing.addShadow(box(), buttonShadow(shadow, RAISED_SHADOW_ALPHA, pressed()), CornerRadii::all(radius));
}

// sizes_ refers to a row of a table with static storage and is read again at each drawing. Padding
// is not set here, unlike in the other button skins with a size table, so metrics keeps the value
// it had.
ButtonSkin::ButtonSkin() : sizes_(forDensity(BUTTON_SIZES)) {
    metrics.gap = sizes_.gap;
    metrics.defaultSize = sizes_.defaultSize;
    metrics.borderSize = sizes_.borderSize;
}

void ButtonSkin::createChildren() {
    RippleButtonSkin::createChildren();
    setStyle(Style::TEXT_ALIGN, HorizontalAlign::CENTER);
}

void ButtonSkin::drawBackground(Drawing& drawing, double, double) {
    // Without the style the mode is NONE, which ends in the default case: no background, not even
    // while pressed, and the ripples are left alone.
    switch (style(CONTENT_BACKGROUND_BORDER, BorderMode::NONE)) {
    case BorderMode::REVERSE:
        reverseLabelColor();
        return drawFace(drawing, Face::OPAQUE, sizes_.cornerRadius);
    case BorderMode::PLAIN:
        return drawFace(drawing, Face::FILLED, sizes_.cornerRadius);
    case BorderMode::RAISED:
        return drawRaisedFace(drawing, sizes_.cornerRadius, sizes_.shadow);
    case BorderMode::ROUNDED:
        return drawRaisedFace(drawing, sizes_.roundedCornerRadius, sizes_.shadow);
    case BorderMode::ROUNDED_EMPTY:
        return drawOutline(drawing);
    case BorderMode::FLAT:
        return drawFace(drawing, Face::CLEAR, sizes_.cornerRadius);
    default:
        return;
    }
}

void ButtonSkin::reverseLabelColor() {
    if (currentState() == "up")
        setStyle(Style::COLOR, style(CHROME_COLOR, 0));
    else if (pressed() || currentState() == "disabled")
        setStyle(Style::COLOR, style(DOWN_COLOR, 0));
}

void ButtonSkin::drawOutline(Drawing& drawing) {
    // Inside the box, where a line of whole pixels stays sharp.
    const double inset = metrics.borderSize / 2;
    // The line is centred on this rectangle's edge: with a border of 4 the inset is 2 and the line
    // covers the pixels from 0 to 4. A press changes only its colour and adds no fill.
    drawing.addRect(box().adjusted(inset, inset, -inset, -inset),
                    outlined(style(pressed() ? DOWN_COLOR : CHROME_COLOR, 0), metrics.borderSize),
                    CornerRadii::all(sizes_.roundedCornerRadius));
    // This path does not go through drawFace, so it has to end the ripples itself.
    if (!pressed())
        inkHolder().destroyRipples();
}

ButtonCircleSkin::ButtonCircleSkin() : shadow_(forDensity(CIRCLE_SIZES).shadow) {
    const SquareSizes& sizes = forDensity(CIRCLE_SIZES);
    // One side serves as width and height, so the default size is a square that the circle fills.
    metrics = {sizes.gap, sizes.padding, {sizes.side, sizes.side}};
}

void ButtonCircleSkin::createChildren() {
    ButtonSkinBase::createChildren();
    setStyle(Style::TEXT_ALIGN, HorizontalAlign::CENTER);
}

void ButtonCircleSkin::drawBackground(Drawing& drawing, double width, double) {
    const bool pressed = currentState() == "down";
    drawing.addShadow({0, 0, width, width}, buttonShadow(shadow_, CIRCLE_SHADOW_ALPHA, pressed),
                      CornerRadii::all(width / 2));
    drawing.addCircle(box().center(), width / 2, pressed ? pressedFill(*this) : chromeFill(*this));
}

TransparentActionButtonSkin::TransparentActionButtonSkin() {
    const SquareSizes& sizes = forDensity(TRANSPARENT_SIZES);
    metrics = {sizes.gap, sizes.padding, {sizes.side, sizes.side}};
}

void TransparentActionButtonSkin::drawBackground(Drawing& drawing, double, double) {
    // CLEAR paints nothing unless the button is pressed, but the call is still needed, because it
    // ends the ripples after the release.
    drawFace(drawing, Face::CLEAR, 0);
}

NumericStepperButtonSkin::NumericStepperButtonSkin() : sizes_(forDensity(STEPPER_SIZES)) {
    metrics = {sizes_.gap, sizes_.padding, sizes_.defaultSize};
}

void NumericStepperButtonSkin::createChildren() {
    RippleButtonSkin::createChildren();
    // The square is as high as the default size, whatever height the button gets later. At a
    // height of 72 and an arrow scale of 2, the chevron is 22.24 wide and 36 high.
    const double side = sizes_.defaultSize.height();
    const auto square = add<DrawingSurface>();
    square->setId("chevron");
    square->setSize(side, side);
    Drawing chevron;
    // Drawn once, when the children are created, so ARROW_COLOR has to be set by then.
    chevron.addPath(chevronAround(square->box().center(), sizes_.arrowScale), filled(style(ARROW_COLOR, 0)));
    square->setDrawing(std::move(chevron));
}

void NumericStepperButtonSkin::drawBackground(Drawing& drawing, double, double) {
    // Any mode but these two draws no background, not even the pressed one.
    const auto mode = style(CONTENT_BACKGROUND_BORDER);
    if (mode == BorderMode::RAISED)
        drawRaisedFace(drawing, sizes_.cornerRadius, sizes_.shadow);
    else if (mode == BorderMode::FLAT)
        drawFace(drawing, Face::CLEAR, sizes_.cornerRadius);
}

HScrollBarThumbSkin::HScrollBarThumbSkin() : padding_(forDensity(SCROLL_THUMB_PADDINGS)) {}

void HScrollBarThumbSkin::drawBackground(Drawing& drawing, double, double) {
    const QRectF bar = box().adjusted(padding_.left, 0, -padding_.right, -padding_.bottom);
    // Padding can use up a short thumb: 4 on the left and 4 on the right leave nothing of a width
    // of 8. QRectF counts negative sizes as empty too, so such a bar is skipped.
    if (!bar.isEmpty())
        drawing.addRect(bar.translated(0.5, 0.5), filledBy(*this, THUMB_COLOR, THUMB_ALPHA));
}

} // namespace fennick::theme
