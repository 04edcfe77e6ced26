#pragma once

// A bordered table: a header row, body rows on backgrounds of their own, and a footer for paging controls.
// Its cells are labels until they are replaced. A subclass overrides the building steps, calling the base first.
//
//     table->create(players, 3);
//     table->updateCellAt(0, 1, formatWholeNumber(points));

#include "display/elements/Group.h"
#include "display/elements/Label.h"
#include "toolkit/shapes/Backgrounds.h"
#include "toolkit/shapes/SolidLine.h"

namespace fennick::toolkit {

class Table : public display::Group {
public:
    static constexpr auto BODY_STYLE_NAME = "mTextNormal";
    static constexpr auto HEADER_STYLE_NAME = "mTextBold";
    static constexpr Rgb DEFAULT_TEXT_COLOR = foundation::BaseColors::GREY;
    static constexpr Rgb DEFAULT_BACKGROUND_COLOR = foundation::BaseColors::WHITE;
    static double contentPadding() { return dp(12); }
    static double horizontalGapBetweenCols() { return dp(4); }

    /// Shows nothing until create().
    Table();

    /// Builds header and body anew, and empties the footer.
    void create(int numRows, int numCols);
    [[nodiscard]] int numRows() const { return numRows_; }
    [[nodiscard]] int numCols() const { return numCols_; }

    /// Both are null if the cell is not a T, or does not exist.
    template <class T = Element>
    [[nodiscard]] std::shared_ptr<T> cellAt(int row, int col) const {
        const Group* content = findRowContent(row);
        return content ? content->elementAt<T>(col) : nullptr;
    }
    template <class T = Element>
    [[nodiscard]] std::shared_ptr<T> headerAt(int col) const {
        return header_->elementAt<T>(col);
    }

    // These ignore a row or a column that does not exist.

    /// The element keeps its own width.
    void replaceCellAt(display::ElementPtr element, int row, int col);
    void replaceHeaderAt(display::ElementPtr element, int col);

    // These leave a cell that is no label alone.
    void updateCellAt(int row, int col, const QString& text);
    void setTextAlignOfCellAt(int row, int col, display::HorizontalAlign align);
    void setTextAlignOfHeaderAt(int col, display::HorizontalAlign align);

    void setRowColorAt(int row, Rgb color, double alpha = 1);

    /// A hidden footer takes no room, nor does its separator.
    void hideTableFooter() { setFooterShown(false); }
    void showTableFooter() { setFooterShown(true); }

    [[nodiscard]] SolidLine& headerSeparator() const { return *headerSeparator_; }
    [[nodiscard]] SolidLine& footerSeparator() const { return *footerSeparator_; }

protected:
    virtual void createHeader();
    virtual display::ElementPtr createHeaderColAt(int col);
    /// Separators take the place of the body's gap: set a gap above 0 before each create() to get them.
    virtual void createBody();
    virtual display::ElementPtr createCellAt(int col);
    virtual display::ElementPtr createBodySeparator();
    [[nodiscard]] virtual double percentWidthOfColAt(int col) const;

    /// Gives all cells, the header's too, their percentWidthOfColAt() anew. A column of no width is not shown.
    void applyColumnWidths();

    /// A group of full height whose first element is a rectangle that fills it.
    static std::shared_ptr<Group> createColoredBackground(double percentWidth, Rgb color, double alpha = 1);
    void clearFooter() { footer_->removeAllElements(); }

    // Around the body, and around the cells of each row
    [[nodiscard]] virtual double horizontalBodyPadding() const { return strokeWeight_; }
    [[nodiscard]] virtual double verticalBodyPadding() const { return contentPadding() / 2; }
    [[nodiscard]] virtual double horizontalContentPadding() const { return contentPadding() - strokeWeight_; }
    [[nodiscard]] virtual double verticalContentPadding() const { return dp(4); }

    /// Of border and separators, from the next create() on.
    [[nodiscard]] Rgb strokeColor() const { return strokeColor_; }
    void setStrokeColor(Rgb color) { strokeColor_ = color; }
    [[nodiscard]] double strokeWeight() const { return strokeWeight_; }
    void setStrokeWeight(double weight) { strokeWeight_ = weight; }

    [[nodiscard]] Border& tableBorder() const { return *border_; }
    [[nodiscard]] Group& tableContainer() const { return *container_; }
    [[nodiscard]] Group& tableHeader() const { return *header_; }
    [[nodiscard]] Group& tableBody() const { return *body_; }
    [[nodiscard]] Group& tableFooter() const { return *footer_; }

    /// A row's container holds its content group and its separator; that group holds background and content.
    [[nodiscard]] Group& rowContainerAt(int row) const { return *body_->elementAt<Group>(row); }
    [[nodiscard]] Group& rowContentGroupAt(int row) const { return *rowContainerAt(row).elementAt<Group>(0); }
    [[nodiscard]] display::Rect& rowContentBackgroundAt(int row) const;
    [[nodiscard]] Group& rowContentAt(int row) const { return *rowContentGroupAt(row).elementAt<Group>(1); }

private:
    // Null for a row that does not exist
    [[nodiscard]] Group* findRowContentGroup(int row) const;
    [[nodiscard]] Group* findRowContent(int row) const;
    [[nodiscard]] display::ElementPtr createLabel(int col, const QString& styleName) const;
    display::ElementPtr createRow();
    void applyStrokeTo(SolidLine& separator) const;
    void setFooterShown(bool shown);

    int numRows_ = 0;
    int numCols_ = 0;
    Rgb strokeColor_ = foundation::BaseColors::LIGHT_GREY;
    double strokeWeight_ = dp(1);

    std::shared_ptr<Border> border_;
    std::shared_ptr<Group> container_;
    std::shared_ptr<Group> header_;
    std::shared_ptr<SolidLine> headerSeparator_;
    std::shared_ptr<Group> body_;
    std::shared_ptr<SolidLine> footerSeparator_;
    std::shared_ptr<Group> footer_;
};

} // namespace fennick::toolkit
