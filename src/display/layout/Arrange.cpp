/*
 * Works out, one axis at a time, how much room elements need and where each goes, either by its
 * constraints or in a row or column. axisOf reduces an element to an Axis, so the same arithmetic
 * serves both directions, and place joins two Spans into a box again. The arithmetic uses scaled
 * lengths, as the parent sees them, and turns them back into unscaled ones just before the box is
 * set. Measuring goes by preferred sizes alone; arranging also applies percent lengths and
 * stretching, and gives a box even to elements that are left out of the layout.
 */
#include "display/layout/Arrange.h"

#include <algorithm>

namespace fennick::display {

namespace {

/// An element as seen along one axis. Lengths are scaled unless they say otherwise.
struct Axis {
    Element* element;
    SizeRule rule;
    double scale;
    double unscaledPreferred;
    double position;
    std::optional<double> start;
    std::optional<double> end;
    std::optional<double> center;

    [[nodiscard]] double preferred() const { return unscaledPreferred * scale; }
    // The rule's minimum and maximum are unscaled. With scale 2 and maximum 100, a length of 300
    // becomes 150, is cut to 100 and returns as 200. A scale of 0 gives 0 instead of a division by
    // zero.
    [[nodiscard]] double limit(double length) const { return scale > 0 ? rule.limit(length / scale) * scale : 0; }
    [[nodiscard]] double unscaled(double length) const {
        // An untouched preferred length is returned as it was, without the rounding of a
        // multiplication and division. At scale 0 it is the only length that can still be told.
        return scale > 0 && length != preferred() ? length / scale : unscaledPreferred;
    }
    [[nodiscard]] double lengthIn(double room) const {
        // A percentage above 100 counts as 100. Without one the preferred length stands, even if
        // it is more than the room.
        return rule.percent ? limit(room * std::min(*rule.percent / 100, 1.0)) : preferred();
    }
};

Axis axisOf(Element& element, Qt::Orientation direction) {
    const Constraints& tie = element.constraints();
    const QSizeF preferred = element.preferredSize();
    if (direction == Qt::Horizontal) {
        return {&element, element.widthRule(), element.scaleX(),    preferred.width(), element.x(),
                tie.left, tie.right,           tie.horizontalCenter};
    }
    return {&element, element.heightRule(), element.scaleY(),  preferred.height(), element.y(),
            tie.top,  tie.bottom,           tie.verticalCenter};
}

struct Span {
    double position;
    double unscaledLength;
};

void place(Element& element, Span horizontal, Span vertical) {
    element.setLayoutBox({horizontal.position, vertical.position, horizontal.unscaledLength, vertical.unscaledLength});
}

void placeThoseLeftOut(ElementSpan elements) {
    for (const auto& element : elements) {
        // These take no space and no gap, but still need a box: they stay where they are at their
        // preferred size.
        if (!element->includeInLayout())
            element->setLayoutBox({element->position(), element->preferredSize()});
    }
}

std::vector<Axis> axesOf(ElementSpan elements, Qt::Orientation direction) {
    std::vector<Axis> axes;
    for (const auto& element : elements) {
        if (element->includeInLayout())
            axes.push_back(axisOf(*element, direction));
    }
    return axes;
}

double absoluteExtent(ElementSpan elements, Qt::Orientation direction) {
    double extent = 0;
    for (const Axis& axis : axesOf(elements, direction)) {
        double around = axis.position;
        // An offset from the centre needs its distance on both sides. With a preferred length of
        // 50 and an offset of -10 the extent is 70, and the element then lies from 0 to 50.
        if (axis.center)
            around = 2 * std::abs(*axis.center);
        else if (axis.start || axis.end)
            around = axis.start.value_or(0) + axis.end.value_or(0);
        extent = std::max(extent, around + axis.preferred());
    }
    return extent;
}

Span absoluteSpan(const Axis& axis, double room) {
    const double between = room - axis.start.value_or(0) - axis.end.value_or(0);
    // Two opposite edges stretch the element unless it has a percent length, which is then a share
    // of what the edges leave: room 200, start 20, end 30 and 50 percent give 75.
    const double length = axis.start && axis.end && !axis.rule.percent ? axis.limit(between) : axis.lengthIn(between);

    // The centre wins over the start, the start over the end, and the element's own position
    // serves when none is set. An element stretched between two edges but cut by its maximum
    // therefore stays at the start.
    double position = axis.position;
    if (axis.center)
        position = (room - length) / 2 + *axis.center;
    else if (axis.start)
        position = *axis.start;
    else if (axis.end)
        position = room - *axis.end - length;
    return {position, axis.unscaled(length)};
}

/// A list's settings along one axis.
struct Track {
    double paddingBefore;
    double paddingAfter;
    /// The share of the spare room that lies before the content.
    double alignment;

