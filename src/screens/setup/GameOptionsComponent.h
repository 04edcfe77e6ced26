#pragma once

// The editors of the rule options that the next game will use. There is no save step: each change is stored at once.

#include "display/elements/Group.h"
#include "game/GameOptions.h"

namespace fennick::display {
class RadioButtonGroup;
}

namespace fennick::screens {

class OptionControl;

class GameOptionsComponent : public display::VGroup {
public:
    /// "Options - Offline game" or "Options - Online game".
    [[nodiscard]] static QString caption(bool offline);

    /// Runs after a change has been stored.
    Task<> taskChange;

    [[nodiscard]] virtual bool defaultOptionsSelected() const = 0;
    virtual void restoreDefaultValues() = 0;
    /// Follows the width and the orientation of the screen.
    virtual void resize(double /*screenWidth*/) {}
    /// What the screen should scroll to, if anything.
    [[nodiscard]] virtual const Element* elementToKeepInView() const { return nullptr; }

protected:
    GameOptionsComponent();

    /// Appends a strip with a separator below it.
    std::shared_ptr<Group> addBlock();
    void store(const game::GameOptions& options) const;
};

/// For games against the computer and on one device: a control for each option.
class FennickOptionsComponent : public GameOptionsComponent {
public:
    [[nodiscard]] bool defaultOptionsSelected() const override { return controlValues().equalToDefault(); }
    void restoreDefaultValues() override;

protected:
    void initialize() override;

private:
    void createControls();
    [[nodiscard]] game::GameOptions controlValues() const;
    void setControlValues(const game::GameOptions& options);
    void updatePreviews();
    void onControlChange();

    std::vector<std::shared_ptr<OptionControl>> controls_;
};

/// For online games, where players must agree on the rules: a choice among a few presets.
class OnlineGameOptionsComponent : public GameOptionsComponent {
public:
    [[nodiscard]] bool defaultOptionsSelected() const override;
    void restoreDefaultValues() override { selectPreset(game::GameOptionSet::DEFAULT_SELECTED_INDEX); }
    void resize(double screenWidth) override;
    [[nodiscard]] const Element* elementToKeepInView() const override { return rows_[selectedIndex_].get(); }

protected:
    void initialize() override;

private:
    void addPresetRow(int index);
    void selectStoredPreset();
    void selectPreset(int index);

    std::shared_ptr<display::RadioButtonGroup> rbGroup_;
    std::vector<std::shared_ptr<Group>> rows_;
    /// The preset that the settings hold.
    int selectedIndex_ = game::GameOptionSet::DEFAULT_SELECTED_INDEX;
};

} // namespace fennick::screens
