#include "screens/personalization/GamblingTablePreview.h"

#include "display/elements/Shapes.h"
#include "foundation/BaseColors.h"
#include "foundation/Dimensions.h"
#include "game/cards/Sequence.h"
#include "table/looks/GamblingTableColorSet.h"

namespace fennick::screens {

using namespace display;
using table::GamblingTableColorSet;

namespace {

// In dp
constexpr double WIDTH = 100;
constexpr double HEIGHT = 0.75 * WIDTH;
constexpr double SHADOW_BLUR = 0.06 * WIDTH;
constexpr double OUTER_RADIUS = 3;
constexpr double INNER_RADIUS = 2;
constexpr double PADDING = 4;
constexpr double STROKE_WEIGHT = 1.5;
constexpr double MENUBAR_WIDTH = 0.1 * WIDTH;
constexpr double MENUBAR_STROKE_WEIGHT = 0.75;
constexpr double STRIP_LEFT = MENUBAR_WIDTH + PADDING;
constexpr double STRIP_WIDTH = WIDTH - STRIP_LEFT - PADDING;
constexpr double STRIP_HEIGHT = (HEIGHT - 4 * PADDING) / 3;
constexpr double PILE_WIDTH = 0.67 * STRIP_HEIGHT;

constexpr SolidColor OUTLINE{foundation::BaseColors::WHITE, 0.3};
constexpr SolidColor STRIP_FILL{foundation::BaseColors::WHITE, 0.1};

/// The box is in dp.
std::shared_ptr<Rect> addOutlined(Group& table, const QRectF& box, std::optional<Fill> fill = {}) {
    const auto rect = table.add<Rect>(std::move(fill), dp(INNER_RADIUS));
    rect->setStroke(Stroke{OUTLINE, dp(STROKE_WEIGHT)});
    rect->setPosition(dp(box.x()), dp(box.y()));
    rect->setSize(dp(box.width()), dp(box.height()));
    return rect;
}

} // namespace

GamblingTablePreview::GamblingTablePreview(int colorSetId) {
    const auto colors = GamblingTableColorSet::get(colorSetId);
    GamblingTableColorSet::addBackgroundTo(*this, colors.asVector(), dp(OUTER_RADIUS));
    setSize(dp(WIDTH), dp(HEIGHT));
    setFilters({DropShadow{.blur = dp(SHADOW_BLUR)}});

    const auto bar = addOutlined(*this, {0, 0, MENUBAR_WIDTH, HEIGHT}, SolidColor{colors.gameBarColor});
    bar->setRadii({.topLeft = dp(OUTER_RADIUS), .bottomLeft = dp(OUTER_RADIUS)});
    bar->setStrokeWeight(dp(MENUBAR_STROKE_WEIGHT));

    for (const double top : {PADDING, HEIGHT - PADDING - STRIP_HEIGHT})
        addOutlined(*this, {STRIP_LEFT, top, STRIP_WIDTH, STRIP_HEIGHT}, STRIP_FILL);

    constexpr int PILES = game::SequenceSet::MAX_SEQUENCES;
    constexpr double STEP = PILE_WIDTH + PADDING;
    constexpr double FIRST_LEFT = STRIP_LEFT + (STRIP_WIDTH - PILES * STEP + PADDING) / 2;
    for (int pile = 0; pile < PILES; ++pile)
        addOutlined(*this, {FIRST_LEFT + pile * STEP, (HEIGHT - STRIP_HEIGHT) / 2, PILE_WIDTH, STRIP_HEIGHT});
}

} // namespace fennick::screens
