/*
 * Builds ready-made buttons by passing a symbol, paddings and a look to BitmapButton's constructor
 * and completing them in initialize(). The label exists only after BitmapButton::initialize(), so
 * text and gap follow that call, and the small buttons store theirs until then. Colours are set as
 * styles, which the look takes up later, at onCreationComplete().
 */
#include "toolkit/buttons/ActionButtons.h"

#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "toolkit/badges/CounterSticker.h"
#include "toolkit/buttons/ShadedButtonLooks.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double RADIUS = 4;
constexpr double GAP = 8;
constexpr double PADDING = 6;
constexpr double SMALL_PADDING = 4;
constexpr double LARGE_PADDING = 8;
constexpr double PLAY_NOW_WIDTH = 180;
constexpr double REFILL_GAP = 4;
constexpr double REFILL_BADGE_RADIUS = 8.5;

// Takes the paddings as plain dp numbers and converts them itself; a value already passed through
// dp() would be scaled twice.
ButtonOptions labelOnTheLeft(double horizontalPadding, double verticalPadding, LookClass look) {
    return {.labelPosition = LabelPosition::LEFT,
            .radius = dp(RADIUS),
            .horizontalPadding = dp(horizontalPadding),
            .verticalPadding = dp(verticalPadding),
            .look = std::move(look)};
}

ElementPtr smallSymbol(Symbol symbol) {
    return Symbols::createAndScale(symbol, Symbols::SCALE_FACTOR_XXS, BaseColors::primaryColor());
}

// A count of 0 or less gives the pictogram, while 3 gives a circle made for 3.
ElementPtr refillSymbol(int count) {
    if (count <= 0)
        return smallSymbol(Symbols::REFILL);
    return make<MultiplicatorCircle>(count, dp(REFILL_BADGE_RADIUS), "xsTextBold", BaseColors::PALE_GREY,
                                     BaseColors::primaryColor());
}

} // namespace

// No horizontal padding is needed, since the width comes from the parent and the content is
// centred in it.
RestoreDefaultsButton::RestoreDefaultsButton()
    : BitmapButton(Symbols::createAndScale(Symbols::UPDATE, Symbols::SCALE_FACTOR_XXS),
                   labelOnTheLeft(0, LARGE_PADDING, lookClass<SimpleDarkenedButtonLook>())) {}

void RestoreDefaultsButton::initialize() {
    BitmapButton::initialize();
    setUpLabel(translate("Restore defaults"), "mTextButton", dp(GAP));
    setFullWidth();
}

PlayNowButton::PlayNowButton()
    : BitmapButton(Symbols::createAndScale(Symbols::PLAY, Symbols::SCALE_FACTOR_XS),
                   labelOnTheLeft(0, PADDING, lookClass<SmallPlayButtonLook>())) {}

void PlayNowButton::initialize() {
    BitmapButton::initialize();
    setUpLabel(translate("Play now"), "lTextButton", dp(GAP));
    // The width is fixed, whatever the length of the translated text.
    setWidth(dp(PLAY_NOW_WIDTH));
}

// No width is set, so the content and 6 dp on either side determine it.
PlayAgainButton::PlayAgainButton()
    : BitmapButton(Symbols::createAndScale(Symbols::PLAY_AGAIN, Symbols::SCALE_FACTOR_XS),
                   labelOnTheLeft(PADDING, PADDING, lookClass<SmallPlayButtonLook>())) {}

void PlayAgainButton::initialize() {
    BitmapButton::initialize();
    setUpLabel(translate("Play again"), "lTextButton", dp(GAP));
}

// The radius is half the side, which makes the button a disc. With a symbol of 24 and a padding of
// 6, the side is 36 and the radius 18.
SendMessageButton::SendMessageButton()
    : BitmapButton(Symbols::createAndScale(Symbols::SEND, Symbols::SCALE_FACTOR_M, BaseColors::WHITE),
                   {.radius = buttonSize() / 2, .horizontalPadding = dp(PADDING), .verticalPadding = dp(PADDING)}) {}

double SendMessageButton::buttonSize() {
    return Symbols::SCALE_FACTOR_M.regularSize() + 2 * dp(PADDING);
}

void SendMessageButton::initialize() {
    BitmapButton::initialize();
    setColors(BaseColors::WHITE, BaseColors::lightColor());
}

// Unlike the paddings, the gap arrives in device pixels, already converted by dp().
SmallButton::SmallButton(ElementPtr symbol, QString text, double gap)
    : BitmapButton(std::move(symbol), labelOnTheLeft(SMALL_PADDING, SMALL_PADDING, lookClass<InvertedButtonLook>())),
      text_(std::move(text)), labelGap_(gap) {}

void SmallButton::initialize() {
    BitmapButton::initialize();
    setUpLabel(text_, "sTextButton", labelGap_);
    setColors(BaseColors::primaryColor(), BaseColors::PALE_GREY);
    // Replaces the MIDDLE that createContentGroup() has set.
    contentGroup()->setVerticalAlign(VerticalAlign::BOTTOM);
}

SmallChangeButton::SmallChangeButton() : SmallButton(smallSymbol(Symbols::EDIT), translate("Change"), dp(GAP)) {}

// The count is looked at once, on construction.
SmallRefillButton::SmallRefillButton(int count)
    : SmallButton(refillSymbol(count), translate("Refill"), dp(REFILL_GAP)) {}

} // namespace fennick::toolkit
