/*
 * Builds a page of a ranking on top of the general table. initialize() sets up the frame and the
 * paginator once, and createAll() then builds header, rows and footer for the current orientation,
 * again after each turn. The base table lays out plain cells, which createBody() paints and
 * replaces with the real ones. The orientation is held in expandedView_, which governs the number
 * of columns, their widths and what the cells contain, so it must be set before anything is built.
 */
#include "screens/stats/standings/RankingTable.h"

#include "accounts/AwardSet.h"
#include "display/stage/AspectRatio.h"
#include "foundation/localization/Localization.h"
#include "screens/stats/progress/RankSymbol.h"
#include "screens/stats/progress/Title.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/layout/Texts.h"
#include "toolkit/shapes/BackgroundFill.h"
#include "toolkit/tables/Paginator.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using accounts::Score;
using foundation::BaseColors;

namespace {

// In dp
constexpr double BORDER_WEIGHT = 3;
constexpr double GAP_WEIGHT = 4;
constexpr double INNER_RADIUS = 5;
constexpr double OUTER_RADIUS = 6;
constexpr double VERTICAL_CONTENT_PADDING = 8;
constexpr double HORIZONTAL_CONTENT_PADDING = 4;
constexpr double VERTICAL_GAP_BETWEEN_LABELS = 4;
constexpr double VERTICAL_GAP_IN_FOOTER = 8;
constexpr double SHADOW_BLUR = 8;

// Added to each channel of a theme colour
constexpr int HEADER_BRIGHTENING = 32;
constexpr int HEADER_TEXT_SHADE = -16;
constexpr int EVEN_ROW_SHADE = -32;
constexpr int ODD_ROW_SHADE = -64;
constexpr int ROW_END_SHADE = -16;

constexpr double ALPHA_HIGHLIGHTED_PLATE = 0.9;
constexpr double ALPHA_OWN_PLATE = 0.5;
constexpr double ALPHA_OTHER_PLATE = 0.1;
constexpr double ALPHA_END_OF_OWN_STROKE = 0.6;

// The widths are percentages of the row, one for landscape and one for portrait.
struct ColumnFormat {
    const char* header;
    double percentExpanded;
    double percentCompact;
    HorizontalAlign align;
};

// In the order of the enum Column, whose values serve as indices here. Each set of widths adds up
// to 100: 10 + 30 + 30 + 30 in landscape, 20 + 43 + 37 in portrait, where the last column is not
// created.
constexpr std::array<ColumnFormat, 4> COLUMNS{{
    {textId("POSN"), 10, 20, HorizontalAlign::CENTER},
    {textId("Player"), 30, 43, HorizontalAlign::LEFT},
    {textId("All in all"), 30, 37, HorizontalAlign::RIGHT},
    {textId("Success rate"), 30, 0, HorizontalAlign::RIGHT},
}};

// The fraction is cut off towards zero, so that the channels shift by whole steps: 14.4 becomes
// 14.
Rgb shade(Rgb color, double offset) {
    return foundation::RGBColor::changeColorByOffsetOf(color, std::trunc(offset));
}

// The header's colour at a point given as a percentage of its width, brighter towards the right:
// at 50 percent 16 is added to each channel.
Rgb headerColorAt(double percent) {
    return shade(BaseColors::darkColor(), HEADER_BRIGHTENING * percent / 100);
}

/// The last column also keeps clear of the row's stroke.
Padding cellPadding(bool lastColumn) {
    Padding padding = Padding::symmetric(dp(HORIZONTAL_CONTENT_PADDING), dp(VERTICAL_CONTENT_PADDING));
    if (lastColumn)
        padding.right += dp(BORDER_WEIGHT);
    return padding;
}

} // namespace

DropShadow rankingShadow() {
    return {.alpha = 0.2, .blur = dp(SHADOW_BLUR), .angle = 90, .distance = 2};
}

void RankingTable::initialize() {
    setFullWidth();
    // This colour shows through between the rows, and the body separators use it as well, so that
    // they look like gaps.
    tableBorder().setBackgroundColor(BaseColors::lightColor());
    tableBorder().setRadius(dp(OUTER_RADIUS));
    tableBorder().setFilters({rankingShadow()});

    // Created before createAll(), whose footer takes it in, and only here, so that a rebuilding
    // reuses it.
    paginator_ = make<Paginator>(page_.paginator);
    // The lambda looks up taskClickPage at the time of the click, so the owner may set the task
    // after the table has been initialised.
    paginator_->addPageListener({this, [this](std::uint32_t page) { taskClickPage(page); }});
    createAll();
}

void RankingTable::followOrientation() {
    if (expandedView_ != AspectRatio::landscape())
        createAll();
}

