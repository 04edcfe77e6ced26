/*
 * Draws a level as a ring of progress and as two kinds of small badge. All three are built on
 * Dial, which places circles, sector, sticker and labels around its middle; the order of the add
 * calls is the order of the layers. Grey gradients are tinted with the level's colour, while the
 * sector keeps its own. The ring and the row of missing points below it are separate elements, so
 * a caller can fade either.
 */
#include "screens/stats/progress/LevelRing.h"

#include "foundation/localization/Localization.h"
#include "screens/stats/progress/LevelColor.h"
#include "toolkit/badges/CounterSticker.h"
#include "toolkit/shapes/RoundShapes.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using accounts::Level;
using foundation::BaseColors;

namespace {

// In dp
constexpr double OUTER_RADIUS = 46.5;
// The sector stays visible between the outer radius and this one, a band of about 12 dp.
constexpr double INNER_RADIUS = 34.5;
constexpr double STROKE = 1.5;
// Leaves room for the stroke on both sides: 2 * 46.5 + 2 * 1.5 = 96 dp.
constexpr double SIDE = 2 * OUTER_RADIUS + 2 * STROKE;
constexpr double GAP = 4;
constexpr double WORD_ABOVE_CENTER = 22;
constexpr double NUMBER_ABOVE_CENTER = 6;
constexpr double SMALL_RADIUS = 14;
constexpr double SMALL_STICKER_RADIUS = 12;
constexpr double SECTOR_BADGE_RADIUS = 16;
constexpr double SECTOR_BADGE_STICKER_RADIUS = 13;

constexpr double POINTS_GAP_WIDTH_RATIO = 1.75;

using Gradient = std::array<Rgb, 2>;
constexpr Gradient OUTER_COLORS{0xB0B0B0, 0x606060};
constexpr Gradient INNER_COLORS{0xF0F0F0, 0xB0B0B0};
constexpr Gradient SECTOR_COLORS{0xFFDC1C, 0xFFFFFF};
constexpr Rgb STICKER_COLOR = 0xB0B0B0;

/// A square in whose middle round shapes are drawn, in the colour of one level.
class Dial : public Group {
public:
    // The size must be set before anything is drawn, because center() is half the width.
    Dial(double side, std::uint32_t level) : level_(level) { setSize(side, side); }

    void addCircle(double radius, double thickness, const Gradient& colors) {
        const auto circle = add<CircleWithColorGradient>(radius);
        circle->colors = {colors.begin(), colors.end()};
        circle->thickness = thickness;
        circle->draw(center(), center());
        circle->setTint(LevelColor::colorTransformAt(level_));
    }

    void addSector(double radius, double thickness, double progress) {
        const auto sector = add<SectorWithColorGradient>(radius);
        sector->colors = {SECTOR_COLORS.begin(), SECTOR_COLORS.end()};
        sector->fillingType = ColorGradient::FillingType::LINEAR;
        sector->gradientRotation = 90;
        sector->thickness = thickness;
        sector->draw(center(), center(), progress);
    }

    void addSticker(double radius) {
        const auto sticker = add<CounterSticker>(radius, BaseColors::WHITE, STICKER_COLOR, stickerStyle());
        sticker->setConstraints(Constraints::centered());
        // The tint goes on the background alone, which leaves the digits white.
        sticker->background()->setTint(LevelColor::colorTransformAt(level_));
        sticker->showCount(static_cast<int>(level_));
    }

    void addLabel(const QString& text, const QString& styleName, double aboveCenter) {
        const auto label = add<Label>(text, styleName, BaseColors::WHITE);
        label->setWidth(2 * dp(INNER_RADIUS));
        label->setMaxDisplayedLines(1);
        // The label is as wide as the inner disc and starts at its left edge, so a centring style
        // puts the text in the middle. The vertical value places the label's top: 22 dp above the
        // centre of a 96 dp dial is 48 - 22 = 26 dp from the upper edge.
        label->setPosition(center() - dp(INNER_RADIUS), center() - aboveCenter);
        label->setFilters({DropShadow{.blur = dp(4), .distance = 1}});
    }

private:
    [[nodiscard]] double center() const { return width() / 2; }

