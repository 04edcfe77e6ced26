// The element's box: its position, its size rules, its transform, and what a change of them invalidates.

#include "display/elements/Element.h"
#include "display/layout/LayoutPass.h"

#include <QTransform>

namespace fennick::display {

namespace {

// Returns a copy of the struct with one field replaced, so a setter can hand a complete new value
// to setSizeRules() or setConstraints(), which compare and store it. The field's type is deduced
// from the member pointer alone; std::type_identity_t lets the value convert to it, as a plain
// double may have to.
template <class Struct, class Field>
Struct with(Struct value, Field Struct::*field, std::type_identity_t<Field> fieldValue) {
    value.*field = fieldValue;
    return value;
}

// A new explicit length drops the percentage. A null drops both, which leaves the element to its
// natural size within its limits.
SizeRule withExplicit(SizeRule rule, std::optional<double> length) {
    rule.explicitLength = length;
    rule.percent.reset();
    return rule;
}

SizeRule withPercent(SizeRule rule, std::optional<double> percent) {
    rule.percent = percent;
    // Only a real percentage displaces the explicit length; clearing the percentage leaves an
    // explicit length in force.
    if (percent)
        rule.explicitLength.reset();
    return rule;
}

} // namespace

void Element::setPosition(QPointF position) {
    if (std::exchange(position_, position) == position)
        return;
    invalidateComposition();
    if (!parent_ || !includeInLayout_ || !parent_->placesChildrenAbsolutely())
        return;

    // A free element that moves, as a dragged card does, costs no layout unless it changes what can be scrolled.
    parent_->invalidateMeasure();
    // A clipped parent needs a new layout because the reach of its content may have changed, and
    // an element with edge constraints because its place depends on them as well as on the
    // position.
    if (parent_->clipped_ || constraints_ != Constraints{})
        parent_->invalidateLayout();
}

void Element::setWidth(std::optional<double> width) {
    setSizeRules(withExplicit(widthRule_, width), heightRule_);
}

void Element::setHeight(std::optional<double> height) {
    setSizeRules(widthRule_, withExplicit(heightRule_, height));
}

void Element::setSize(double width, double height) {
    setSizeRules(withExplicit(widthRule_, width), withExplicit(heightRule_, height));
}

void Element::setPercentWidth(std::optional<double> percent) {
    setSizeRules(withPercent(widthRule_, percent), heightRule_);
}

void Element::setPercentHeight(std::optional<double> percent) {
    setSizeRules(widthRule_, withPercent(heightRule_, percent));
}

void Element::setFullSize() {
    setFullWidth();
    setFullHeight();
}

void Element::setMinWidth(double width) {
    setSizeRules(with(widthRule_, &SizeRule::minimum, width), heightRule_);
}

void Element::setMinHeight(double height) {
    setSizeRules(widthRule_, with(heightRule_, &SizeRule::minimum, height));
}

void Element::setMaxWidth(std::optional<double> width) {
    setSizeRules(with(widthRule_, &SizeRule::maximum, width), heightRule_);
}

void Element::setMaxHeight(std::optional<double> height) {
    setSizeRules(widthRule_, with(heightRule_, &SizeRule::maximum, height));
}

// The size setters meet here, so setSize() changes both axes with a single comparison and one
// round of invalidation. Equal rules return early and cost no frame.
void Element::setSizeRules(const SizeRule& widthRule, const SizeRule& heightRule) {
    if (widthRule_ == widthRule && heightRule_ == heightRule)
        return;
    widthRule_ = widthRule;
    heightRule_ = heightRule;

    // An explicit length can be read back at once.
    const auto lengthNow = [](const SizeRule& rule, double present) {
        return rule.explicitLength ? rule.limit(*rule.explicitLength) : present;
    };
    // An axis without an explicit length keeps its present size until a layout assigns another.
    setActualSize({lengthNow(widthRule_, width()), lengthNow(heightRule_, height())});
    invalidateMeasure();
    invalidatePlaceInParent();
}

void Element::setConstraints(const Constraints& constraints) {
    if (std::exchange(constraints_, constraints) != constraints)
        invalidatePlaceInParent();
}

void Element::setLeft(std::optional<double> left) {
    setConstraints(with(constraints_, &Constraints::left, left));
}

void Element::setTop(std::optional<double> top) {
    setConstraints(with(constraints_, &Constraints::top, top));
}

void Element::setRight(std::optional<double> right) {
    setConstraints(with(constraints_, &Constraints::right, right));
}

void Element::setBottom(std::optional<double> bottom) {
    setConstraints(with(constraints_, &Constraints::bottom, bottom));
}

// Measures on demand while a measure is pending here or further down, so a caller between frames
// doesn't get an outdated size.
QSizeF Element::naturalSize() {
    if (layout_.measurePending)
        LayoutPass::measure(*this);
    return layout_.naturalSize;
}

// An explicit length takes precedence over the natural one, and the limits apply to either. A
// percentage plays no part here, since it needs the parent's size.
QSizeF Element::preferredSize() {
    const QSizeF natural = naturalSize();
    return {widthRule_.limit(widthRule_.explicitLength.value_or(natural.width())),
            heightRule_.limit(heightRule_.explicitLength.value_or(natural.height()))};
}

void Element::setIncludeInLayout(bool include) {
    if (std::exchange(includeInLayout_, include) != include)
        invalidatePlaceInParent();
}

// Writes the position directly, because setPosition() would mark an absolutely arranging parent
// for another measure just for placing its child. Negative lengths become 0: a box of -5 by 20
// gives a size of 0 by 20.
void Element::setLayoutBox(const QRectF& unscaledBox) {
    if (std::exchange(position_, unscaledBox.topLeft()) != unscaledBox.topLeft())
        invalidateComposition();
    setActualSize(unscaledBox.size().expandedTo({0, 0}));
}

void Element::setActualSize(QSizeF size) {
    if (size_ == size)
        return;
    size_ = size;
    invalidateLayout();
    invalidatePaint();
}

void Element::setScale(double scaleX, double scaleY) {
    const QSizeF scale(scaleX, scaleY);
    if (std::exchange(scale_, scale) == scale)
        return;
    // Unlike a rotation, a scale changes the room that the element takes up in its parent, so the
    // parent is measured and laid out again.
    invalidateComposition();
    invalidatePlaceInParent();
}

void Element::setRotation(double degrees) {
    if (std::exchange(rotation_, degrees) != degrees)
        invalidateComposition();
}

void Element::setRotationCenter(QPointF share) {
    if (std::exchange(rotationCenter_, share) != share)
        invalidateComposition();
}

QTransform Element::contentTransform() const {
    return {};
}

// Qt puts each further step in front of the earlier ones, so a point is scaled first, then
// rotated, then moved to the position, and last passed through the parent's scrolling or
// stretching.
QTransform Element::transformToParent() const {
    QTransform transform = parent_ ? parent_->contentTransform() : QTransform();
    transform.translate(x(), y());
    if (rotation_ != 0) {
        // The rotation acts on coordinates that are already scaled, so the centre has to be scaled
        // too: a share of 0.5 of a width of 100 at scale 2 lies at 100, not at 50.
        const QPointF center(rotationCenter_.x() * width() * scaleX(), rotationCenter_.y() * height() * scaleY());
        transform.translate(center.x(), center.y()).rotate(rotation_).translate(-center.x(), -center.y());
    }
    return transform.scale(scaleX(), scaleY());
}

// In Qt's products the left factor applies first, so this climbs from the element to its topmost
// ancestor. The element's own contentTransform() is left out: it applies to the children, not to
// the element's box.
QTransform Element::transformToStage() const {
    return parent_ ? transformToParent() * parent_->transformToStage() : transformToParent();
}

QPointF Element::localToStage(QPointF point) const {
    return transformToStage().map(point);
}

QPointF Element::stageToLocal(QPointF point) const {
    // If a scale of 0 makes the transform singular, Qt's inverted() gives the identity and the
    // point comes back unchanged.
    return transformToStage().inverted().map(point);
}

// For a rotated element this is the upright rectangle around the turned box: 100 by 100 at 45
// degrees gives about 141 by 141.
QRectF Element::stageBounds() const {
    return transformToStage().mapRect(box());
}

void Element::invalidateSize() {
    invalidateMeasure();
    invalidateLayout();
}

// The needs flag marks this element's own work, whereas the pending flag is also set on its
// ancestors, to show that there is work at or below them.
void Element::invalidateMeasure() {
    layout_.needsMeasure = true;
    markPending(&LayoutState::measurePending);
}

void Element::invalidateLayout() {
    layout_.needsLayout = true;
    markPending(&LayoutState::layoutPending);
}

void Element::invalidatePlaceInParent() {
    if (parent_)
        parent_->invalidateSize();
}

// Sets the flag on this element and all its ancestors, so that a pass from the top can find the
// way down to it, and then asks for a frame.
void Element::markPending(bool LayoutState::*flag) {
    for (Element* each = this; each; each = each->parent_)
        each->layout_.*flag = true;
    requestStageFrame();
}

} // namespace fennick::display
