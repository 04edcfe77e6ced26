/*
 * Builds a tile in two steps: the constructors choose the scaled pictogram, the caption and the
 * look, and initialize() sets up the label once the base class has built the button. The caption
 * is stored in between, as the label has to wait for the second step. A subclass passes other
 * values, or adjusts the spacing after the shared step.
 */
#include "toolkit/buttons/StartMenuButton.h"

#include "display/elements/Image.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"

namespace fennick::toolkit {

namespace {

// In dp
constexpr double LOW_LABEL_HEIGHT = 20;
constexpr double GAP_BELOW_LABEL = 3;
constexpr double PADDING_BOTTOM = 6;
constexpr double ON_DEVICE_WIDTH = 104;

} // namespace

StartMenuButton::StartMenuButton(display::ElementPtr symbol, Caption caption, LookClass look)
    : BitmapButton(std::move(symbol), {.labelPosition = LabelPosition::TOP,
                                       .radius = StartMenuButtonLook::radius(),
                                       .strokeWeight = StartMenuButtonLook::strokeWeight(),
                                       .look = std::move(look)}),
      caption_(std::move(caption)) {}

void StartMenuButton::initialize() {
    BitmapButton::initialize();
    setUpLabel(caption_.text, caption_.styleName, dp(GAP_BELOW_LABEL));
    // The cast is unchecked, so constructors must pass a look derived from StartMenuButtonLook.
    // The label has to be set up by now.
    static_cast<StartMenuButtonLook*>(look())->initializeLabel(caption_.height, caption_.styleName, true);
    contentGroup()->setVerticalAlign(display::VerticalAlign::TOP);
    contentGroup()->setPaddingBottom(dp(PADDING_BOTTOM));
    setEnabled(false);
}

BottomMenuBarButton::BottomMenuBarButton(Symbol symbol, const QString& text)
    : StartMenuButton(Symbols::createAndScale(symbol, Symbols::SCALE_FACTOR_M),
                      {text, dp(LOW_LABEL_HEIGHT), "xsTextCondensed"}, lookClass<BottomMenuBarButtonLook>()) {}

double BottomMenuBarButton::buttonHeight() {
    // Label, gap and bottom padding add 20 + 3 + 6 = 29 dp to the pictogram. Spacing changed in
    // initialize() must be changed here too.
    return Symbols::SCALE_FACTOR_M.regularSize() + dp(LOW_LABEL_HEIGHT + GAP_BELOW_LABEL + PADDING_BOTTOM);
}

PlayOnDeviceButton::PlayOnDeviceButton()
    : StartMenuButton(Symbols::createAndScale(Symbols::PLAY_ON_DEVICE, Symbols::SCALE_FACTOR_XS),
                      {translate("Start game"), dp(LOW_LABEL_HEIGHT), "xsTextBold"},
                      lookClass<BottomMenuBarButtonLook>()) {
    setWidth(dp(ON_DEVICE_WIDTH));
}

void PlayOnDeviceButton::initialize() {
    // Has to come first: it sets the bottom padding to the full 6 dp, and would undo the smaller
    // one below.
    StartMenuButton::initialize();
    // The pictogram's empty top and bottom take no room.
    const double emptyStrip = Symbols::LARGE_SIZE * Symbols::SCALE_FACTOR_XS / 6;
    contentGroup()->setGap(dp(PADDING_BOTTOM) - emptyStrip);
    contentGroup()->setPaddingBottom(dp(PADDING_BOTTOM) - emptyStrip);
}

} // namespace fennick::toolkit
