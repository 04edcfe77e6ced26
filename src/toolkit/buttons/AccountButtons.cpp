/*
 * Sets up the two account buttons from one set of options and switches what they show. The sign-on
 * button keeps its state in its picture alone, which toggle() reads and swaps. The account button
 * shows either the pictogram or an initial and collapses the other. Its initialize() ends in
 * reset(), which needs the label and the look made earlier.
 */
#include "toolkit/buttons/AccountButtons.h"

#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "toolkit/buttons/ShadedButtonLooks.h"

#include <QTextBoundaryFinder>

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double PADDING = 6;
constexpr double GAP = 8;

constexpr Rgb ERROR_BACKGROUND_COLOR = BaseColors::DARK_RED;

ButtonOptions accountButtonOptions(LabelPosition labelPosition, double horizontalPadding) {
    return {.labelPosition = labelPosition,
            .radius = AuthenticationButton::radius(),
            .strokeWeight = AuthenticationButtonLook::strokeWeight(),
            .horizontalPadding = horizontalPadding,
            .verticalPadding = dp(PADDING),
            .look = lookClass<AuthenticationButtonLook>()};
}

/// A whole character, even if it takes several code units.
QString initialLetterOf(const QString& name) {
    // An empty name gives an empty string. A letter followed by a combining accent is two code
    // units but one grapheme, so both are kept.
    return name.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, name).toNextBoundary()).toUpper();
}

} // namespace

AuthenticationButton::AuthenticationButton(double width)
    : BitmapButton(Symbols::createAndScale(Symbols::LOG_ON, Symbols::SCALE_FACTOR_S),
                   accountButtonOptions(LabelPosition::LEFT, 0)) {
    setWidth(width);
}

double AuthenticationButton::buttonHeight() {
    return Symbols::SCALE_FACTOR_S.regularSize() + 2 * dp(PADDING);
}

void AuthenticationButton::initialize() {
    BitmapButton::initialize();
    setUpLabel(translate("Sign on"), "lTextButton", dp(GAP));
    setFilters({AuthenticationButtonLook::outerDropShadowFilter()});
    setEnabled(false);
}

bool AuthenticationButton::signedOn() const {
    // Compares pictures: LOG_ON gives true, LOG_OFF false.
    return symbolImage()->source() == Symbols::picture(Symbols::LOG_ON);
}

void AuthenticationButton::toggle() {
    // Read before the picture changes, because signedOn() would give the opposite afterwards and
    // the text would no longer match.
    const bool offerSignOff = signedOn();
    setSymbolSource(offerSignOff ? Symbols::LOG_OFF : Symbols::LOG_ON);
    label()->setText(offerSignOff ? translate("Sign off") : translate("Sign on"));
}

UserAccountButton::UserAccountButton()
    : BitmapButton(Symbols::createAndScale(Symbols::USER_OFFLINE, Symbols::SCALE_FACTOR_S),
                   accountButtonOptions(LabelPosition::BOTTOM, dp(PADDING))) {}

void UserAccountButton::initialize() {
    BitmapButton::initialize();
    setUpLabel({}, "xlTextButton", 0);
    setFilters({AuthenticationButtonLook::outerDropShadowFilter()});

    // Half the stroke is moved from the left padding to the right. With a padding of 6 and a
    // stroke of 2 they become 5 and 7, so the content shifts to the left and its room stays the
    // same.
    const double shift = AuthenticationButtonLook::strokeWeight() / 2;
    contentGroup()->setSize(buttonSize(), buttonSize());
    contentGroup()->setPaddingLeft(dp(PADDING) - shift);
    contentGroup()->setPaddingRight(dp(PADDING) + shift);
    reset();
}

void UserAccountButton::reset() {
    // Also ends a press that is under way, without a click.
    setEnabled(false);
    updateSymbolSource(false);
    updateBackgroundColor(false);
    showOnlyTheSymbol();
}

void UserAccountButton::showOnlyTheLabel(const QString& userName) {
    contentGroup()->setVerticalAlign(VerticalAlign::BOTTOM);
    label()->setText(initialLetterOf(userName));
    hideSymbol();
    showLabel();
}

void UserAccountButton::showOnlyTheSymbol() {
    contentGroup()->setVerticalAlign(VerticalAlign::MIDDLE);
    hideLabel();
    showSymbol();
}

void UserAccountButton::updateBackgroundColor(bool error) {
    look()->changeBackgroundColor(error ? ERROR_BACKGROUND_COLOR : BaseColors::primaryColor());
}

void UserAccountButton::updateSymbolSource(bool online) {
    // Leaves visibility and scale alone, so a hidden pictogram stays hidden and shows the new
    // state once it returns.
    setSymbolSource(online ? Symbols::USER_ONLINE : Symbols::USER_OFFLINE);
}

} // namespace fennick::toolkit
