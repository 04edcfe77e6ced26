/*
 * Builds the list, its rows and the grid, which is a list with a header bar on top. ListSkin puts
 * the data group into a scroller and binds both the group and a row factory to the host.
 * MobileGridSkin reuses that scroller below its header, passes clicks on the header to the grid as
 * sort requests and refills the header from the grid on each commit. A row swaps its press and
 * release listeners, so that the press it sends out itself starts no ripple.
 */
#include "theme/skins/ListSkins.h"

#include "display/controls/Scroller.h"
#include "display/elements/Label.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "theme/InkRipple.h"

#include <QPainter>

namespace fennick::theme {

using namespace display;
using namespace SkinStyle;

namespace {

// In pixels at every density.
constexpr QMarginsF LABEL_INSETS(15, 15, 15, 10);
constexpr QSizeF ROW_ALLOWANCE(15, 3);
constexpr double LIST_MINIMUM_WIDTH = 112;
constexpr double LIST_BORDER_WEIGHT = 0.5;
constexpr double GRID_BORDER_WEIGHT = 1;

constexpr int LEAST_ROWS = 5;
constexpr QSizeF SORT_ARROW_DP(10, 6);

struct GridSizes {
    double headerHeight;
    double minimumWidth;
    double frameWeight;
};

constexpr DensityTable<GridSizes> GRID_SIZES{
    {{224, 0, 9}, {168, 200, 7}, {112, 120, 6}, {84, 0, 5}, {56, 100, 3}, {42, 80, 2}}};

/// A line around the outermost pixels of a box, moved to where it is sharp.
void drawFrame(Drawing& drawing, QSizeF size, Rgb color, double weight, double alpha) {
    // Puts a line of odd weight on pixel centres and one of even weight on pixel edges. Weights
    // 0.5 and 1 both give 0.5, and weight 6 gives 0.
    const double offset = std::fmod(std::ceil(weight), 2) / 2;
    // One pixel less than the box: at weight 1 and width 100 the line runs from 0.5 to 99.5 and so
    // covers the pixels from 0 to 100.
    drawing.addRect({offset, offset, size.width() - 1, size.height() - 1}, outlined(color, weight, alpha));
}

Picture upwardArrow() {
    const QSizeF size = SORT_ARROW_DP * dp(1);
    return Picture::drawn(size, [size](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(foundation::BaseColors::DARK_GREY));
        painter.drawPolygon(QPolygonF({{0, size.height()}, {size.width() / 2, 0}, {size.width(), size.height()}}));
    });
}

} // namespace

void LabelItemRenderer::initialize() {
    setFullWidth();
    labelDisplay_ = add<Label>();
    labelDisplay_->setMaxDisplayedLines(1);
    // Leaves the pointer to the row, whose own listeners handle the press.
    labelDisplay_->setHitArea(HitArea::NONE);
    inkHolder_ = add<InkHolder>();
    inkHolder_->setClipped(true);
    addEventListener(PointerEvent::PRESS, this, &LabelItemRenderer::onPress);
    addEventListener(PointerEvent::RELEASE_OUTSIDE, this, &LabelItemRenderer::endPress);
}

void LabelItemRenderer::setText(const QString& text) {
    labelDisplay_->setText(text);
}

void LabelItemRenderer::setSelected(bool selected) {
    // The colour is chosen in layOut, so a changed selection needs a new layout to show; an
    // unchanged one costs nothing.
    if (std::exchange(selected_, selected) != selected)
        invalidateLayout();
}

QSizeF LabelItemRenderer::measure() {
    const QSizeF label = labelDisplay_->preferredSize().grownBy(LABEL_INSETS);
    // Rounds the height up to whole pixels before adding the allowance: a label 20.4 high grows to
    // 45.4 with its insets, then to 46, and the row is 49 high.
    return QSizeF(label.width(), std::ceil(label.height())) + ROW_ALLOWANCE;
}

void LabelItemRenderer::layOut() {
    const Rgb plain = style(Style::COLOR, 0);
    // Style changes invalidate the layout too, so both sources of the colour are read again here.
    // Without SELECTED_ITEM_TEXT_COLOR a selected row keeps the plain colour.
    labelDisplay_->setColor(selected_ ? style(SELECTED_ITEM_TEXT_COLOR, plain) : plain);
    labelDisplay_->setLayoutBox(box().marginsRemoved(LABEL_INSETS));
    inkHolder_->setLayoutBox(box());
}

void LabelItemRenderer::onPress(const PointerEvent& event) {
    inkHolder_->addPressRipple(event.localPoint, style(INK_COLOR, 0));
    // From here until endPress a press starts no ripple, while a release is now listened for.
    removeEventListener(PointerEvent::PRESS, this, &LabelItemRenderer::onPress);
    addEventListener(PointerEvent::RELEASE, this, &LabelItemRenderer::onRelease);
}

void LabelItemRenderer::onRelease(const PointerEvent& event) {
    // The release listener stays on after the first press, so a release can come while the press
    // listener is on. It has to go before the dispatch below, or the row would answer its own
    // event with another ripple.
    removeEventListener(PointerEvent::PRESS, this, &LabelItemRenderer::onPress);
    dispatchEvent(PointerEvent::PRESS, {.stagePoint = event.stagePoint});
    endPress();
}

