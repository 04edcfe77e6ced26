#include "table/looks/GamblingTableColorSet.h"

#include "display/elements/Group.h"
#include "display/elements/Shapes.h"
#include "foundation/BaseColors.h"
#include "platform/core/ProcessWide.h"
#include "toolkit/shapes/BackgroundFill.h"

#include <QImage>
#include <QPainter>

namespace fennick::table {

using foundation::BaseColors;
using foundation::RGBColor;

namespace {

constexpr int SHADE_OFFSET = 32;
constexpr double ALPHA_OF_VERTICAL_LAYER = 0.5;

struct ClothLayer {
    display::Fill fill;
    double alpha;
};

std::array<ClothLayer, 2> layersOf(const std::array<Rgb, 3>& colors) {
    return {{{toolkit::BackgroundFill::gamblingTable(colors, false), 1},
             {toolkit::BackgroundFill::gamblingTable(colors, true), ALPHA_OF_VERTICAL_LAYER}}};
}

/// Keeps its pixels: over a whole screen, the two gradients take as long to paint as all the cards on them.
class Cloth final : public display::Element {
public:
    explicit Cloth(const std::array<Rgb, 3>& colors) : colors_(colors) {}

private:
    QRectF paintBounds() const override { return box(); }

    void paint(QPainter& painter) override {
        if (const QSize wanted = box().toAlignedRect().size(); pixels_.size() != wanted)
            weave(wanted);
        painter.drawImage(0, 0, pixels_);
    }

    void weave(QSize size) {
        pixels_ = QImage(size, QImage::Format_RGB32);
        QPainter painter(&pixels_);
        for (const auto& [fill, alpha] : layersOf(colors_)) {
            painter.setOpacity(alpha);
            painter.fillRect(pixels_.rect(), display::toBrush(fill, pixels_.rect()));
        }
    }

    std::array<Rgb, 3> colors_;
    QImage pixels_;
};

struct ColorsInForce {
    GamblingTableColorSet set = GamblingTableColorSet::get(GamblingTableColorSet::DEFAULT_COLOR_SET);
};

} // namespace

GamblingTableColorSet::GamblingTableColorSet(Rgb primary, int barOffset)
    : primaryColor(primary), lighterColor(RGBColor::changeColorByOffsetOf(primary, SHADE_OFFSET)),
      darkerColor(RGBColor::changeColorByOffsetOf(primary, -SHADE_OFFSET)),
      gameBarColor(RGBColor::changeColorByOffsetOf(primary, barOffset)) {}

GamblingTableColorSet GamblingTableColorSet::get(int id) {
    switch (id) {
    case RED:
        return {BaseColors::CHERRY_DARK, -48};
    case GREEN:
        return {BaseColors::FENNICK_PRIMARY, -48};
    default:
        return {BaseColors::QUILLO_PRIMARY, -80};
    }
}

const GamblingTableColorSet& GamblingTableColorSet::instance() {
    return processWide<ColorsInForce>().set;
}

void GamblingTableColorSet::set(int id) {
    processWide<ColorsInForce>().set = get(id);
}

std::shared_ptr<display::Group> GamblingTableColorSet::createBackgroundGroup(int id) {
    auto group = make<display::Group>();
    group->setFullSize();
    group->add<Cloth>((id < 0 ? instance() : get(id)).asVector())->setFullSize();
    return group;
}

void GamblingTableColorSet::addBackgroundTo(display::Group& group, const std::array<Rgb, 3>& colors,
                                            double cornerRadius) {
    for (const auto& [fill, alpha] : layersOf(colors)) {
        const auto layer = group.add<display::Rect>(fill, cornerRadius);
        layer->setFullSize();
        layer->setAlpha(alpha);
    }
}

} // namespace fennick::table
