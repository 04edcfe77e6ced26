/*
 * Builds boxes whose contents sit in an inner group over the border, and arranges them by the
 * shape of the stage. AdaptiveGroup calls arrange() on arrival and on each resize of the stage;
 * Page then sets its greatest width, and BoxRow switches between row and column.
 */
#include "toolkit/layout/Boxes.h"

#include "display/stage/Stage.h"
#include "toolkit/layout/Arranging.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double PAGE_PADDING = 16;
constexpr double MAX_NARROW_PAGE = 560;
constexpr double MAX_WIDE_PAGE = 880;

constexpr double ALPHA_COLORED_BORDER = 0.5;

/// Remembers what a box takes of its row.
constexpr StyleKey<BoxRow::Width> WIDTH_IN_ROW{"widthInRow"};

} // namespace

Box::Box() {
    setFullWidth();
    const auto inside = make<Group>();
    forwardElementsTo(inside);
    setColumnLayout({.gap = 0});
    inside->setFullSize();
    // The border goes in before the inner group, so that the contents paint over it.
    appendChild(border_);
    appendChild(inside);
}

void Box::setBorderColor(Rgb color) {
    border_->setStrokePaint(SolidColor{color, color == BaseColors::LIGHT_GREY ? 1 : ALPHA_COLORED_BORDER});
}

bool AdaptiveGroup::wide(const Stage* stage) {
    // If dp(1) is one pixel, 700 by 400 is wide, but 500 by 300 is not, though it is landscape.
    // Without a stage the answer is false, hence a column.
    return stage && stage->width() > stage->height() && hasRoomForRow(stage->width());
}

void AdaptiveGroup::onAddedToStage() {
    stage()->addEventListener(ElementEvent::RESIZE, this, &AdaptiveGroup::arrange);
    arrange();
}

std::shared_ptr<Page> Page::addTo(Group& screenContent) {
    screenContent.setHorizontalAlign(HorizontalAlign::CENTER);
    return screenContent.add<Page>();
}

Page::Page() {
    setColumnLayout({.gap = Box::spacing(), .padding = Padding::all(dp(PAGE_PADDING))});
    setFullWidth();
}

void Page::arrange() {
    setMaxWidth(dp(wide(stage()) ? MAX_WIDE_PAGE : MAX_NARROW_PAGE));
}

BoxRow::BoxRow() {
    setFullWidth();
    setIncludeInLayout(false);
}

std::shared_ptr<Group> BoxRow::addStack() {
    return addBox(make<VGroup>(ListLayout{.gap = Box::spacing()}));
}

void BoxRow::append(const ElementPtr& box, Width width) {
    // Kept on the box, because arrange() needs it again each time the stage changes.
    addElement(box)->setStyle(WIDTH_IN_ROW, width);
    setIncludeInLayout(true);
    arrange();
}

void BoxRow::arrange() {
    const bool row = wide(stage());
    setRowOrColumnLayout(*this, row, {.gap = Box::spacing()});

    const auto percentIf = [](bool stretches) { return stretches ? std::optional(100.0) : std::nullopt; };
    for (const auto& box : elements()) {
        // In a column each box gets 100 percent; in a row a NATURAL one gets no percentage and
        // keeps its own width.
        box->setPercentWidth(percentIf(!row || box->style(WIDTH_IN_ROW) != Width::NATURAL));
        box->setPercentHeight(percentIf(row));
    }
}

} // namespace fennick::toolkit