    [[nodiscard]] double paddings() const { return paddingBefore + paddingAfter; }
    [[nodiscard]] double start(double spare, Overflow overflow) const {
        // Spare room is negative when the content is too large. Centred content of 120 in a room
        // of 100 starts 10 before the padding's end with AS_ALIGNED, and right at it with
        // AT_THE_END, where nothing is lost before the start.
        return paddingBefore + (overflow == Overflow::AT_THE_END ? std::max(spare, 0.0) : spare) * alignment;
    }
};

Track trackOf(const ListLayout& layout, Qt::Orientation direction) {
    if (direction == Qt::Horizontal)
        return {layout.padding.left, layout.padding.right, shareBefore(layout.horizontalAlign)};
    return {layout.padding.top, layout.padding.bottom, shareBefore(layout.verticalAlign)};
}

Qt::Orientation across(Qt::Orientation direction) {
    return direction == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
}

double gapsBetween(const std::vector<Axis>& axes, double gap) {
    // size() is unsigned, so for an empty list size() - 1 would wrap round to a huge number.
    return axes.empty() ? 0 : gap * static_cast<double>(axes.size() - 1);
}

/// Percent lengths are shares of the room, shrunk alike where the fixed lengths leave less than they ask for.
/// One that meets its minimum or maximum counts as fixed, and the others share again.
std::vector<double> lengthsAlong(const std::vector<Axis>& axes, double room) {
    std::vector<double> lengths;
    std::vector<std::size_t> flexible;
    double left = room;
    for (const Axis& axis : axes) {
        // An empty percent compares as less than 0. Zero percent counts as fixed too, so the sum
        // that is divided by below is above 0.
        const bool flexes = axis.rule.percent > 0 && axis.scale > 0;
        if (flexes)
            flexible.push_back(lengths.size());
        // The 0 holds the place of a flexible length, so that the indices match those of axes.
        lengths.push_back(flexes ? 0 : axis.lengthIn(room));
        left -= lengths.back();
    }

    while (!flexible.empty()) {
        double percents = 0;
        for (const std::size_t i : flexible)
            percents += *axes[i].rule.percent;
        // Room 300 with 100 fixed leaves 200. Two elements of 50 percent ask for 300 and get 100
        // each; two of 25 percent ask for 150, get 75 each and leave 50 spare.
        const double shared = std::max(0.0, std::min(left, room * percents / 100));
        for (const std::size_t i : flexible)
            lengths[i] = shared * (*axes[i].rule.percent / percents);

        const auto limited = std::ranges::find_if(
            flexible, [&](std::size_t i) { return !qFuzzyIsNull(axes[i].limit(lengths[i]) - lengths[i]); });
        if (limited == flexible.end())
            break;
        // Only one is fixed per round, since that changes the share of the others. If the first of
        // two 50 percent elements with 200 left has a maximum of 60, the second gets 140. The loop
        // ends because each further round has one element fewer.
        lengths[*limited] = axes[*limited].limit(lengths[*limited]);
        left -= lengths[*limited];
        flexible.erase(limited);
    }
    return lengths;
}

} // namespace

QSizeF measureAbsolute(ElementSpan elements) {
    return {absoluteExtent(elements, Qt::Horizontal), absoluteExtent(elements, Qt::Vertical)};
}

void arrangeAbsolute(ElementSpan elements, QSizeF room) {
    placeThoseLeftOut(elements);
    for (const Axis& horizontal : axesOf(elements, Qt::Horizontal)) {
        Element& element = *horizontal.element;
        place(element, absoluteSpan(horizontal, room.width()),
              absoluteSpan(axisOf(element, Qt::Vertical), room.height()));
    }
}

QSizeF measureList(ElementSpan elements, Qt::Orientation direction, const ListLayout& layout) {
    const auto axes = axesOf(elements, direction);
    double length = gapsBetween(axes, layout.gap);
    double breadth = 0;
    for (const Axis& axis : axes) {
        length += axis.preferred();
        breadth = std::max(breadth, axisOf(*axis.element, across(direction)).preferred());
    }
    const QSizeF size(length + trackOf(layout, direction).paddings(),
                      breadth + trackOf(layout, across(direction)).paddings());
    // The size was put together as length by breadth, which for a column is height by width.
    return direction == Qt::Horizontal ? size : size.transposed();
}

void arrangeList(ElementSpan elements, Qt::Orientation direction, const ListLayout& layout, QSizeF room,
                 Overflow overflow) {
    placeThoseLeftOut(elements);
    const bool row = direction == Qt::Horizontal;
    const Track main = trackOf(layout, direction);
    const Track cross = trackOf(layout, across(direction));
    const auto axes = axesOf(elements, direction);
    // Percent lengths share what paddings and gaps leave: room 320, paddings of 10 and 10 and
    // three elements with a gap of 15 give 270.
    const double mainRoom = (row ? room.width() : room.height()) - main.paddings() - gapsBetween(axes, layout.gap);
    const double crossRoom = (row ? room.height() : room.width()) - cross.paddings();

    const auto lengths = lengthsAlong(axes, mainRoom);
    double spare = mainRoom;
    for (const double length : lengths)
        spare -= length;

    double position = main.start(spare, overflow);
    for (std::size_t i = 0; i < axes.size(); ++i) {
        Element& element = *axes[i].element;
        const Axis crossAxis = axisOf(element, across(direction));
        // Each element is aligned across the list by its own spare room, independently of the
        // others.
        const double breadth = crossAxis.lengthIn(crossRoom);
        const Span along{position, axes[i].unscaled(lengths[i])};
        const Span aside{cross.start(crossRoom - breadth, overflow), crossAxis.unscaled(breadth)};
        place(element, row ? along : aside, row ? aside : along);
        // Advances by the scaled length, which is what the next element has to clear.
        position += lengths[i] + layout.gap;
    }
}

} // namespace fennick::display
