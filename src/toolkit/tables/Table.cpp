/*
 * Lays out a table as a column of header, separator, body, separator and footer, together with a
 * border. The constructor makes this frame with its lines hidden, and create() fills it; it can
 * run again, as header and body are emptied first. A body row is nested: a container in body_
 * holds a group, which has the background at index 0 and the content row with the cells at index
 * 1. The find functions walk down by these indexes, so the order in which children are added must
 * be kept.
 */
#include "toolkit/tables/Table.h"

#include "toolkit/layout/Arranging.h"

namespace fennick::toolkit {

using namespace display;

namespace {

// Adds the new element only where an old one was removed, so the number of children and the
// indexes of the other columns stay the same.
void replaceElement(Group& group, ElementPtr element, int index) {
    if (group.removeElementAt(index))
        group.addElementAt(std::move(element), index);
}

} // namespace

Table::Table() {
    const Padding padding = Padding::symmetric(contentPadding(), dp(8));
    border_ = add<Border>();
    container_ = addColumn({.gap = 0});
    header_ = container_->addRow({.gap = 0, .padding = padding, .verticalAlign = VerticalAlign::MIDDLE});
    headerSeparator_ = container_->add<SolidLine>();
    body_ = container_->addColumn({.gap = 0});
    footerSeparator_ = container_->add<SolidLine>();
    footer_ = container_->addColumn({.padding = padding});

    for (const auto& part : {container_, header_, body_, footer_})
        part->setFullWidth();
    // Until create() runs, a table without content shows no lines.
    border_->setVisible(false);
    headerSeparator_->setVisible(false);
    footerSeparator_->setVisible(false);
}

void Table::create(int numRows, int numCols) {
    // Stored first, because the steps below and the column widths read both counts.
    numRows_ = numRows;
    numCols_ = numCols;
    border_->setStrokeColor(strokeColor_);
    border_->setStrokeWeight(strokeWeight_);
    border_->setVisible(true);
    createHeader();
    applyStrokeTo(*headerSeparator_);
    createBody();
    applyStrokeTo(*footerSeparator_);
    clearFooter();
}

void Table::applyStrokeTo(SolidLine& separator) const {
    separator.setFillColor(strokeColor_);
    separator.setWeight(strokeWeight_);
    // A separator that has been taken out of the layout stays hidden when the table is created
    // again.
    separator.setVisible(separator.includeInLayout());
}

void Table::createHeader() {
    header_->setGap(0);
    header_->removeAllElements();
    for (int col = 0; col < numCols_; ++col)
        header_->addElement(createHeaderColAt(col));
}

void Table::createBody() {
    // Sets the bottom padding afresh, so setFooterShown() has to be called after create() for its
    // value to last.
    body_->setPadding(Padding::symmetric(horizontalBodyPadding(), verticalBodyPadding()));
    body_->removeAllElements();
    for (int row = 0; row < numRows_; ++row) {
        const auto container = body_->addColumn({.gap = 0});
        container->setFullWidth();
        container->addElement(createRow());
        // A gap on the body acts as the switch for separators. With 3 rows, lines follow rows 0
        // and 1. Each line goes inside its row's container and not into body_, so that a child's
        // index in the body is still its row number.
        if (body_->gap() > 0 && row < numRows_ - 1)
            container->addElement(createBodySeparator());
    }
    // The lines take the place of the gap, so the rows end up flush. A further create() draws
    // lines only if the gap has been set again.
    body_->setGap(0);
}

ElementPtr Table::createRow() {
    // The group already holds its background rectangle, so the content row added next gets index
    // 1.
    const auto row = createColoredBackground(100, DEFAULT_BACKGROUND_COLOR);
    const auto content =
        row->addRow({.gap = horizontalGapBetweenCols(),
                     .padding = Padding::symmetric(horizontalContentPadding(), verticalContentPadding()),
                     .verticalAlign = VerticalAlign::MIDDLE});
    content->setFullWidth();
    for (int col = 0; col < numCols_; ++col)
        content->addElement(createCellAt(col));
    return row;
}

ElementPtr Table::createHeaderColAt(int col) {
    return createLabel(col, HEADER_STYLE_NAME);
}

ElementPtr Table::createCellAt(int col) {
    return createLabel(col, BODY_STYLE_NAME);
}

ElementPtr Table::createLabel(int col, const QString& styleName) const {
    const auto label = make<Label>(QString(), styleName, DEFAULT_TEXT_COLOR);
    label->setPercentWidth(percentWidthOfColAt(col));
    return label;
}

ElementPtr Table::createBodySeparator() {
    return make<SolidLine>(strokeColor_, strokeWeight_);
}

std::shared_ptr<Group> Table::createColoredBackground(double percentWidth, Rgb color, double alpha) {
    auto group = make<Group>();
    group->setPercentWidth(percentWidth);
    group->setFullHeight();
    // Added first, so that it lies behind whatever the caller adds and can be found at index 0.
    group->add<Rect>(SolidColor{color, alpha})->setFullSize();
    return group;
}

double Table::percentWidthOfColAt(int) const {
    // Equal shares: 4 columns get 25 percent each.
    return 100.0 / numCols_;
}

// Carries the present column widths over to the header and all cells. A column of 0 percent is
// hidden altogether. Each header and cell must exist, as none is tested before use.
void Table::applyColumnWidths() {
    for (int col = 0; col < numCols_; ++col) {
        const double percent = percentWidthOfColAt(col);
        const auto apply = [percent](Element& cell) {
            cell.setPercentWidth(percent);
            setShown(cell, percent > 0);
        };
        apply(*headerAt(col));
        for (int row = 0; row < numRows_; ++row)
            apply(*cellAt(row, col));
    }
}

// The row must exist, as a reference cannot stand for a missing one. setRowColorAt() goes through
// findRowContentGroup() instead and ignores such a row.
Rect& Table::rowContentBackgroundAt(int row) const {
    return *rowContentGroupAt(row).elementAt<Rect>(0);
}

Group* Table::findRowContentGroup(int row) const {
    const auto container = body_->elementAt<Group>(row);
    // Index 0 is the row itself; a separator, if there is one, follows at index 1.
    return container ? container->elementAt<Group>(0).get() : nullptr;
}

Group* Table::findRowContent(int row) const {
    const Group* group = findRowContentGroup(row);
    return group ? group->elementAt<Group>(1).get() : nullptr;
}

// The new element is given no width here. It has to bring its own, or get one from
// applyColumnWidths(). A row that does not exist is ignored.
void Table::replaceCellAt(ElementPtr element, int row, int col) {
    if (Group* content = findRowContent(row))
        replaceElement(*content, std::move(element), col);
}

void Table::replaceHeaderAt(ElementPtr element, int col) {
    replaceElement(*header_, std::move(element), col);
}

void Table::updateCellAt(int row, int col, const QString& text) {
    // Where the lookup yields no label, for instance after the cell was replaced, nothing changes.
    if (const auto label = cellAt<Label>(row, col))
        label->setText(text);
}

void Table::setTextAlignOfCellAt(int row, int col, HorizontalAlign align) {
    if (const auto label = cellAt<Label>(row, col))
        label->setTextAlign(align);
}

void Table::setTextAlignOfHeaderAt(int col, HorizontalAlign align) {
    if (const auto label = headerAt<Label>(col))
        label->setTextAlign(align);
}

void Table::setRowColorAt(int row, Rgb color, double alpha) {
    if (const Group* content = findRowContentGroup(row))
        content->elementAt<Rect>(0)->setFill(SolidColor{color, alpha});
}

void Table::setFooterShown(bool shown) {
    // With a content padding of 20 the body keeps 10 below its rows when the footer is shown,
    // since the footer adds padding of its own, and 20 when it is not.
    body_->setPaddingBottom(shown ? contentPadding() / 2 : contentPadding());
    setShown(*footerSeparator_, shown);
    setShown(*footer_, shown);
}

} // namespace fennick::toolkit
