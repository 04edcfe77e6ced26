/*
 * Draws each undo token as a rounded box with a symbol and a caption, and arranges the boxes as a
 * stack or a row. A symbol knows only its order and compares it with the account's stock whenever
 * it needs its state. The group creates the symbols once; later calls of resize() reorder, outline
 * and refill the same objects.
 */
#include "table/undo/UndoSymbols.h"

#include "accounts/Authentication.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/stage/AspectRatio.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "toolkit/animations/Fades.h"
#include "toolkit/animations/FlashingAnimation.h"
#include "toolkit/shapes/BackgroundFill.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

namespace {

using namespace display;
using namespace toolkit;
using foundation::BaseColors;

constexpr double STROKE_WEIGHT = 1.5;
// Serves as the gap of the row and as the offset between neighbours in the stack.
constexpr double STEP = 4;
constexpr int SHADE = 32;
constexpr Rgb GLOW_COLOR = 0xC3FF00;

} // namespace

UndoSymbol::UndoSymbol(int order) : order_(order), background_(add<Rect>()) {
    background_->setFullSize();
    background_->setRadius(dp(4));

    const Rgb color = equipped() ? BaseColors::WHITE : BaseColors::PALE_GREY;
    foreground_ = addColumn({.gap = 0, .horizontalAlign = HorizontalAlign::CENTER});
    foreground_->setMinWidth(dp(52));
    foreground_->addElement(Symbols::createAndScale(Symbols::UNDO, Symbols::SCALE_FACTOR_S, color));
    foreground_->add<Label>(translate("Undo"), "xxxsTextBold", color);
    setBackgroundFilling();
}

// With 2 tokens held, the symbols of order 0 and 1 are equipped and that of order 2 is not.
bool UndoSymbol::equipped() const {
    return std::cmp_greater(accounts::Authentication::userAccount().undoLastMoveSet.numItems(), order_);
}

void UndoSymbol::setStacked(bool stacked) {
    const double outline = stacked ? dp(STROKE_WEIGHT) : 0;
    background_->setStroke(stacked ? std::optional(Stroke{SolidColor{BaseColors::WHITE}, outline}) : std::nullopt);
    // The padding grows with the outline, so that the stroke does not eat into the space around
    // the content.
    foreground_->setPadding(Padding::symmetric(dp(5) + outline, dp(2) + outline));
}

void UndoSymbol::setBackgroundFilling() {
    const Rgb color = BaseColors::menuBarColor();
    if (equipped())
        background_->setFill(
            BackgroundFill::twoColored(foundation::RGBColor::changeColorByOffsetOf(color, SHADE), color, true));
    else
        background_->setFill(BackgroundFill::solidColor(BaseColors::LIGHT_GREY, 1, -SHADE));
}

// At 500 ms the symbol of order 2 starts after 1000 ms, just when that of order 1 is done.
void UndoSymbol::fadeIn(Milliseconds duration) {
    make<FadingInAnimation>(weak(this), duration, duration * order_)->play();
}

void UndoSymbol::startFlashing() {
    // Hides the symbol while it waits for its turn; the first update of the flash brings it back.
    setAlpha(0);
    const auto flash = make<FlashingAnimation>(weak(this), Glow{.color = GLOW_COLOR, .strength = 8},
                                               FlashingAnimation::DURATION * order_);
    flash->addEventListener(FlashingAnimation::FIRST_UPDATE, this, [this] { setAlpha(1); });
    // The fill is renewed only now, so a token that was just gained takes on its colour at the end
    // of its flash.
    flash->addEventListener(Animation::END, this, &UndoSymbol::setBackgroundFilling);
    flash->play();
}

UndoSymbolsGroup::UndoSymbolsGroup() {
    for (int order = 0; std::cmp_less(order, accounts::UndoLastMoveSet::maxItems()); ++order)
        symbols_.push_back(add<UndoSymbol>(order));
    resize();
}

void UndoSymbolsGroup::resize() {
    const bool stacked = AspectRatio::landscape();
    if (stacked)
        setAbsoluteLayout();
    else
        setRowLayout({.gap = dp(STEP), .padding = Padding::symmetric(0, dp(STROKE_WEIGHT))});

    for (const auto& symbol : symbols_) {
        // In the stack the first token lies in front, at the lower left.
        const int place = stacked ? numElements() - 1 - symbol->order() : symbol->order();
        // Going by ascending order, each move leaves the symbols already placed where they are.
        // Three stacked symbols go from 0 1 2 to 1 2 0 and then to 2 1 0.
        setElementIndex(symbol.get(), place);
        if (stacked)
            symbol->setPosition(dp(STEP) * symbol->order(), dp(STEP) * place);
        symbol->setStacked(stacked);
        symbol->setBackgroundFilling();
    }
}

} // namespace fennick::table
