/*
 * Builds the pop-up's content once, in the constructor, and fits it to the stage in resize(). The
 * constructor adds the account row before the hint, so the account stands above the explanation.
 * The text lines of that row are kept in accountLines_, because the width they may take depends on
 * the pop-up's own width.
 */
#include "home/UpdateScoreOfUserAccount.h"

#include "accounts/Authentication.h"
#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "display/stage/AspectRatio.h"
#include "foundation/localization/Localization.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::home {

using namespace display;
using accounts::Authentication;
using foundation::BaseColors;
using toolkit::Symbols;

namespace {

// In dp
constexpr double BUTTON_WIDTH = 120;
constexpr double SYMBOL_GAP = 8;
constexpr double SIDE_MARGIN = 24;
constexpr double GAP_IN_LANDSCAPE = 4;
constexpr double GAP_IN_PORTRAIT = 16;
constexpr double HEIGHT_IN_LANDSCAPE = 212;

} // namespace

UpdateScoreOfUserAccount::UpdateScoreOfUserAccount()
    : MessageCallout(translate("Your user account will now be updated!")) {
    calloutLayout().setSmallHeightInLandscapeMode(dp(HEIGHT_IN_LANDSCAPE));
    addAccountRow();
    const auto hint = messageGroup().add<Label>(
        translate("Your stats need to be updated because you have finished one or more games while you were offline."),
        "sTextNormal", BaseColors::GREY);
    hint->setFullWidth();
    hint->setTextAlign(HorizontalAlign::CENTER);
    addButton(translate("Cancel"), dp(BUTTON_WIDTH), {.commit = false, .data = false}, "plainLight");
    addButton(inCapitals(translate("Ok")), dp(BUTTON_WIDTH), {.data = true}, "plainDark");
}

void UpdateScoreOfUserAccount::addAccountRow() {
    const auto row = messageGroup().addRow({.gap = dp(SYMBOL_GAP), .verticalAlign = VerticalAlign::MIDDLE});
    row->addElement(Symbols::createAndScale(Symbols::USER_UPDATE, Symbols::SCALE_FACTOR_L, BaseColors::darkColor()));
    accountLines_ = row->addColumn({.gap = 0});
    // The e-mail line joins only for a signed-on account, so the column has one or two lines.
    QStringList lines{Authentication::signedOnAs()};
    if (const auto& account = Authentication::userAccount(); account.signedOn())
        lines << translate("E-mail") + ": " + account.email;
    // A long name or address stays on one line instead of making the row taller.
    for (const QString& line : lines)
        accountLines_->add<Label>(line, "sTextNormal", BaseColors::GREY)->setMaxDisplayedLines(1);
}

void UpdateScoreOfUserAccount::resize() {
    MessageCallout::resize();
    messageGroup().setGap(dp(AspectRatio::landscape() ? GAP_IN_LANDSCAPE : GAP_IN_PORTRAIT));
    // What remains beside the symbol, its gap and both margins. If the pop-up were 300 wide and
    // the symbol 48, at one pixel per dp, that would be 300 - 48 - 56 = 196.
    const double room = width() - Symbols::SCALE_FACTOR_L.regularSize() - dp(SYMBOL_GAP + 2 * SIDE_MARGIN);
    // In a pop-up narrower than those parts the difference is negative, and the lines get 0
    // instead.
    for (const auto& line : accountLines_->elements())
        line->setMaxWidth(std::max(room, 0.0));
}

} // namespace fennick::home
