/*
 * Lets the player edit the rule options, in one of two ways. The offline editor treats its
 * controls as the source of truth: it collects a full set of options from them, stores it and
 * passes it back for their previews. The online editor offers fixed presets and keeps the index of
 * the chosen one. Both store through the base class, which then runs the task that tells the
 * owner.
 */
#include "screens/setup/GameOptionsComponent.h"

#include "display/controls/RadioButton.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "screens/setup/GameOptionsGroup.h"
#include "screens/setup/OptionControls.h"
#include "toolkit/frame/ContentBlocks.h"

#include <algorithm>

namespace fennick::screens {

using namespace display;
using game::GameOptions;
using game::GameOptionSet;

namespace {

// In dp
constexpr double BLOCK_PADDING = 24;

} // namespace

QString GameOptionsComponent::caption(bool offline) {
    return translate("Options") + " - " + (offline ? translate("Offline game") : translate("Online game"));
}

GameOptionsComponent::GameOptionsComponent() : VGroup({.gap = 0}) {
    setFullWidth();
}

std::shared_ptr<Group> GameOptionsComponent::addBlock() {
    const auto block = add<toolkit::VContent>();
    block->setPaddingTop(dp(BLOCK_PADDING));
    block->setPaddingBottom(dp(BLOCK_PADDING));
    return block;
}

// The settings are written first, so whoever handles the task finds the new options there.
void GameOptionsComponent::store(const GameOptions& options) const {
    options.exportToSettings();
    taskChange();
}

// The order matters: values need existing controls, and previews are drawn from the values that
// the controls hold.
void FennickOptionsComponent::initialize() {
    createControls();
    setControlValues(GameOptions::fromSettings(false));
    updatePreviews();
}

void FennickOptionsComponent::createControls() {
    controls_.push_back(addBlock()->add<NumPlayersHSliderGroup>());
    controls_.push_back(addBlock()->add<NumReserveCardsHSliderGroup>());
    controls_.push_back(addBlock()->add<SequencesToggleSwitchGroup>());

    // These two controls share a block because both decide which cards serve as jokers.
    const auto jokers = addBlock();
    jokers->setGap(dp(BLOCK_PADDING));
    controls_.push_back(jokers->add<NumCardsRadioButtonGroup>());
    controls_.push_back(jokers->add<KingAsJokerToggleSwitchGroup>());

    controls_.push_back(addBlock()->add<PlacingJokerToggleSwitchGroup>());
    for (const auto& control : controls_)
        control->taskChange = {this, &FennickOptionsComponent::onControlChange};
}

void FennickOptionsComponent::restoreDefaultValues() {
    // Default-constructed options hold the default values. The handler is then called directly, so
    // that they are stored and previewed like a change by the player.
    setControlValues({});
    onControlChange();
}

// Starts from a fresh set, into which each control writes its own part. An option without a
// control keeps the value of that fresh set.
GameOptions FennickOptionsComponent::controlValues() const {
    auto options = GameOptions::newInstance(false);
    for (const auto& control : controls_)
        control->putValueInto(options);
    return options;
}

void FennickOptionsComponent::setControlValues(const GameOptions& options) {
    for (const auto& control : controls_)
        control->takeValueFrom(options);
}

// Each control receives the complete set, not just its own option, so a preview can also reflect
// what another control has changed.
void FennickOptionsComponent::updatePreviews() {
    const GameOptions options = controlValues();
    for (const auto& control : controls_)
        control->updatePreviews(options);
}

void FennickOptionsComponent::onControlChange() {
    store(controlValues());
    updatePreviews();
}

void OnlineGameOptionsComponent::initialize() {
    rbGroup_ = make<RadioButtonGroup>();
    for (int index = 0; index < GameOptionSet::MAX_ITEMS; ++index)
        addPresetRow(index);
    selectStoredPreset();
}

void OnlineGameOptionsComponent::addPresetRow(int index) {
    const auto row = addBlock();
    row->setRowLayout({.padding = row->padding(), .verticalAlign = VerticalAlign::MIDDLE});
    row->add<RadioButton>(QString(), rbGroup_);
    // A click on the radio button comes here too.
    row->addEventListener(PointerEvent::CLICK, this, [this, index] {
        // A click on the row already selected must not store the options or run the task again.
        if (index != selectedIndex_)
            selectPreset(index);
    });
    rows_.push_back(row);
}

void OnlineGameOptionsComponent::selectStoredPreset() {
    const GameOptions stored = GameOptions::fromSettings(true);
    const auto presets = GameOptionSet::presets();
    const auto found = std::ranges::find_if(presets, [&](const GameOptions& each) { return each.equalTo(stored); });
    // Stored options that match no preset cannot be shown, so the default preset is selected and
    // also stored in their place.
    if (found == presets.end())
        return restoreDefaultValues();

    selectedIndex_ = static_cast<int>(found - presets.begin());
    rbGroup_->setSelectedIndex(selectedIndex_);
}

void OnlineGameOptionsComponent::selectPreset(int index) {
    // The index must be set before storing, because storing runs the task, whose handler may ask
    // defaultOptionsSelected().
    selectedIndex_ = index;
    rbGroup_->setSelectedIndex(index);
    store(GameOptionSet::presets()[index].clone(true));
}

bool OnlineGameOptionsComponent::defaultOptionsSelected() const {
    return selectedIndex_ == GameOptionSet::DEFAULT_SELECTED_INDEX;
}

// The badge summaries cannot change their layout, so each one is built anew for the new width.
void OnlineGameOptionsComponent::resize(double screenWidth) {
    const bool oneRow = GameOptionsGroup::suitsOneRow(screenWidth);
    for (int index = 0; index < GameOptionSet::MAX_ITEMS; ++index) {
        Group& row = *rows_[index];
        // The radio button stays at index 0. The summary added below lands at index 1, where the
        // next call finds it.
        row.removeElement(row.elementAt(1));
        row.addElement(GameOptionsGroup::newInstanceDependingOnAspectRatio(oneRow, GameOptionSet::presets()[index]));
    }
}

} // namespace fennick::screens
