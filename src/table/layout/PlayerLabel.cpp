/*
 * Builds a name plate from a strip, a name and a symbol. initialize() only makes the parts;
 * resize() gives them their geometry and showLook() their colours, and neither depends on the
 * other having run. The player's area calls the first when it is placed, and the second when its
 * look or its state changes.
 */
#include "table/layout/PlayerLabel.h"

#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/stage/AspectRatio.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

using namespace display;
using toolkit::Symbols;

namespace {

constexpr double SYMBOL_SIZE_DP = 22;
constexpr double STRIP_HEIGHT_DP = 18;
constexpr double GAP_BEFORE_NAME_DP = 6;

} // namespace

void PlayerLabel::initialize() {
    keepAsLayer();
    strip_ = add<Rect>();

    name_ = add<Label>(QString(), "sTextBold");
    name_->setMaxDisplayedLines(1);
    name_->setVerticalAlign(VerticalAlign::MIDDLE);

    // The offset is what the symbol's regular size at this scale lacks to reach 22 dp, the height
    // that resize() gives the plate.
    const PlayerSymbol::Shape shape{.offsetSize = dp(SYMBOL_SIZE_DP) - Symbols::SCALE_FACTOR_XS.regularSize(),
                                    .shadowType = PlayerSymbol::ShadowType::DROP_SHADOW};
    playerSymbol_ = add<PlayerSymbol>(ColorScheme(), Symbols::SCALE_FACTOR_XS, shape);
}

void PlayerLabel::resize(double width, double margin, double radius) {
    // The symbol is 22 dp high and the strip 18 dp, so the symbol reaches 4 dp below the strip.
    setSize(width, dp(SYMBOL_SIZE_DP));
    playerSymbol_->setPosition(margin, margin);

    // In landscape the strip ends before the discard piles; in portrait it spans the area, within its outline.
    const bool landscape = AspectRatio::landscape();
    strip_->setRadii(landscape ? CornerRadii{.topLeft = radius, .bottomRight = radius}
                               : CornerRadii{.topLeft = radius, .topRight = radius});
    strip_->setPosition(margin, margin);
    // The strip starts at the margin. For an area 300 wide with a margin of 2, the portrait width
    // passed in is 298, and the strip runs from 2 to 298, which leaves 2 at either side.
    strip_->setSize(landscape ? width : width - margin, dp(STRIP_HEIGHT_DP));

    const double indent = dp(SYMBOL_SIZE_DP + GAP_BEFORE_NAME_DP);
    name_->setPosition(margin + indent, margin);
    name_->setSize(width - indent, dp(STRIP_HEIGHT_DP));
}

void PlayerLabel::showLook(const PlayerLook& look, bool active) {
    const ColorScheme& colors = look.colors(active);
    strip_->setFill(colors.labelLightBackground);
    name_->setColor(colors.fontAndSymbol.color);
    name_->setAlpha(colors.fontAndSymbol.alpha);
    playerSymbol_->setColorScheme(look.activatedColors());
}

const QString& PlayerLabel::name() const {
    // The label's text is the only copy. After PlayerLayout::updateLabelOf() it has the place in
    // the order of turns in front of the name.
    return name_->text();
}

void PlayerLabel::setName(const QString& name) {
    name_->setText(name);
}

} // namespace fennick::table
