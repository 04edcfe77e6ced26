/*
 * Keeps an ordered list of elements and arranges them freely, in a row or in a column. Calls that
 * change elements or layout go through holder(), which follows the forwarding to the last group in
 * the chain, while measuring, layout and scrolling work on this group's own children and fields. A
 * changed arrangement asks for a new measure and layout; scrolling only repaints.
 */
#include "display/elements/Group.h"

#include "display/layout/Arrange.h"

#include <QTransform>

#include <algorithm>

namespace fennick::display {

namespace {

constexpr ListLayout NO_LIST{.gap = 0};

Qt::Orientation directionOf(Arrangement arrangement) {
    return arrangement == Arrangement::ROW ? Qt::Horizontal : Qt::Vertical;
}

} // namespace

std::shared_ptr<Group> Group::addRow(const ListLayout& layout) {
    return add<HGroup>(layout);
}

std::shared_ptr<Group> Group::addColumn(const ListLayout& layout) {
    return add<VGroup>(layout);
}

ElementPtr Group::addStretch() {
    auto stretch = add<Group>();
    stretch->setFullSize();
    return stretch;
}

ElementPtr Group::removeElement(const Element* element) {
    return holder().removeChild(element);
}

ElementPtr Group::removeElementAt(int index) {
    return removeElement(elementAt(index));
}

void Group::removeAllElements() {
    // Keeps the group alive through the loop, should a removal drop the last other reference to
    // it. The loop runs over a copy because each removal changes the vector behind elements().
    const auto self = shared(this);
    for (const auto& element : std::vector(elements()))
        removeElement(element);
}

int Group::indexOf(const Element* element) const {
    const auto found = std::ranges::find(elements(), element, &ElementPtr::get);
    return found == elements().end() ? -1 : static_cast<int>(found - elements().begin());
}

void Group::setElementIndex(const Element* element, int index) {
    holder().moveChild(element, index);
}

void Group::setAbsoluteLayout() {
    holder().setLayout(Arrangement::ABSOLUTE, NO_LIST);
}

void Group::setRowLayout(const ListLayout& layout) {
    holder().setLayout(Arrangement::ROW, layout);
}

void Group::setColumnLayout(const ListLayout& layout) {
    holder().setLayout(Arrangement::COLUMN, layout);
}

void Group::setLayout(Arrangement arrangement, const ListLayout& layout) {
    if (arrangement_ == arrangement && list_ == layout)
        return;
    // The places that a list gave would otherwise pass for the children's own positions.
    if (arrangement == Arrangement::ABSOLUTE) {
        // This runs while arrangement_ still names the list, so setPosition() doesn't invalidate
        // this group for each child; invalidateSize() below does it once. Children outside the
        // layout keep their positions, as no list has placed them.
        for (const auto& child : children()) {
            if (child->includeInLayout())
                child->setPosition(0, 0);
        }
    }
    arrangement_ = arrangement;
    list_ = layout;
    invalidateSize();
}

// Changes a copy and passes it to setLayout(), which compares it with the present layout and so
// ignores a change without effect. Returning early under absolute layout keeps the list at
// NO_LIST, which setLayout() relies on to recognise an unchanged absolute layout.
void Group::changeList(const std::function<void(ListLayout&)>& change) {
    if (arrangement() == Arrangement::ABSOLUTE)
        return;
    ListLayout layout = listLayout();
    change(layout);
    holder().setLayout(arrangement(), layout);
}

void Group::setGap(double gap) {
    changeList([&](ListLayout& layout) { layout.gap = gap; });
}

void Group::setPadding(const Padding& padding) {
    changeList([&](ListLayout& layout) { layout.padding = padding; });
}

void Group::setPaddingLeft(double length) {
    changeList([&](ListLayout& layout) { layout.padding.left = length; });
}

void Group::setPaddingTop(double length) {
    changeList([&](ListLayout& layout) { layout.padding.top = length; });
}

void Group::setPaddingRight(double length) {
    changeList([&](ListLayout& layout) { layout.padding.right = length; });
}

void Group::setPaddingBottom(double length) {
    changeList([&](ListLayout& layout) { layout.padding.bottom = length; });
}

void Group::setHorizontalAlign(HorizontalAlign align) {
    changeList([&](ListLayout& layout) { layout.horizontalAlign = align; });
}

void Group::setVerticalAlign(VerticalAlign align) {
    changeList([&](ListLayout& layout) { layout.verticalAlign = align; });
}

// Reads the children's present boxes, so it is up to date only after a layout. Scale counts,
// rotation doesn't. A child at x 16, 50 wide at scale 2, reaches 116; a right padding of 16 makes
// that 132. Without children the sum of the paddings remains.
QSizeF Group::contentSize() const {
    QSizeF reach(list_.padding.left, list_.padding.top);
    for (const auto& child : children()) {
        if (child->includeInLayout()) {
            reach = reach.expandedTo(
                {child->x() + child->width() * child->scaleX(), child->y() + child->height() * child->scaleY()});
        }
    }
    return reach + QSizeF(list_.padding.right, list_.padding.bottom);
}

void Group::setScrollPosition(QPointF position) {
    if (std::exchange(scrollPosition_, position) != position)
        invalidatePaint();
}

// The order matters: once holder_ is set, arrangement(), listLayout() and elements() speak of the
// new group, so all of them are read before. The copy is needed because addElement() takes each
// element out of this group. Were the new group already attached here, it would itself be among
// the elements to move.
void Group::forwardElementsTo(std::shared_ptr<Group> group) {
    group->setLayout(arrangement(), listLayout());
    for (const auto& element : std::vector(elements()))
        group->addElement(element);
    holder_ = std::move(group);
    // Called on this group directly and not through holder(), so the new group keeps the
    // arrangement it has just taken over.
    setLayout(Arrangement::ABSOLUTE, NO_LIST);
}

QSizeF Group::measure() {
    if (arrangement_ == Arrangement::ABSOLUTE)
        return measureAbsolute(children());
    return measureList(children(), directionOf(arrangement_), list_);
}

void Group::layOut() {
    layOutWithin(size());
}

void Group::layOutWithin(QSizeF size) {
    if (arrangement_ == Arrangement::ABSOLUTE)
        return arrangeAbsolute(children(), size);
    // A clipped group lets its content overflow past the end, where contentSize() counts it; what
    // sticks out before the origin would not be counted.
    arrangeList(children(), directionOf(arrangement_), list_, size,
                clipped() ? Overflow::AT_THE_END : Overflow::AS_ALIGNED);
}

QTransform Group::contentTransform() const {
    // The sign is reversed: scrolling to y 40 shows the children 40 higher, while their positions
    // stay the same.
    return QTransform::fromTranslate(-scrollPosition_.x(), -scrollPosition_.y());
}

} // namespace fennick::display
