/*
 * Shows one row per seat with the player, the points and the success rate. createAll() sets up the
 * rows, whose cells start with empty labels, and updateRowAt() writes the texts into them later.
 * The labels are found by their position in the cell, so the order in which createCellsOf() adds
 * them must match the indices used elsewhere. Landscape or not decides the column widths, the text
 * size and whether names are visible.
 */
#include "screens/results/ResultTable.h"

#include "display/stage/AspectRatio.h"
#include "foundation/localization/Localization.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/layout/Texts.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::screens {

using namespace display;
using table::PlayerSymbol;
using toolkit::addTextLine;

namespace {

// In dp
constexpr double NAME_GAP = 8;
constexpr double LINE_GAP = 2;
constexpr double SYMBOL_OFFSET = 6;

constexpr double ALPHA_SELECTED_ROW = 0.1;
constexpr auto STYLE_REGULAR_TEXT = "mTextNormal";
constexpr auto STYLE_SMALL_TEXT = "sTextNormal";

// The header is a text id, translated when the header row is built. The percentages of each layout
// add up to 100 over the columns: 34 + 33 + 33 and 25 + 30 + 45.
struct ColumnFormat {
    const char* header;
    double percentExpanded;
    double percentCompact;
};

constexpr std::array<ColumnFormat, ResultTable::NUM_COLS> COLUMNS{{
    {textId("Player"), 34, 25},
    {textId("All in all"), 33, 30},
    {textId("Success rate"), 33, 45},
}};
constexpr std::array FIGURE_COLUMNS{ResultTable::COL_ALL_IN_ALL, ResultTable::COL_SUCCESS_RATE};

/// In the player's cell it follows the symbol.
constexpr int NAME = 1;

} // namespace

void ResultTable::createAll(int numSeats, int selectedRow) {
    // Has to be set before create(), since the cells are coloured by it as they are made.
    selectedRow_ = selectedRow;
    setFullWidth();
    create(numSeats, NUM_COLS);
    hideTableFooter();
    // Needs the finished cells, because it restyles their labels.
    sizeColumns();
}

// Expects createAll() to have made the seat's row. Slot 0 is the one that GameOverVsHuman books
// its games into.
void ResultTable::updateRowAt(int seat, const accounts::Score& score) {
    labelAt(seat, COL_USER, NAME).setText(table::lookOfSeat(seat).playerName);
    labelAt(seat, COL_ALL_IN_ALL, 0).setText(score.formatTotalPointsAt(0, true));
    labelAt(seat, COL_ALL_IN_ALL, 1).setText(score.formatActualPoints(true));
    labelAt(seat, COL_SUCCESS_RATE, 0).setText(score.formatWinPercentageAt(0, true));
    labelAt(seat, COL_SUCCESS_RATE, 1).setText(score.formatWonGamesOutOfTotalGamesAt(0));
}

void ResultTable::createHeader() {
    // The base class makes the header labels that the loop then fills.
    Table::createHeader();
    for (int col = 0; col < NUM_COLS; ++col) {
        headerAt<Label>(col)->setText(translate(COLUMNS[col].header));
        headerAt<Label>(col)->setMaxDisplayedLines(1);
    }
    for (const Column col : FIGURE_COLUMNS)
        setTextAlignOfHeaderAt(col, HorizontalAlign::RIGHT);
}

void ResultTable::createBody() {
    Table::createBody();
    for (int seat = 0; seat < numRows(); ++seat)
        createCellsOf(seat);
}

void ResultTable::createCellsOf(int seat) {
    const table::PlayerLook& look = table::lookOfSeat(seat);
    // A selected row that is no seat's number highlights nothing, as after a draw.
    const bool selected = seat == selectedRow_;
    rowContentAt(seat).setStyle(Style::COLOR, selected ? look.labelColor() : DEFAULT_TEXT_COLOR);
    if (selected)
        setRowColorAt(seat, look.activatedColors().background.color, ALPHA_SELECTED_ROW);

    const auto user = make<HGroup>(ListLayout{.gap = dp(NAME_GAP), .verticalAlign = VerticalAlign::MIDDLE});
    user->add<PlayerSymbol>(
        look.activatedColors(), toolkit::Symbols::SCALE_FACTOR_XS,
        PlayerSymbol::Shape{.offsetSize = dp(SYMBOL_OFFSET), .radiusRatio = PlayerSymbol::DISC_RADIUS_RATIO});
    // Added second, after the symbol, which gives it the index NAME.
    addTextLine(*user, {}, STYLE_REGULAR_TEXT);
    replaceCellAt(user, seat, COL_USER);

    for (const Column col : FIGURE_COLUMNS) {
        const auto figures = make<VGroup>(ListLayout{.gap = dp(LINE_GAP)});
        figures->setStyle(Style::TEXT_ALIGN, HorizontalAlign::RIGHT);
        // The upper line has index 0 and the lower one index 1, as updateRowAt() expects.
        addTextLine(*figures, {}, STYLE_REGULAR_TEXT);
        addTextLine(*figures, {}, STYLE_SMALL_TEXT);
        replaceCellAt(figures, seat, col);
    }
}

double ResultTable::percentWidthOfColAt(int col) const {
    // The checked access throws on a column out of range. Column 2 gets 33 percent in landscape
    // and 45 otherwise.
    return AspectRatio::landscape() ? COLUMNS.at(col).percentExpanded : COLUMNS.at(col).percentCompact;
}

void ResultTable::sizeColumns() {
    const bool expanded = AspectRatio::landscape();
    applyColumnWidths();
    for (int row = 0; row < numRows(); ++row) {
        // Outside landscape the symbol alone stands for the player, which is why that column can
        // shrink to 25 percent.
        labelAt(row, COL_USER, NAME).setVisible(expanded);
        for (const Column col : FIGURE_COLUMNS)
            labelAt(row, col, 0).setStyleName(expanded ? STYLE_REGULAR_TEXT : STYLE_SMALL_TEXT);
    }
}

Label& ResultTable::labelAt(int row, Column col, int index) const {
    // Both cell and label are dereferenced unchecked, so row, column and index must exist.
    return *cellAt<Group>(row, col)->elementAt<Label>(index);
}

} // namespace fennick::screens