void RankingTable::createAll() {
    // Comes first, because the column count below and the width of each column depend on it.
    expandedView_ = AspectRatio::landscape();
    tableBody().setGap(dp(GAP_WEIGHT));
    // The last column's index plus one is the number of columns: 4 in landscape, 3 in portrait.
    create(static_cast<int>(page_.ranks().size()), (expandedView_ ? COL_SUCCESS_RATE : COL_ALL_IN_ALL) + 1);
    createFooter();
    setShown(headerSeparator(), false);
    setShown(footerSeparator(), false);
}

const Element* RankingTable::visibleRow() const {
    for (int row = 0; row < numRows(); ++row) {
        if (isOwnRow(row))
            return &rowContainerAt(row);
    }
    return numRows() > 0 ? &rowContainerAt(0) : nullptr;
}

bool RankingTable::isOwnRow(int row) const {
    // Positions count from firstResult: with 51 as the first, row 4 is position 55. A
    // currentResult of 0 means that no row is the player's own.
    return page_.paginator.currentResult > 0 && positionOf(row) == page_.paginator.currentResult;
}

void RankingTable::createHeader() {
    Table::createHeader();
    // The same margin as the body's, so that the header's columns line up with those of the rows.
    const double margin = horizontalBodyPadding();
    tableHeader().setPadding({.left = margin, .top = margin, .right = margin});
}

ElementPtr RankingTable::createHeaderColAt(int col) {
    double start = 0;
    // The widths of the columns before this one add up to the point where its piece of the
    // gradient begins.
    for (int before = 0; before < col; ++before)
        start += percentWidthOfColAt(before);
    const double width = percentWidthOfColAt(col);
    const bool last = col == numCols() - 1;
    const double leftRadius = col == 0 ? dp(INNER_RADIUS) : 0;
    const double rightRadius = last ? dp(INNER_RADIUS) : 0;

    const auto cell = createColoredBackground(width, BaseColors::darkColor());
    const auto background = cell->elementAt<Rect>(0);
    // Each cell paints its own stretch of one gradient across the whole header. In landscape the
    // second column runs from 10 to 40 percent, which adds 3 at its left edge and 12 at its right,
    // where the third carries on.
    background->setFill(BackgroundFill::twoColoredGradient(headerColorAt(start), headerColorAt(start + width), false));
    // Only the outer ends of the header are rounded; between two cells the radii are 0.
    background->setRadii({leftRadius, rightRadius, rightRadius, leftRadius});

    const auto text = cell->addRow({.padding = cellPadding(last)});
    text->setFullWidth();
    text->setStyle(Style::COLOR, shade(BaseColors::paleColor(), HEADER_TEXT_SHADE));
    text->setStyle(Style::TEXT_ALIGN, COLUMNS.at(col).align);
    addTextLine(*text, translate(COLUMNS.at(col).header), HEADER_STYLE_NAME);
    return cell;
}

void RankingTable::createBody() {
    // The base class has to create the rows before they can be painted and filled.
    Table::createBody();
    for (int row = 0; row < numRows(); ++row) {
        paintRow(row);
        fillRow(row);
    }
}

ElementPtr RankingTable::createBodySeparator() {
    return make<SolidLine>(BaseColors::lightColor(), dp(GAP_WEIGHT));
}

void RankingTable::paintRow(int row) {
    const bool own = isOwnRow(row);
    const Rgb light = BaseColors::lightColor();
    // Rows alternate between two shades, counted from the top of the page and not by position, so
    // the first row is always the lighter one. The player's own row leaves this pattern.
    const Rgb color = own ? BaseColors::menuBarColor() : shade(light, row % 2 == 0 ? EVEN_ROW_SHADE : ODD_ROW_SHADE);

    Rect& background = rowContentBackgroundAt(row);
    background.setRadius(dp(INNER_RADIUS));
    background.setFill(BackgroundFill::twoColoredGradient(color, shade(light, ROW_END_SHADE), false));
    if (own) {
        const LinearGradient white{.stops = {{BaseColors::WHITE, 0}, {BaseColors::WHITE, 1, ALPHA_END_OF_OWN_STROKE}}};
        background.setStroke(Stroke{white, dp(BORDER_WEIGHT)});
    }
    // Set on the row's content because the labels in the cells are given no colour of their own.
    rowContentAt(row).setStyle(Style::COLOR, own ? BaseColors::WHITE : BaseColors::paleColor());
}

