/*
 * Measures, lays out and paints a switch and a radio button from size tables; each skin picks its
 * row by density when it is built. The moving parts are child elements made in createChildren():
 * layout places the switch's thumb, and an animation grows the radio button's dot. The state name
 * steers the rest: commitCurrentState() clears ripples and shows or hides the dot, and
 * drawBackground() repaints the shapes in the colours of the state.
 */
#include "theme/skins/ToggleSkins.h"

#include "display/animation/Animation.h"
#include "display/controls/ToggleSwitch.h"
#include "theme/InkRipple.h"

namespace fennick::theme {

using namespace display;
using namespace SkinStyle;

// The rows of SWITCH_SIZES fill these fields by position, so both must keep the same order. The
// thumb is taller than the track: 40 against 26 in one row, which leaves 7 above and 7 below.
struct ToggleSwitchSkin::Sizes {
    double thumbDiameter;
    QSizeF track;
    double trackRadius;
    ShadowSize shadow;
};

struct RadioButtonSkin::Sizes {
    double gap;
    double minimumSide;
    double ringRadius;
    /// From the left and from the top of the icon to the middle of the ring.
    double center;
    double ringWeight;
    double disabledDotRadius;
};

namespace {

constexpr DensityTable<ToggleSwitchSkin::Sizes> SWITCH_SIZES{{
    {108, {140, 70}, 38, {15, 5}},
    {80, {108, 52}, 28, {12, 4}},
    {52, {70, 34}, 19, {10, 3}},
    {40, {54, 26}, 14, {8, 2}},
    {26, {35, 17}, 9, {5, 1}},
    {20, {27, 13}, 7, {4, 1}},
}};

constexpr DensityTable<RadioButtonSkin::Sizes> RADIO_SIZES{{
    {40, 128, 32, 36, 8, 18},
    {30, 96, 24, 26, 6, 12},
    {20, 64, 16, 18, 4, 9},
    {12, 48, 12, 13, 3, 6},
    {8, 32, 8, 9, 2, 4.5},
    {6, 24, 6, 7, 1.5, 3},
}};

constexpr double THUMB_SHADOW_ALPHA = 0.3;
constexpr double DISABLED_RING_ALPHA = 0.5;
constexpr double RIPPLE_SCALE = 1.5;
constexpr Milliseconds SWITCH_RIPPLE_TIME{300};
constexpr Milliseconds RADIO_RIPPLE_TIME{400};
constexpr Milliseconds DOT_GROWTH_TIME{200};

} // namespace

ToggleSwitchSkin::ToggleSwitchSkin() : sizes_(forDensity(SWITCH_SIZES)) {}

void ToggleSwitchSkin::createChildren() {
    track_ = add<DrawingSurface>();
    thumb_ = add<DrawingSurface>();
    inkHolder_ = thumb_->add<InkHolder>();
}

void ToggleSwitchSkin::commitCurrentState() {
    // Entering "downAndSelected" clears the ripple too, so the next drawBackground() starts a
    // fresh one in the selected colour.
    if (stateContains("up") || stateContains("downAndSelected"))
        inkHolder_->destroyRipples();
    DimmingSkin::commitCurrentState();
}

QSizeF ToggleSwitchSkin::measure() {
    return {sizes_.track.width(), sizes_.thumbDiameter};
}

// With a track of 54 by 26 in a height of 40, the track starts at 7 and the thumb's middle runs
// from 13 at position 0 to 41 at position 1. The thumb's box has no size because its drawing is
// laid around its origin.
void ToggleSwitchSkin::layoutContents(double, double height) {
    track_->setLayoutBox({QPointF(0, roundUpAtHalf((height - sizes_.track.height()) / 2)), sizes_.track});
    // The thumb travels between the middles of the track's round ends.
    const double end = std::floor(track_->height() / 2);
    const double x = std::lerp(end, track_->width() - end, hostAs<ToggleSwitch>().thumbPosition());
    thumb_->setLayoutBox({std::round(x), roundUpAtHalf(height / 2), 0, 0});
}

// Paints into the surfaces of the track and the thumb, not into the drawing it is given. The track
// is drawn to its own box, so layoutContents() must have sized it before.
void ToggleSwitchSkin::drawBackground(Drawing&, double, double) {
    drawTrack();
    drawThumb();
    if (stateContains("down"))
        addRipple();
}

void ToggleSwitchSkin::drawTrack() {
    Drawing drawing;
    drawing.addRect(track_->box(), filled(style(selected() ? TRACK_COLOR_SELECTED : TRACK_COLOR, 0)),
                    CornerRadii::all(sizes_.trackRadius));
    track_->setDrawing(std::move(drawing));
}

void ToggleSwitchSkin::drawThumb() {
    const double radius = sizes_.thumbDiameter / 2;
    const QRectF circle(-radius, -radius, 2 * radius, 2 * radius);
    Drawing drawing;
    drawing.addEllipse(circle, filled(style(selected() ? THUMB_COLOR_SELECTED : THUMB_COLOR, 0)));
    drawing.addShadow(circle, sizes_.shadow.cast(THUMB_SHADOW_ALPHA), CornerRadii::all(radius));
    thumb_->setDrawing(std::move(drawing));
}

void ToggleSwitchSkin::addRipple() {
    // The ink holder is a child of the thumb, so {0, 0} is the thumb's middle and the ripple
    // travels with it. A skin of 54 by 40 has a diagonal of about 67.2, which gives about 100.8.
    inkHolder_->addSingleRipple({0, 0}, RIPPLE_SCALE * diagonalOf(size()),
                                selected() ? style(THUMB_COLOR_SELECTED, 0) : 0, SWITCH_RIPPLE_TIME);
}

RadioButtonSkin::RadioButtonSkin() : sizes_(forDensity(RADIO_SIZES)) {
    metrics = {.gap = sizes_.gap, .defaultSize = {sizes_.minimumSide, sizes_.minimumSide}, .centered = false};
}

void RadioButtonSkin::createChildren() {
    ButtonSkinBase::createChildren();
    setStyle(Style::TEXT_ALIGN, HorizontalAlign::LEFT);
    inkHolder_ = add<InkHolder>();
    ring_ = make<DrawingSurface>();
    // Twice the centre distance puts the middle of the surface's box on the middle of the ring: 26
    // for a centre of 13.
    ring_->setSize(2 * sizes_.center, 2 * sizes_.center);
    setOwnIcon(ring_);

    // This group fills the ring's surface, so the centred dot stays in the middle of the ring
    // while its size changes.
    const auto centerCircles = ring_->add<Group>();
    centerCircles->setId("centerCircles");
    centerCircles->setFullSize();
    dot_ = centerCircles->add<Ellipse>();
    dot_->setConstraints(Constraints::centered());
    dot_->setVisible(false);
    dotGrowth_ = make<Animation>(DOT_GROWTH_TIME);
    dotGrowth_->setEasing(QEasingCurve::OutSine);
    dotGrowth_->addPath(Task<double>{this, &RadioButtonSkin::showDot}, 0, 1);
}

// The dot grows only on reaching "upAndSelected" while it is hidden. Pressing and releasing a
// selected button leaves it visible, so it does not grow again. Disabling hides it, so a selected
// button that is enabled again replays the growth.
void RadioButtonSkin::commitCurrentState() {
    if (currentState() == "up" || stateContains("disabled")) {
        dotGrowth_->stop();
        dot_->setVisible(false);
    } else if (currentState() == "upAndSelected" && !dot_->visible()) {
        dot_->setVisible(true);
        dotGrowth_->play();
    }

    if (stateContains("down"))
        addRipples();
    else if (stateContains("up"))
        inkHolder_->destroyRipples();
    ButtonSkinBase::commitCurrentState();
}

void RadioButtonSkin::addRipples() {
    // The ink holder belongs to the skin, so the ring's position is added to turn its middle into
    // the skin's coordinates.
    inkHolder_->addSingleRipple(ring_->position() + ring_->box().center(), RIPPLE_SCALE * sizes_.minimumSide,
                                style(INK_COLOR, 0), RADIO_RIPPLE_TIME);
}

void RadioButtonSkin::showDot(double progress) {
    // For a centre of 13 the dot ends 12 wide; at a progress of 0.5 it is 6 wide and half
    // transparent.
    const double diameter = progress * (sizes_.center - 1);
    dot_->setSize(diameter, diameter);
    dot_->setAlpha(progress);
}

void RadioButtonSkin::drawBackground(Drawing& drawing, double, double) {
    if (style(Style::BACKGROUND_ALPHA, 1) > 0)
        drawing.addRect(box(), chromeFill(*this));
    drawRadioBtn();
    dot_->setFill(SolidColor{style(SELECT_COLOR, 0)});
}

// Disabled wins over selected in the choice of colour. The growing dot is hidden while the button
// is disabled, so a fixed one is painted here to keep the selection visible.
void RadioButtonSkin::drawRadioBtn() {
    const QPointF center = ring_->box().center();
    const bool selected = stateContains("AndSelected");
    const bool disabled = stateContains("disabled");
    const Rgb color = style(disabled ? DISABLED_COLOR : selected ? SELECT_COLOR : UNSELECT_COLOR, 0);
    const double opacity = disabled ? DISABLED_RING_ALPHA : 1;

    Drawing drawing;
    if (disabled && selected)
        drawing.addCircle(center, sizes_.disabledDotRadius, filled(color, opacity));
    drawing.addCircle(center, sizes_.ringRadius, outlined(color, sizes_.ringWeight, opacity));
    ring_->setDrawing(std::move(drawing));
}

} // namespace fennick::theme
