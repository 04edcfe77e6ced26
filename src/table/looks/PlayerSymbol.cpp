/*
 * Draws a square badge from two stacked elements, a rounded rectangle and a tinted picture above
 * it, and lays out rows of such badges. The constructors only store values; initialize() creates
 * the children, so the colour and picture setters, which dereference them, work only after it. The
 * busy variant puts a drawing surface between the two and redraws it for each phase.
 */
#include "table/looks/PlayerSymbol.h"

#include "display/elements/DrawingSurface.h"
#include "display/elements/Shapes.h"
#include "foundation/MathExtension.h"
#include "toolkit/shapes/RoundShapes.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

using namespace display;
using foundation::BaseColors;
using foundation::RGBColor;
using toolkit::Symbols;

namespace {

constexpr double MAX_RATIO = 0.5;
constexpr double GAP_IN_SET_DP = 8;
constexpr double BUSY_OFFSET_DP = 6;
constexpr double BUSY_RING_WIDTH_DP = 2;

// The regular shadow's blur grows with the badge, so a side of 50 gives 6, while the drop shadow
// keeps fixed measures.
Filters shadowOf(PlayerSymbol::ShadowType type, double symbolSize) {
    switch (type) {
    case PlayerSymbol::ShadowType::DROP_SHADOW:
        return {DropShadow{.alpha = 0.7, .blur = dp(4), .angle = 45, .distance = dp(1)}};
    case PlayerSymbol::ShadowType::REGULAR_SHADOW:
        return {DropShadow{.blur = 0.12 * symbolSize, .angle = 0}};
    case PlayerSymbol::ShadowType::SHADELESS:
        break;
    }
    return {};
}

} // namespace

PlayerSymbol::PlayerSymbol(const ColorScheme& colors, double scale) : PlayerSymbol(colors, scale, Shape()) {}

PlayerSymbol::PlayerSymbol(const ColorScheme& colors, double scale, const Shape& shape)
    : colors_(colors), pictogramSize_(scale * Symbols::REGULAR_SIZE), shape_(shape) {}

void PlayerSymbol::initialize() {
    const double side = pictogramSize_ + shape_.offsetSize;
    setSize(side, side);
    setFilters(shadowOf(shape_.shadowType, side));

    background_ = add<Rect>();
    background_->setSize(side, side);
    // Half the side is the radius of a full circle: a side of 40 with a ratio of 0.5 gives 20, and
    // a ratio of 0.8 is held to the same.
    background_->setRadius(side * std::clamp(shape_.radiusRatio, 0.0, MAX_RATIO));
    if (shape_.strokeRatio > 0)
        background_->setStroke(Stroke{.weight = side * std::min(shape_.strokeRatio, MAX_RATIO)});

    image_ = add<Image>();
    image_->setSize(pictogramSize_, pictogramSize_);
    // Half the offset on each side centres the pictogram: an offset of 6 leaves a margin of 3 all
    // round.
    image_->setPosition(shape_.offsetSize / 2, shape_.offsetSize / 2);

    setPictogram({});
    setColorScheme(colors_);
}

std::shared_ptr<Group> PlayerSymbol::createSet(std::span<const PlayerLook> looks, int count, double scale,
                                               double strokeRatio, ShadowType shadowType) {
    auto row = make<HGroup>(ListLayout{.gap = dp(GAP_IN_SET_DP)});
    // A negative count would break the precondition of take(), so it becomes 0 and the row stays
    // empty. A count beyond the looks takes them all.
    for (const PlayerLook& look : looks | std::views::take(std::max(count, 0)))
        row->add<PlayerSymbol>(look.activatedColors(), scale,
                               Shape{.strokeRatio = strokeRatio, .shadowType = shadowType});
    return row;
}

void PlayerSymbol::setColorScheme(const ColorScheme& colors) {
    // Kept as well as applied, because setPhase() reads the stroke colour from it later.
    colors_ = colors;
    background_->setFill(SolidColor{colors.labelLightBackground.color});
    background_->setStrokePaint(SolidColor{colors.stroke.color});
    image_->setTint(colors.fontAndSymbol.color);
}

void PlayerSymbol::setPictogram(const Picture& pictogram) {
    image_->setSource(pictogram ? pictogram : Symbols::picture(Symbols::PLAYER));
}

PlayerBusyIndicator::PlayerBusyIndicator(bool darkMode)
    : PlayerSymbol(defaultColorScheme(darkMode), Symbols::SCALE_FACTOR_XXS,
                   {.offsetSize = dp(BUSY_OFFSET_DP), .radiusRatio = DISC_RADIUS_RATIO}) {}

void PlayerBusyIndicator::initialize() {
    PlayerSymbol::initialize();
    // Taking over the image's index puts the ring above the disc and beneath the pictogram.
    ring_ = addElementAt(make<DrawingSurface>(), indexOf(&image()));
}

ColorScheme PlayerBusyIndicator::defaultColorScheme(bool darkMode) {
    const Rgb disc = darkMode ? RGBColor::changeColorByRatioOf(BaseColors::GREY, 1.3)
                              : RGBColor::changeColorByRatioOf(BaseColors::PALE_GREY, 0.9);
    return {
        .background = {disc},
        .fontAndSymbol = {darkMode ? BaseColors::WHITE : BaseColors::GREY},
        .stroke = {darkMode ? BaseColors::DARK_GREY : RGBColor::changeColorByRatioOf(BaseColors::GREY, 0.9)},
        .labelLightBackground = {disc},
    };
}

void PlayerBusyIndicator::setPhase(int phase) {
    phase_ = phase;
    Drawing ring;
    // The cast prevents integer division: phase 15 of 30 gives 0.5 instead of 0. Without an arc
    // the drawing stays empty, which wipes the previous ring.
    if (const double arc = foundation::MathExtension::percent2Arc(double(phase) / MAX_PHASE); arc > 0) {
        const double radius = width() / 2;
        const QPointF center(radius, radius);
        ring.addPath(toolkit::Sector::wedge(center, radius, arc), {.fill = SolidColor{colorScheme().stroke.color}});
        // Covers the middle of the wedge in the disc's own fill, so that just a rim of the ring's
        // width remains visible.
        ring.addCircle(center, radius - dp(BUSY_RING_WIDTH_DP), {.fill = background().fill()});
    }
    ring_->setDrawing(std::move(ring));
}

void PlayerBusyIndicator::updateColorScheme(const ColorScheme& colors) {
    setColorScheme(colors);
    // A new scheme does not repaint the ring by itself, so one in the old colour is removed here.
    setPhase(0);
}

} // namespace fennick::table
