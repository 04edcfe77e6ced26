#include "table/looks/GamblingTableColorSet.h"

#include "display/elements/Group.h"
#include "display/elements/Shapes.h"
#include "foundation/BaseColors.h"
#include "platform/core/ProcessWide.h"
#include "toolkit/shapes/BackgroundFill.h"

namespace fennick::table {

using foundation::BaseColors;
using foundation::RGBColor;

namespace {

constexpr int SHADE_OFFSET = 32;
constexpr double ALPHA_OF_VERTICAL_LAYER = 0.5;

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
    addBackgroundTo(*group, (id < 0 ? instance() : get(id)).asVector());
    return group;
}

void GamblingTableColorSet::addBackgroundTo(display::Group& group, const std::array<Rgb, 3>& colors,
                                            double cornerRadius) {
    for (const bool vertical : {false, true}) {
        const auto layer =
            group.add<display::Rect>(toolkit::BackgroundFill::gamblingTable(colors, vertical), cornerRadius);
        layer->setFullSize();
        layer->setAlpha(vertical ? ALPHA_OF_VERTICAL_LAYER : 1);
    }
}

} // namespace fennick::table
