/*
 * Builds the grid of awards and the cards in it. AwardControl works out one card width from the
 * grid's width and the orientation, then walks through the awards once, opening a captioned group
 * when the year changes and a new row when the current one is full. A card derives its fonts,
 * corner radius and pictures from its own width, which therefore has to be set before its parts
 * are added. The awards are expected with those of one year next to each other, since a year that
 * returns later gets a second caption.
 */
#include "screens/stats/standings/AwardControl.h"

#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/stage/AspectRatio.h"
#include "foundation/DateTime.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "toolkit/layout/Texts.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::screens {

using namespace display;
using accounts::Award;
using accounts::AwardSymbol;
using foundation::BaseColors;
using foundation::DateTime;
using toolkit::Symbols;

namespace {

// In dp
constexpr double OUTER_PADDING = 24;
constexpr double GAP_BETWEEN_AWARDS = 16;
constexpr double INNER_PADDING = 4;
constexpr double STROKE_WEIGHT = 1;
constexpr double SHADOW_BLUR = 12;

// Shares of the card's width
constexpr double RADIUS = 0.04;
constexpr double PLACE_FONT = 0.125;
constexpr double NUMBER_FONT = 0.225;
constexpr double DEFAULT_FONT = 0.1125;

/// A share of the picture's size.
constexpr double CONTEST_SYMBOL = 0.1875;
constexpr double ALPHA_CONTEST_IS_RUNNING = 0.6;
constexpr double ALPHA_OFF_THE_PODIUM = 0.6;
constexpr int NUMBER_ON_TROPHY_SHADE = -96;

// A picture and the spot for the number on it. The spot differs because each picture has its free
// area at another height.
struct Artwork {
    toolkit::Symbol symbol;
    /// Where the top of the place's number lies, as a share of the picture's size.
    double numberTop = 0;
};

// Serves both the large picture and the small contest symbol. ROBOT and ONLINE name no position
// for a number, so theirs stays 0, the top edge.
Artwork artworkOf(AwardSymbol symbol) {
    switch (symbol) {
    case AwardSymbol::TROPHY_OFFLINE:
        return {Symbols::TROPHY_OFFLINE, 0.21};
    case AwardSymbol::TROPHY_ONLINE:
        return {Symbols::TROPHY_ONLINE, 0.23};
    case AwardSymbol::RANK_OFFLINE:
        return {Symbols::RANK_OFFLINE, 0.625};
    case AwardSymbol::RANK_ONLINE:
        return {Symbols::RANK_ONLINE, 0.3};
    case AwardSymbol::ROBOT:
        return {Symbols::ROBOT};
    case AwardSymbol::ONLINE:
        // Leaves the switch for the return below it, which thus also covers a value without a case
        // of its own.
        break;
    }
    return {Symbols::ONLINE};
}

// Used for the card's stroke and for its picture, so that both fade alike for places off the
// podium.
double emphasisOf(const Award& award) {
    return award.placeOnThePodium() ? 1 : ALPHA_OFF_THE_PODIUM;
}

std::shared_ptr<Label> addLine(Group& group, const QString& text, const QString& styleName, double fontSize) {
    auto label = toolkit::addTextLine(group, text, styleName, BaseColors::BLACK);
    // Rounded down to a whole size: a share of 0.1125 on a card 100 wide gives 11.25 and so 11.
    label->setStyle(Style::FONT_SIZE, std::floor(fontSize));
    return label;
}

} // namespace

AwardCard::AwardCard(const Award& award, double cardWidth) {
    // Must come first, because addTopLine(), addPicture() and pictureSize() read width() rather
    // than the parameter.
    setWidth(cardWidth);
    // Applies to the whole card, on top of the weaker emphasis that a place off the podium gives
    // to stroke and picture.
    setAlpha(award.fromActualMonthAndYear() ? ALPHA_CONTEST_IS_RUNNING : 1);
    const double radius = RADIUS * cardWidth;
    addBackground(award, radius);

    const double stroke = dp(STROKE_WEIGHT);
    // The padding runs left, top, right, bottom. The stroke's weight keeps the content off the
    // border, and the radius at the top keeps it below the rounded corners.
    const auto column = addColumn({.gap = dp(INNER_PADDING),
                                   .padding = {stroke, radius, stroke, dp(INNER_PADDING) + stroke},
                                   .horizontalAlign = HorizontalAlign::CENTER});
    column->setFullWidth();
    addTopLine(*column, award, radius);
    addPicture(*column, award);
    // The year is left out because the caption above the cards already names it.
    const QString month = DateTime::formattedMonthAndYear(award.utcMonthAndYear, DateTime::NO_YEAR);
    addLine(*column, month, "sTextMedium center", DEFAULT_FONT * cardWidth);
    addLine(*column, award.stateOfCompletion(), "sTextNormal center", DEFAULT_FONT * cardWidth);
}

