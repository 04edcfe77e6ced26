#include "screens/setup/SetupBlock.h"

#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::screens {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double RADIUS = 8;
constexpr double GAP = 8;
constexpr double HORIZONTAL_PADDING = 12;
constexpr double VERTICAL_PADDING = 10;

} // namespace

ElementPtr SetupBlock::newCaption(const QString& text) {
    const auto caption = make<Label>(text, "mTextMedium", BaseColors::primaryColor());
    caption->setFullWidth();
    return caption;
}

SetupBlock::SetupBlock() {
    setFullWidth();
    const auto inside = make<Group>();
    forwardElementsTo(inside);
    setColumnLayout({.gap = dp(GAP), .padding = Padding::symmetric(dp(HORIZONTAL_PADDING), dp(VERTICAL_PADDING))});
    inside->setFullSize();

    const auto frame = make<Rect>(SolidColor{BaseColors::WHITE}, dp(RADIUS));
    frame->setStroke(Stroke{SolidColor{BaseColors::LIGHT_GREY}, dp(1)});
    frame->setFullSize();
    appendChild(frame);
    appendChild(inside);
}

} // namespace fennick::screens
