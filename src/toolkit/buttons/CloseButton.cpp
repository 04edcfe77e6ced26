#include "toolkit/buttons/CloseButton.h"

#include "foundation/appearance/BaseColors.h"
#include "toolkit/buttons/CounterTimer.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double RADIUS = 4;
constexpr double INNER_PADDING = 6;

constexpr Milliseconds DEFAULT_DELAY = 1s;

} // namespace

CloseButton::CloseButton()
    : BitmapButton(Symbols::createAndScale(Symbols::EXIT, Symbols::SCALE_FACTOR_S, BaseColors::WHITE),
                   {.labelPosition = LabelPosition::RIGHT,
                    .radius = dp(RADIUS),
                    .horizontalPadding = dp(INNER_PADDING),
                    .verticalPadding = dp(INNER_PADDING)}) {}

void CloseButton::initialize() {
    BitmapButton::initialize();
    setColors(BaseColors::WHITE, BaseColors::RED);

    // The count takes the room of the pictogram, so that the button keeps its size.
    const double side = Symbols::SCALE_FACTOR_S.regularSize();
    setHeight(side + 2 * dp(INNER_PADDING));
    setUpLabel({}, "lTextButton", 0);
    label()->setWidth(side);
    label()->setMaxDisplayedLines(1);
    label()->setTextAlign(HorizontalAlign::CENTER);
    hideLabel();
}

void CloseButton::startCounter(int from, int to) {
    if (from == to)
        return endCounter();
    setEnabled(false);
    showLabel();
    hideSymbol();
    counter_ = make<CounterTimer>(DEFAULT_DELAY, from, to, shared(label()));
    counter_->addEventListener(CounterTimer::TIMER_STOP, this, &CloseButton::endCounter);
    counter_->start();
}

void CloseButton::endCounter() {
    if (!std::exchange(counter_, nullptr))
        return;
    hideLabel();
    showSymbol();
    setEnabled(true);
}

void CloseButton::onRemovedFromStage() {
    BitmapButton::onRemovedFromStage();
    endCounter();
}

void CloseButton::clicked() {
    dispatchEvent(CLICK_BUTTON);
    BitmapButton::clicked();
}

} // namespace fennick::toolkit
