/*
 * Announces whose turn it is, in that player's colours. One callout can serve several players:
 * setPlayerLook() changes the text and colours, and the next resize() makes the matching symbol.
 */
#include "table/popups/NextPlayer.h"

#include "display/stage/AspectRatio.h"
#include "foundation/localization/Localization.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

using toolkit::Symbols;

namespace {

// In dp.
constexpr double BUTTON_WIDTH = 120;
constexpr double GAP_BETWEEN_SYMBOL_AND_TEXT = 8;

} // namespace

NextPlayer::NextPlayer()
    : buttonOk_(addButton(inCapitals(translate("Ok")), dp(BUTTON_WIDTH), {.commit = false}, "flat")) {
    messageGroup().setGap(dp(GAP_BETWEEN_SYMBOL_AND_TEXT));
    messageLabel().setStyleName("xlTextNormal");
}

void NextPlayer::setPlayerLook(const PlayerLook& look) {
    setMessage(translate("It's {0}'s turn!", {look.playerName}));
    messageLabel().setColor(look.labelColor());
    buttonOk_->setStyle(display::Style::COLOR, look.labelColor());
    colors_ = look.activatedColors();
    // No real scale is 0, so the next resize() is bound to make a new symbol. Otherwise a second
    // player at the same scale would get the first one's colours.
    symbolScale_ = 0;
}

void NextPlayer::resize() {
    const double scale = display::AspectRatio::landscape() ? Symbols::SCALE_FACTOR_XL : Symbols::SCALE_FACTOR_4XL;
    // A resize that keeps the orientation keeps the symbol too.
    if (std::exchange(symbolScale_, scale) != scale)
        setSymbol(
            make<PlayerSymbol>(colors_, scale, PlayerSymbol::Shape{.radiusRatio = PlayerSymbol::DISC_RADIUS_RATIO}));
    MessageCallout::resize();
}

} // namespace fennick::table