// Reached from a release on the row as well as outside it; makes the row ready for the next press.
void LabelItemRenderer::endPress() {
    addEventListener(PointerEvent::PRESS, this, &LabelItemRenderer::onPress);
    inkHolder_->destroyRipples();
}

ListSkin::ListSkin() : ListSkin(LIST_MINIMUM_WIDTH, LIST_BORDER_WEIGHT) {}

ListSkin::ListSkin(double minimumWidth, double borderWeight) : borderWeight_(borderWeight) {
    setMinWidth(minimumWidth);
}

void ListSkin::createChildren() {
    const auto dataGroup = make<VGroup>(ListLayout{.gap = 0});
    scroller_ = add<Scroller>(dataGroup);
    // The host gets the same group that the scroller shows, so rows added to it appear there.
    hostAs<List>().bindParts({[] { return make<LabelItemRenderer>(); }, dataGroup});
}

QSizeF ListSkin::measure() {
    const ElementPtr first = scroller_->viewport().elementAt(0);
    // An empty list is measured with a new renderer in place of its first row, so it still asks
    // for the height of five rows: 245 for rows of 49. The width of 0 below leaves the width to
    // the scroller.
    const ElementPtr typicalRow = first ? first : make<LabelItemRenderer>();
    return scroller_->preferredSize().expandedTo({0, LEAST_ROWS * typicalRow->preferredSize().height()});
}

QRectF ListSkin::inside(const QRectF& outer) const {
    // Gives way by one whole pixel on each side, whatever the border's weight.
    return style(BORDER_VISIBLE, false) ? outer.adjusted(1, 1, -1, -1) : outer;
}

void ListSkin::layoutContents(double, double) {
    scroller_->setLayoutBox(inside(box()));
}

void ListSkin::drawBackground(Drawing& drawing, double, double) {
    // Stops short of the border, so that the fill does not show through a translucent
    // BORDER_ALPHA.
    drawing.addRect(inside(box()), contentFill(*this));
    if (style(BORDER_VISIBLE, false))
        drawFrame(drawing, size(), style(BORDER_COLOR, 0), borderWeight_, style(BORDER_ALPHA, 1));
}

// The second arrow is mirrored from the first, so ascendingArrow_ has to stay declared before
// descendingArrow_: members are initialised in the order of their declaration.
MobileGridHeader::MobileGridHeader()
    : ascendingArrow_(upwardArrow()), descendingArrow_(ascendingArrow_.mirrored(Qt::Vertical)) {
    setId("hg");
}

void MobileGridHeader::showColumns(const QStringList& titles, GridSort sort) {
    const Picture& arrow = sort.descending ? descendingArrow_ : ascendingArrow_;
    std::vector<BarItem> items;
    // A sort column that matches no index, such as -1, leaves every title without an arrow.
    for (int column = 0; column < titles.size(); ++column)
        items.push_back({titles[column], column == sort.column ? arrow : Picture()});
    setItems(std::move(items));
    setSelectedIndex(sort.column);
}

MobileGridSkin::MobileGridSkin()
    : ListSkin(forDensity(GRID_SIZES).minimumWidth, GRID_BORDER_WEIGHT),
      headerHeight_(forDensity(GRID_SIZES).headerHeight) {}

void MobileGridSkin::createChildren() {
    ListSkin::createChildren();
    headerGroup_ = add<MobileGridHeader>();
    headerGroup_->addEventListener(ControlEvent::CHANGE, this, [this] {
        // A click on the title that is sorted by has taken the selection off it.
        auto& grid = hostAs<MobileGrid>();
        // If the grid is sorted by column 2 and that title is clicked, the index is negative and
        // column 2 is passed on again.
        const int selected = headerGroup_->selectedIndex();
        grid.sortByUser(selected < 0 ? grid.sort().column : selected);
    });
}

void MobileGridSkin::commitProperties() {
    const auto& grid = hostAs<MobileGrid>();
    // The grid holds the columns and the order; the header only mirrors them, so changes belong in
    // the grid.
    headerGroup_->showColumns(grid.columns(), grid.sort());
}

QSizeF MobileGridSkin::measure() {
    return ListSkin::measure() + QSizeF(0, headerGroup_->preferredSize().height());
}

void MobileGridSkin::layoutContents(double width, double height) {
    headerGroup_->setLayoutBox({0, 0, width, headerHeight_});
    // Replaces the layout of ListSkin, which would put the scroller over the whole box. In a box
    // of 300 by 400 with a header of 112 and a visible border, the scroller starts at (1, 113) and
    // measures 298 by 286.
    scroller().setLayoutBox(inside({0, headerHeight_, width, height - headerHeight_}));
}

MobileGridHeaderButtonBarSkin::MobileGridHeaderButtonBarSkin() : frameWeight_(forDensity(GRID_SIZES).frameWeight) {}

void MobileGridHeaderButtonBarSkin::drawBackground(Drawing& drawing, double, double) {
    drawing.addRect(box(), chromeFill(*this));
    drawFrame(drawing, size(), style(BORDER_COLOR, 0), frameWeight_, 1);
}

} // namespace fennick::theme
