/*
 * Places the undo symbols beside a column that holds either the count of a full stock or a refill
 * button. The stock itself lives in the user account, so the column is rebuilt from it instead of
 * keeping a count of its own. A press leads through a pop-up to a filled stock, directly on
 * Windows and by a rewarded video elsewhere, and then to the refill animation.
 */
#include "table/undo/UndoLastMoveControl.h"

#include "accounts/Authentication.h"
#include "foundation/SystemCapabilities.h"
#include "foundation/localization/Localization.h"
#include "table/popups/EarnUndoLastMoves.h"
#include "table/undo/UndoSymbols.h"
#include "toolkit/animations/Fades.h"
#include "toolkit/animations/FlashingAnimation.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/frame/ViewContainer.h"
#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::table {

namespace {

using namespace display;
using namespace toolkit;
using accounts::UndoLastMoveSet;
using foundation::BaseColors;
using foundation::SystemCapabilities;

UndoLastMoveSet& stock() {
    return accounts::Authentication::userAccount().undoLastMoveSet;
}

// A stock that is already full is neither refilled nor written to the settings again.
void fillStock() {
    if (stock().fullyEquipped())
        return;
    stock().refill();
    stock().exportToSettings();
}

} // namespace

void UndoLastMoveControl::initialize() {
    setFullWidth();
    add<Border>(BaseColors::LIGHT_GREY);
    const auto row =
        addRow({.gap = dp(16), .padding = Padding::symmetric(dp(16), dp(6.5)), .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullSize();
    symbols_ = row->add<UndoSymbolsGroup>();
    symbols_->setFullWidth();
    rightContent_ = row->addColumn(
        {.gap = dp(4), .horizontalAlign = HorizontalAlign::CENTER, .verticalAlign = VerticalAlign::MIDDLE});
    createRightContent();
}

// Drops the old button from the column and from refillButton_, which therefore stays null while a
// full stock is shown. With 2 tokens held of 5, the new button is given 3.
void UndoLastMoveControl::createRightContent() {
    rightContent_->removeAllElements();
    refillButton_.reset();
    const auto held = stock().numItems();
    const auto maximum = UndoLastMoveSet::maxItems();
    if (held >= maximum) {
        rightContent_->add<Label>(translate("Equipped with"), "xsTextNormal", BaseColors::GREY);
        rightContent_->add<Label>(u"%1/%2"_qs.arg(held).arg(maximum), "lTextBold", BaseColors::GREY);
    } else {
        refillButton_ = rightContent_->add<SmallRefillButton>(static_cast<int>(maximum - held));
        refillButton_->onClick(this, &UndoLastMoveControl::offerRefill);
    }
}

void UndoLastMoveControl::setContentVisible(bool visible) {
    symbols_->setVisible(visible);
    rightContent_->setVisible(visible);
}

void UndoLastMoveControl::startFadeInAnimation() {
    showContent();
    for (const auto& symbol : symbols_->symbols())
        symbol->fadeIn(FADEIN_DURATION);
    fadeInRightContent(FADEIN_DURATION);
}

void UndoLastMoveControl::startRefillAnimation() {
    showContent();
    for (const auto& symbol : symbols_->symbols())
        symbol->startFlashing();
    createRightContent();
    fadeInRightContent(FlashingAnimation::DURATION);
}

// The column waits for all symbols: with 5 of them at 500 ms each it starts after 2500 ms, while
// the last symbol starts at 2000 ms.
void UndoLastMoveControl::fadeInRightContent(Milliseconds delayPerSymbol) {
    make<FadingInAnimation>(rightContent_, FADEIN_DURATION, delayPerSymbol * symbols_->numElements())->play();
}

void UndoLastMoveControl::enableOrDisableButton() {
    const bool canEarn = VideoAdHandler::instance().cachedAd() || SystemCapabilities::windowsOS();
    if (refillButton_)
        refillButton_->setEnabled(canEarn && !stock().fullyEquipped());
}

void UndoLastMoveControl::resize() {
    symbols_->resize();
}

void UndoLastMoveControl::offerRefill() {
    if (const auto* screen = ancestor<IViewContainer>())
        screen->viewContainer().openPopup(make<EarnUndoLastMoves>(true), {this, &UndoLastMoveControl::onClosingPopUp});
}

// A pop-up that closes without data counts as a refusal.
void UndoLastMoveControl::onClosingPopUp(const PopUpEvent& closed) {
    if (!closed.dataOr(false))
        return;
    if (SystemCapabilities::windowsOS()) {
        fillStock();
        return finishRefill();
    }
    auto& video = VideoAdHandler::instance();
    // The handler is shared, so a task left by another user of it must not run for this video.
    video.taskAbortion = {};
    // The reward touches only the account, so it is bound to the process and not to this control.
    video.taskRewarded = {processOwner(), fillStock};
    video.taskCompletion = {this, &UndoLastMoveControl::finishRefill};
    video.showOrIgnoreAd();
}

// Also runs after a video that brought no reward; the stock is then still short, and nothing is
// animated.
void UndoLastMoveControl::finishRefill() {
    if (stock().fullyEquipped())
        startRefillAnimation();
}

} // namespace fennick::table