void RankingTable::fillRow(int row) {
    const Score& score = page_.getRankAt(row).score;
    // A score holds figures for several periods. The slot picks the overall ones or those of the
    // month, and every value in the row must use the same slot.
    const int slot = rankingType_ == accounts::RankingType::OVERALL ? Score::INDEX_OVERALL : score.monthlyIndex();
    // Gives the cell its column's share of the width and puts it in the place of the base table's
    // cell.
    const auto place = [&](Column col, const ElementPtr& cell) {
        cell->setPercentWidth(percentWidthOfColAt(col));
        replaceCellAt(cell, row, col);
    };

    // The percentages already fill the whole row, so a gap would take up width that is not there.
    rowContentAt(row).setGap(0);
    place(COL_POS, createPositionCell(row));
    place(COL_USER, createUserCell(row));
    place(COL_ALL_IN_ALL, createValueCell(COL_ALL_IN_ALL, score.formatTotalPointsAt(slot, true),
                                          score.formatAveragePointsAt(slot, true, true)));
    // Must match the column count in createAll(): in portrait there is no fourth cell to replace.
    if (expandedView_) {
        place(COL_SUCCESS_RATE, createValueCell(COL_SUCCESS_RATE, score.formatWinPercentageAt(slot, true),
                                                score.formatWonGamesOutOfTotalGamesAt(slot)));
    }
}

ElementPtr RankingTable::createPositionCell(int row) const {
    const auto cell = make<HGroup>(ListLayout{.padding = Padding::all(dp(BORDER_WEIGHT))});
    cell->setFullHeight();
    const std::uint32_t position = positionOf(row);
    // The reference stays valid because the cell holds the symbol, which in turn owns its plate.
    Rect& plate = cell->add<RankSymbol>(position, CornerRadii::all(dp(INNER_RADIUS)))->background();
    // Tested before the own row, so a player in one of the highlighted places gets the strong
    // plate too. The alpha applies to the plate alone and leaves the number at full strength.
    if (position <= accounts::LAST_HIGHLIGHTED_PLACE)
        plate.setAlpha(ALPHA_HIGHLIGHTED_PLATE);
    else
        plate.setAlpha(isOwnRow(row) ? ALPHA_OWN_PLATE : ALPHA_OTHER_PLATE);
    return cell;
}

ElementPtr RankingTable::createUserCell(int row) const {
    const accounts::Rank& rank = page_.getRankAt(row);
    const double margin = dp(HORIZONTAL_CONTENT_PADDING);
    const auto cell = make<HGroup>(
        ListLayout{.gap = margin, .padding = Padding::symmetric(margin, 0), .verticalAlign = VerticalAlign::MIDDLE});
    // The title follows from the total points whichever ranking is shown, so the monthly table has
    // the same badges as the overall one.
    if (expandedView_)
        cell->add<Title>(accounts::Level(rank.score.totalPoints()), LabelPosition::NONE, Symbols::SCALE_FACTOR_4XS);
    addTextLine(*cell, isOwnRow(row) ? translate("Me") : rank.userName, "mTextCondensed");
    return cell;
}

ElementPtr RankingTable::createValueCell(Column col, const QString& first, const QString& second) const {
    // Compared with numCols() rather than a fixed column, since the points are last in portrait
    // and the success rate in landscape.
    const auto cell =
        make<VGroup>(ListLayout{.gap = dp(VERTICAL_GAP_BETWEEN_LABELS), .padding = cellPadding(col == numCols() - 1)});
    cell->setStyle(Style::TEXT_ALIGN, COLUMNS.at(col).align);
    addTextLine(*cell, first, expandedView_ ? "mTextBold" : "sTextBold");
    addTextLine(*cell, second, "sTextBold");
    return cell;
}

void RankingTable::createFooter() {
    const double margin = strokeWeight();
    tableFooter().setPadding({.left = margin, .right = margin, .bottom = margin});
    const auto area = tableFooter().addElement(createColoredBackground(100, BaseColors::WHITE));
    // The first element is the background rectangle. Only its lower corners are rounded, to follow
    // the table's border.
    area->elementAt<Rect>(0)->setRadii({.bottomRight = dp(OUTER_RADIUS), .bottomLeft = dp(OUTER_RADIUS)});

    const auto column = area->addColumn({.gap = dp(VERTICAL_GAP_IN_FOOTER), .padding = cellPadding(false)});
    column->setFullWidth();
    column->addElement(paginator_);
    const auto entryLine = column->addElement(paginator_->createEntryInfo());
    entryLine->setStyleName("sTextNormal right");
    entryLine->setColor(BaseColors::BLACK);
}

double RankingTable::percentWidthOfColAt(int col) const {
    return expandedView_ ? COLUMNS.at(col).percentExpanded : COLUMNS.at(col).percentCompact;
}

double RankingTable::horizontalBodyPadding() const {
    return strokeWeight() + dp(GAP_WEIGHT);
}

double RankingTable::verticalBodyPadding() const {
    return dp(GAP_WEIGHT);
}

} // namespace fennick::screens
