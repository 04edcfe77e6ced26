/*
 * Lays out a pop-up with a heading, a scrollable list of levels and a row with the buttons to
 * cancel and save. A pick only goes into chosenLevel_ by way of choose, which also decides whether
 * saving is possible. The level in force stays untouched until save stores the choice and closes
 * the pop-up.
 */
#include "screens/setup/LevelOfDifficultySelection.h"

#include "display/controls/Button.h"
#include "display/controls/Scroller.h"
#include "display/elements/Label.h"
#include "display/stage/AspectRatio.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "game/computer/LevelOfDifficulty.h"
#include "screens/setup/LevelOfDifficultyControl.h"
#include "toolkit/layout/Texts.h"

namespace fennick::screens {

using namespace display;
using game::LevelOfDifficulty;
using toolkit::addText;

namespace {

// In dp
constexpr double GAP = 8;
constexpr double HORIZONTAL_PADDING = 24;
constexpr double VERTICAL_PADDING = 16;
constexpr double BUTTON_WIDTH = 120;
constexpr QSizeF SIZE_ON_DESKTOP{440, 420};
constexpr double LEAST_DESKTOP_HEIGHT = 500;
/// Enough for all four levels, which half of a small phone is not.
constexpr double LEAST_HEIGHT_IN_PORTRAIT = 360;

} // namespace

void LevelOfDifficultySelection::initialize() {
    CenteredCallout::initialize();
    const auto column =
        addColumn({.gap = dp(GAP), .padding = Padding::symmetric(dp(HORIZONTAL_PADDING), dp(VERTICAL_PADDING))});
    column->setFullSize();
    addText(*column, inCapitals(translate("Select level of difficulty")), "mTextBold",
            foundation::BaseColors::primaryColor());
    createLevels(*column);
    createButtons(*column);
    // Has to come last, because choose uses saveButton_, which createButtons makes. Since the
    // choice starts as the level in force, saving starts disabled.
    choose(LevelOfDifficulty::instance().value);
}

void LevelOfDifficultySelection::resize() {
    // Four short lines would be lost in a pop-up that fills a large window.
    const bool desktop = AspectRatio::landscape() && owner() && owner()->height() >= dp(LEAST_DESKTOP_HEIGHT);
    // Without a value the limit is lifted again, as needed when a large window shrinks. A
    // landscape stage with an owner 600 dp high gives at most 440 by 420 dp; with an owner 360 dp
    // high there is no maximum.
    setMaxWidth(desktop ? std::optional(dp(SIZE_ON_DESKTOP.width())) : std::nullopt);
    setMaxHeight(desktop ? std::optional(dp(SIZE_ON_DESKTOP.height())) : std::nullopt);
    setMinHeight(AspectRatio::landscape() ? 0 : dp(LEAST_HEIGHT_IN_PORTRAIT));
    // Called after the limits are set, so that the base class resizes with the new ones.
    CenteredCallout::resize();
}

void LevelOfDifficultySelection::createLevels(Group& column) {
    const auto scroller = column.add<Scroller>(make<VGroup>(ListLayout{.verticalAlign = VerticalAlign::MIDDLE}));
    scroller->setFullSize();
    const auto levels =
        scroller->viewport().add<LevelOfDifficultyControl>(LevelOfDifficultyControl::Form::COLUMN_WITH_HINTS);
    levels->setFullWidth();
    // Goes to choose and not to LevelOfDifficultyControl::store, or cancelling could not undo a
    // pick.
    levels->taskChange = {this, &LevelOfDifficultySelection::choose};
}

void LevelOfDifficultySelection::createButtons(Group& column) {
    const auto row = column.addRow({.gap = dp(GAP), .horizontalAlign = HorizontalAlign::CENTER});
    row->setFullWidth();

    const auto cancelButton = row->add<Button>(translate("Cancel"), "plainLight");
    cancelButton->setMinWidth(dp(BUTTON_WIDTH));
    cancelButton->addEventListener(PointerEvent::CLICK, this, [this] { close(true, false); });

    saveButton_ = row->add<Button>(translate("Save"));
    saveButton_->setMinWidth(dp(BUTTON_WIDTH));
    saveButton_->addEventListener(PointerEvent::CLICK, this, &LevelOfDifficultySelection::save);
}

void LevelOfDifficultySelection::choose(unsigned level) {
    chosenLevel_ = level;
    // With level 1 in force, picking 2 enables the button and going back to 1 disables it again.
    saveButton_->setEnabled(level != LevelOfDifficulty::instance().value);
}

void LevelOfDifficultySelection::save() {
    LevelOfDifficultyControl::store(chosenLevel_);
    close(true, true);
}

} // namespace fennick::screens
