/*
 * Builds one row per level, a radio button beside a level button, and keeps the two ways of
 * picking in step. A change of the radio group and a click on a level button both end in
 * taskChange, which hands the level to the owner. The control itself stores nothing; an owner that
 * wants a pick kept passes it to the static store.
 */
#include "screens/setup/LevelOfDifficultyControl.h"

#include "accounts/Level.h"
#include "display/controls/RadioButton.h"
#include "display/elements/Label.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"
#include "game/computer/LevelOfDifficulty.h"
#include "screens/setup/LevelOfDifficultyButton.h"
#include "toolkit/layout/Texts.h"

namespace fennick::screens {

using namespace display;
using accounts::Level;
using foundation::Settings;
using game::LevelOfDifficulty;
using toolkit::addText;

namespace {

// In dp
constexpr double GAP_IN_ROW = 24;
constexpr double GAP_IN_COLUMN = 16;
constexpr double GAP_TO_HINT = 4;

constexpr double RADIO_BUTTON_SCALE = 0.8;
/// The hardest level has none.
constexpr std::array UPPER_LIMITS{Level::UPPER_LIMIT_EASY_LEVEL, Level::UPPER_LIMIT_MODERATE_LEVEL,
                                  Level::UPPER_LIMIT_ADVANCED_LEVEL};

// The index is not checked, so the level must be below UPPER_LIMITS.size(); addLevel tests that
// first.
QString hintAt(unsigned level) {
    return '(' + translate("up to and including the {0}th level", {QString::number(UPPER_LIMITS[level])}) + ')';
}

} // namespace

void LevelOfDifficultyControl::store(unsigned level) {
    LevelOfDifficulty::instance().setValueTo(level);
    // Read back from the instance, because the value in force can differ from the level asked for.
    Settings::set(foundation::SettingsKeys::LEVEL_OF_DIFFICULTY, LevelOfDifficulty::instance().value);
    Settings::storeToDevice();
}

void LevelOfDifficultyControl::initialize() {
    if (form_ == Form::ROW)
        setRowLayout({.gap = dp(GAP_IN_ROW)});
    else
        setColumnLayout({.gap = dp(GAP_IN_COLUMN)});

    rbGroup_ = make<RadioButtonGroup>();
    for (unsigned level = 0; level < LevelOfDifficulty::MAX_LEVELS; ++level)
        addLevel(level);
    // Set before the listener is added, so the starting selection cannot run taskChange.
    rbGroup_->setSelectedValue(LevelOfDifficulty::instance().value);
    rbGroup_->addEventListener(ControlEvent::CHANGE, this, [this] { taskChange(rbGroup_->selectedValue().toUInt()); });
}

void LevelOfDifficultyControl::addLevel(unsigned level) {
    const auto row = addRow({.gap = 0, .verticalAlign = VerticalAlign::MIDDLE});
    const auto radioButton = row->add<RadioButton>(QString(), rbGroup_, level);
    radioButton->setScale(RADIO_BUTTON_SCALE);
    radioButton->setEnabled(LevelOfDifficulty::selectable(level));

    const auto column = row->addColumn({.gap = dp(GAP_TO_HINT)});
    column->add<LevelOfDifficultyButton>(level, form_ == Form::ROW)->onClick(this, [this, level] { select(level); });
    // With three limits, levels 0 to 2 get a hint and level 3 gets none.
    if (form_ == Form::COLUMN_WITH_HINTS && level < UPPER_LIMITS.size()) {
        row->setFullWidth();
        column->setFullWidth();
        addText(*column, hintAt(level), "sTextNormal", foundation::BaseColors::BLACK);
    }
}

void LevelOfDifficultyControl::select(unsigned level) {
    // The index can stand for the level, since the buttons join the group in the order of their
    // levels, from 0.
    if (std::cmp_equal(rbGroup_->selectedIndex(), level))
        return;
    rbGroup_->setSelectedValue(level);
    taskChange(level);
}

} // namespace fennick::screens