    [[nodiscard]] const char* stickerStyle() const {
        constexpr std::array BY_DIGITS{"sTextBold", "xsTextBold", "xxsTextBold", "xxxsTextBold"};
        // A longer number gets smaller type: level 7 takes entry 0, level 123 entry 2, and from
        // four digits on it is the last entry. Even level 0 has one digit, so the subtraction
        // can't wrap.
        return BY_DIGITS[std::min<std::size_t>(QString::number(level_).size(), BY_DIGITS.size()) - 1];
    }

    std::uint32_t level_;
};

} // namespace

std::shared_ptr<Group> LevelRing::createSmallLevel(std::uint32_t level) {
    const auto badge = make<Dial>(2 * dp(SMALL_RADIUS), level);
    badge->addCircle(dp(SMALL_RADIUS), 0, OUTER_COLORS);
    badge->addSticker(dp(SMALL_STICKER_RADIUS));
    return badge;
}

std::shared_ptr<Group> LevelRing::createSmallLevelWithSector(Level level) {
    const auto badge = make<Dial>(2 * dp(SECTOR_BADGE_RADIUS), level.value());
    badge->addCircle(dp(SECTOR_BADGE_RADIUS), 0, OUTER_COLORS);
    badge->addSector(dp(SECTOR_BADGE_RADIUS), dp(1), level.progress());
    // Added last, with a radius 3 dp smaller, so that the sector shows as a ring around it.
    badge->addSticker(dp(SECTOR_BADGE_STICKER_RADIUS));
    return badge;
}

LevelRing::LevelRing(Level level)
    : VGroup({.gap = dp(GAP), .horizontalAlign = HorizontalAlign::CENTER, .verticalAlign = VerticalAlign::MIDDLE}),
      level_(level) {
    setFullHeight();
    createImage();
    createPointsGap();
}

void LevelRing::createImage() {
    const auto dial = add<Dial>(dp(SIDE), level_.value());
    dial->addCircle(dp(OUTER_RADIUS), dp(STROKE), OUTER_COLORS);
    dial->addSector(dp(OUTER_RADIUS), dp(STROKE), level_.progress());
    // Lies over the sector and hides its middle; the labels have to follow, or this disc would
    // cover them.
    dial->addCircle(dp(INNER_RADIUS), dp(STROKE), INNER_COLORS);
    dial->addLabel(translate("Level"), "sTextBold center", dp(WORD_ABOVE_CENTER));
    dial->addLabel(QString::number(level_.value()), "xxlTextBold center", dp(NUMBER_ABOVE_CENTER));
    image_ = dial;
}

void LevelRing::createPointsGap() {
    pointsGap_ =
        addRow({.gap = dp(GAP), .horizontalAlign = HorizontalAlign::CENTER, .verticalAlign = VerticalAlign::MIDDLE});
    // Wider than the ring itself: 1.75 * 96 = 168 dp.
    pointsGap_->setWidth(POINTS_GAP_WIDTH_RATIO * dp(SIDE));
    const QString missing = QString::number(Level::pointsToNextLevel(level_.points()));
    labelOfPointsGap_ = pointsGap_->add<Label>(translate("{0} pt", {missing}), "mTextBold", BaseColors::GREY);
    pointsGap_->addElement(Symbols::createAndRotate(Symbols::UP_ARROW, Symbols::SCALE_FACTOR_M, BaseColors::GREY));
    pointsGap_->addElement(createSmallLevel(level_.value() + 1));
}

QString pointsSuffix(std::uint32_t points) {
    // In every language the text begins with the number.
    const QString number = QString::number(points);
    // Cuts off as many characters as the number has: "12 pt" becomes " pt". The countdown passes 1
    // and 0 to get the singular and the plural.
    return translate("{0} pt", {number}).mid(number.size());
}

} // namespace fennick::screens
