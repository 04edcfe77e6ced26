/*
 * Arranges boxes on a page according to the shape of the stage. An AdaptiveGroup calls arrange
 * when it is added to the stage and on each resize after that: Page then sets its greatest width,
 * and BoxRow turns into a row or a column.
 */
#include "screens/stats/Boxes.h"

#include "display/stage/Stage.h"

namespace fennick::screens {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double MIN_WIDE_STAGE = 600;
constexpr double PAGE_PADDING = 16;
constexpr double MAX_NARROW_PAGE = 560;
constexpr double MAX_WIDE_PAGE = 880;

constexpr double ALPHA_COLORED_BORDER = 0.5;

/// Remembers what a box takes of its row.
constexpr StyleKey<BoxRow::Width> WIDTH_IN_ROW{"widthInRow"};

} // namespace

Box::Box() : border_(add<toolkit::Border>(BaseColors::LIGHT_GREY)), content_(addColumn({.gap = 0})) {
    setFullWidth();
    content_->setFullSize();
}

void Box::setBorderColor(Rgb color) {
    border_->setStrokePaint(SolidColor{color, color == BaseColors::LIGHT_GREY ? 1 : ALPHA_COLORED_BORDER});
}

// A stage of 640 by 360 dp is wide, one of 800 by 1200 dp is not. No stage counts as narrow, so
// append can arrange a row that has not been added yet.
bool AdaptiveGroup::wide(const Stage* stage) {
    return stage && stage->width() > stage->height() && stage->width() >= dp(MIN_WIDE_STAGE);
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
    // An empty row stays out of the layout until append brings in its first box.
    setIncludeInLayout(false);
}

std::shared_ptr<Group> BoxRow::addStack() {
    return addBox(make<VGroup>(ListLayout{.gap = Box::spacing()}));
}

void BoxRow::append(const ElementPtr& box, Width width) {
    // The width must be stored before arrange, which reads it.
    addElement(box)->setStyle(WIDTH_IN_ROW, width);
    setIncludeInLayout(true);
    arrange();
}

void BoxRow::arrange() {
    const bool row = wide(stage());
    if (row)
        setRowLayout({.gap = Box::spacing()});
    else
        setColumnLayout({.gap = Box::spacing()});

    const auto percentIf = [](bool stretches) { return stretches ? std::optional(100.0) : std::nullopt; };
    for (const auto& box : elements()) {
        // Both percentages are set on each pass, also to nothing; otherwise boxes would keep the
        // full height of a row after turning into a column.
        box->setPercentWidth(percentIf(!row || box->style(WIDTH_IN_ROW) != Width::NATURAL));
        box->setPercentHeight(percentIf(row));
    }
}

} // namespace fennick::screens
