/*
 * Draws the miniature once, in the constructor: the background of the colour set first, then the
 * bar on the left, then the places in what remains. Boxes scale with the width and the height
 * ratio, while gaps, radii and strokes are fixed in dp and do not shrink with the picture.
 */
#include "screens/personalization/GamblingTablePreview.h"

#include "display/elements/Shapes.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "game/cards/Sequence.h"
#include "table/looks/GamblingTableColorSet.h"

namespace fennick::screens {

using namespace display;
using table::GamblingTableColorSet;

namespace {

// In dp
constexpr double DEFAULT_WIDTH = 100;
constexpr double OUTER_RADIUS = 3;
constexpr double INNER_RADIUS = 2;
constexpr double PADDING = 4;
constexpr double STROKE_WEIGHT = 1.5;
constexpr double MENUBAR_STROKE_WEIGHT = 0.75;

// As shares of the width
constexpr double SHADOW_BLUR = 0.06;
constexpr double MENUBAR_RATIO = 0.1;

/// The width of a pile, as a share of its height.
constexpr double DECK_RATIO = 0.67;

constexpr SolidColor OUTLINE{foundation::BaseColors::WHITE, 0.3};
constexpr SolidColor STRIP_FILL{foundation::BaseColors::WHITE, 0.1};

// Without a fill the optional stays empty and the box is a bare outline, as for the piles.
std::shared_ptr<Rect> addOutlined(Group& table, const QRectF& box, std::optional<Fill> fill = {}) {
    const auto rect = table.add<Rect>(std::move(fill), dp(INNER_RADIUS));
    rect->setStroke(Stroke{OUTLINE, dp(STROKE_WEIGHT)});
    rect->setPosition(box.topLeft());
    rect->setSize(box.size());
    return rect;
}

} // namespace

GamblingTablePreview::GamblingTablePreview(int colorSetId, double width, double heightRatio) {
    if (width <= 0)
        width = dp(DEFAULT_WIDTH);
    // Comes after the default has been put in: 100 dp at a ratio of 0.75 are 75 dp high.
    const double height = width * heightRatio;
    setSize(width, height);
    setFilters({DropShadow{.blur = SHADOW_BLUR * width}});

    const auto colors = GamblingTableColorSet::get(colorSetId);
    GamblingTableColorSet::addBackgroundTo(*this, colors.asVector(), dp(OUTER_RADIUS));
    const QRectF bar(0, 0, MENUBAR_RATIO * width, height);
    drawBar(colors.gameBarColor, bar);
    const double padding = dp(PADDING);
    drawPlaces(QRectF(bar.topRight(), QPointF(width, height)).adjusted(padding, padding, -padding, -padding));
}

void GamblingTablePreview::drawBar(Rgb color, const QRectF& box) {
    const auto bar = addOutlined(*this, box, SolidColor{color});
    // Replaces the uniform inner radius, so that the left corners match those of the background.
    bar->setRadii({.topLeft = dp(OUTER_RADIUS), .bottomLeft = dp(OUTER_RADIUS)});
    bar->setStrokeWeight(dp(MENUBAR_STROKE_WEIGHT));
}

void GamblingTablePreview::drawPlaces(const QRectF& area) {
    const double gap = dp(PADDING);
    // Three rows with two gaps between them. At 100 by 75 dp the area is 82 by 67 dp, and a row is
    // (67 - 8) / 3, about 19.7 dp.
    const double rowHeight = (area.height() - 2 * gap) / 3;
    for (const double top : {area.top(), area.bottom() - rowHeight})
        addOutlined(*this, {area.left(), top, area.width(), rowHeight}, STRIP_FILL);

    constexpr int PILES = game::SequenceSet::MAX_SEQUENCES;
    const QSizeF pileSize(DECK_RATIO * rowHeight, rowHeight);
    const double step = pileSize.width() + gap;
    // The last pile has no gap after it, hence the subtraction. Four piles 13.2 dp wide take about
    // 64.7 dp, so the first starts 32.4 dp left of the centre.
    const QPointF first = area.center() - QPointF(PILES * step - gap, rowHeight) / 2;
    for (int pile = 0; pile < PILES; ++pile)
        addOutlined(*this, {first + QPointF(pile * step, 0), pileSize});
}

} // namespace fennick::screens