void AwardCard::addBackground(const Award& award, double radius) {
    const auto background = add<Rect>(SolidColor{BaseColors::WHITE}, radius);
    background->setFullSize();
    background->setStroke(Stroke{SolidColor{award.colorOfPosition(), emphasisOf(award)}, dp(STROKE_WEIGHT)});
    background->setFilters({DropShadow{.alpha = 0.2, .blur = dp(SHADOW_BLUR)}});
}

void AwardCard::addTopLine(Group& column, const Award& award, double radius) const {
    const auto line =
        column.addRow({.gap = 0, .padding = Padding::symmetric(radius, 0), .verticalAlign = VerticalAlign::MIDDLE});
    line->setFullWidth();
    addLine(*line, award.positioning(), "sTextMedium", PLACE_FONT * width());
    // The scale is the wanted size over the symbol's regular size. For a picture 80 wide the
    // symbol becomes 0.1875 * 80 = 15 wide.
    line->addElement(Symbols::createAndScale(artworkOf(award.symbolContestType()).symbol,
                                             CONTEST_SYMBOL * pictureSize() / Symbols::REGULAR_SIZE, BaseColors::GREY));
}

void AwardCard::addPicture(Group& column, const Award& award) const {
    const auto [symbol, numberTop] = artworkOf(award.symbolTrophy());
    const Rgb color = award.colorOfPosition();
    const auto area = column.add<Group>();
    area->setSize(pictureSize(), pictureSize());
    area->setAlpha(emphasisOf(award));
    area->addElement(Symbols::createAndScale(symbol, pictureSize() / Symbols::REGULAR_SIZE, color));

    // Added after the picture, so that the number lies over it.
    const auto number = addLine(*area, QString::number(award.pos), "sTextBold center", NUMBER_FONT * width());
    // With a picture size of 100, the offline trophy's share of 0.21 puts the number's top at 21.
    number->setY(numberTop * pictureSize());
    // On the podium the number stands on a trophy of the same colour and needs a darker shade to
    // be legible. Other places keep the plain colour.
    number->setColor(
        award.placeOnThePodium() ? foundation::RGBColor::changeColorByOffsetOf(color, NUMBER_ON_TROPHY_SHADE) : color);
}

double AwardCard::pictureSize() const {
    // Leaves 8.5 dp of the width free: the inner padding twice and half a stroke.
    return width() - dp(2 * INNER_PADDING + STROKE_WEIGHT / 2);
}

AwardControl::AwardControl(const std::vector<Award>& awards, double gridWidth) : VGroup({.gap = 0}) {
    setWidth(gridWidth);
    const int perRow = AspectRatio::landscape() ? NUM_AWARDS_LANDSCAPE_MODE : NUM_AWARDS_PORTRAIT_MODE;
    // What remains after the outer padding on both sides and the gaps between the cards is shared
    // out evenly. In portrait, a grid of 360 dp leaves 360 - 48 - 32 = 280 dp, about 93 for each
    // of three cards.
    const double cardWidth = (gridWidth - 2 * dp(OUTER_PADDING) - (perRow - 1) * dp(GAP_BETWEEN_AWARDS)) / perRow;

    std::optional<int> year;
    std::shared_ptr<Group> yearGroup;
    std::shared_ptr<Group> row;
    for (const Award& award : awards) {
        const int awardYear = award.utcMonthAndYear.date().year();
        // Stores the new year and compares the old one in a single step. The optional is empty at
        // first and an empty one differs from any number, so the first award opens a group too.
        const bool newYear = std::exchange(year, awardYear) != awardYear;
        if (newYear)
            yearGroup = addYearGroup(awardYear);
        // The year is tested first, which keeps the null row of the first pass from being
        // dereferenced. A new year starts a new row even if the last one has space left.
        if (newYear || row->numElements() == perRow)
            row = yearGroup->addRow({.gap = dp(GAP_BETWEEN_AWARDS)});
        row->add<AwardCard>(award, cardWidth);
    }
}

// The outer padding belongs to the year's group and not to the control, which is why the card
// width subtracts it.
std::shared_ptr<Group> AwardControl::addYearGroup(int year) {
    auto group = addColumn({.gap = dp(GAP_BETWEEN_AWARDS), .padding = Padding::all(dp(OUTER_PADDING))});
    group->add<Label>(QString::number(year), "xxlTextNormal", BaseColors::lightColor());
    return group;
}

} // namespace fennick::screens
