/*
 * Builds the offer in a message callout, with the text chosen by the refill mode, an advert symbol
 * and two buttons whose data carries the answer. The symbol is made once, while its distance from
 * the text follows the orientation at each resize.
 */
#include "table/popups/EarnUndoLastMoves.h"

#include "accounts/UndoLastMoveSet.h"
#include "display/stage/AspectRatio.h"
#include "foundation/StringOperation.h"
#include "foundation/localization/Localization.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

using foundation::BaseColors;
using toolkit::Symbols;

namespace {

// In dp.
constexpr double BUTTON_WIDTH = 120;
constexpr double HORIZONTAL_GAP_BETWEEN_SYMBOL_AND_TEXT = 8;
constexpr double VERTICAL_GAP_BETWEEN_SYMBOL_AND_TEXT = 16;

QString messageText(bool refillMode) {
    if (!refillMode)
        return translate("Watch an ad to undo the last move.");
    // The number is joined to the multiplication sign before it fills the placeholder, so a
    // maximum of 5 reads as five times, not as a bare 5.
    const QString times =
        QString::number(accounts::UndoLastMoveSet::maxItems()) + foundation::StringOperation::MULTIPLICATION;
    return translate("Watch an ad to earn up to {0} «Undo last move».", {times});
}

} // namespace

EarnUndoLastMoves::EarnUndoLastMoves(bool refillMode) : MessageCallout(messageText(refillMode)) {
    messageLabel().setColor(BaseColors::GREY);
    setSymbol(Symbols::createAndScale(Symbols::ADVERTISEMENT, Symbols::SCALE_FACTOR_3XL, BaseColors::darkColor()));
    addButton(inCapitals(translate("Ok")), dp(BUTTON_WIDTH), {.commit = false, .data = true}, "plainDark");
    addButton(translate("Cancel"), dp(BUTTON_WIDTH), {.commit = false, .data = false}, "plainLight");
}

void EarnUndoLastMoves::resize() {
    // The gap is set before the base class resizes, so that the new layout already uses it: 8 dp
    // in landscape, otherwise 16.
    messageGroup().setGap(dp(display::AspectRatio::landscape() ? HORIZONTAL_GAP_BETWEEN_SYMBOL_AND_TEXT
                                                               : VERTICAL_GAP_BETWEEN_SYMBOL_AND_TEXT));
    MessageCallout::resize();
}

} // namespace fennick::table
