/*
 * Puts a button that restores the defaults above one of two editors, chosen by the data that the
 * screen was pushed with. The editor stores changes itself and reports them through its task,
 * which keeps the button's state current.
 */
#include "screens/setup/AdminGameOptions.h"

#include "display/controls/Scroller.h"
#include "foundation/appearance/Dimensions.h"
#include "screens/setup/GameOptionsComponent.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/frame/ContentBlocks.h"

namespace fennick::screens {

void AdminGameOptions::createContent() {
    const bool online = dataOr(false);
    viewContainer().setTranslatedTitle(GameOptionsComponent::caption(!online));
    limitContentWidth();

    const auto strip = content().add<toolkit::HContent>();
    strip->setPadding(display::Padding::all(toolkit::ContentBlock::paddingHorizontal()));
    restoreDefaultsButton_ = strip->add<toolkit::RestoreDefaultsButton>();
    restoreDefaultsButton_->onClick(this, &AdminGameOptions::restoreDefaultValues);

    if (online)
        editor_ = content().add<OnlineGameOptionsComponent>();
    else
        editor_ = content().add<FennickOptionsComponent>();
    editor_->taskChange = {this, &AdminGameOptions::updateRestoreDefaultsButton};
    // The task runs only after a change, so the state at the start is set here.
    updateRestoreDefaultsButton();
}

void AdminGameOptions::onResize() {
    // The scroll position follows the resize, which can replace the contents of the rows.
    editor_->resize(contentWidth());
    updateScrollPosition();
}

void AdminGameOptions::onTopBarClick() {
    // Set before the base class handles the click, so that it is in place when the return object
    // is asked for.
    returnObject_ = LeftByTopBar{};
    Screen::onTopBarClick();
}

void AdminGameOptions::updateRestoreDefaultsButton() {
    restoreDefaultsButton_->setEnabled(!editor_->defaultOptionsSelected());
}

void AdminGameOptions::restoreDefaultValues() {
    editor_->restoreDefaultValues();
    updateScrollPosition();
}

void AdminGameOptions::updateScrollPosition() {
    // The editor of online options names its selected row; the other one names nothing, which
    // leads to the top.
    if (const Element* selected = editor_->elementToKeepInView())
        scroller().ensureElementIsVisible(*selected);
    else
        contentContainer().scrollToTheTop();
}

} // namespace fennick::screens
