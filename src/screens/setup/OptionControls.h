#pragma once

// The building blocks of the editor of the offline rules: a caption, the control for one option, and previews of its
// effect below. They only show and report; the editor stores.

#include "screens/setup/GameOptionSymbol.h"

namespace fennick::display {
class RadioButtonGroup;
class Slider;
class ToggleSwitch;
} // namespace fennick::display

namespace fennick::screens {

class OptionControl : public display::VGroup {
public:
    /// Runs on each change that the player makes.
    Task<> taskChange;

    /// Sets the control to its option's value, without reporting a change.
    virtual void takeValueFrom(const game::GameOptions& options) = 0;
    virtual void putValueInto(game::GameOptions& options) const = 0;

    /// A preview may depend on other options than the control's own.
    void updatePreviews(const game::GameOptions& options);

protected:
    OptionControl();

    /// Adds a badge below the control, with a line of explanation where its type has one.
    void addPreview(GameOptionSymbol::Type type, double scale);
    void reportChangesOf(EventDispatcher& control);

private:
    class Preview;
    std::vector<std::shared_ptr<Preview>> previews_;
};

class ToggleSwitchGroup : public OptionControl {
public:
    void takeValueFrom(const game::GameOptions& options) override;
    void putValueInto(game::GameOptions& options) const override;

protected:
    ToggleSwitchGroup(const QString& caption, bool game::GameOptions::*option);

    void initialize() override;

private:
    bool game::GameOptions::*option_;
    std::shared_ptr<display::ToggleSwitch> toggleSwitch_;
};

class HSliderGroup : public OptionControl {
public:
    void takeValueFrom(const game::GameOptions& options) override;
    void putValueInto(game::GameOptions& options) const override;

protected:
    struct Range {
        int minimum;
        int maximum;
        int step;
    };

    HSliderGroup(const QString& caption, int game::GameOptions::*option, Range range);

    void initialize() override;

private:
    int game::GameOptions::*option_;
    std::shared_ptr<display::Slider> slider_;
};

class NumPlayersHSliderGroup : public HSliderGroup {
public:
    NumPlayersHSliderGroup();
};

class NumReserveCardsHSliderGroup : public HSliderGroup {
public:
    NumReserveCardsHSliderGroup();
};

class SequencesToggleSwitchGroup : public ToggleSwitchGroup {
public:
    SequencesToggleSwitchGroup();
};

class KingAsJokerToggleSwitchGroup : public ToggleSwitchGroup {
public:
    KingAsJokerToggleSwitchGroup();
};

class PlacingJokerToggleSwitchGroup : public ToggleSwitchGroup {
public:
    PlacingJokerToggleSwitchGroup();
};

/// The pack without or with its extra jokers. Any other count selects neither, and is kept until one is picked.
class NumCardsRadioButtonGroup : public OptionControl {
public:
    void takeValueFrom(const game::GameOptions& options) override;
    void putValueInto(game::GameOptions& options) const override;

protected:
    void initialize() override;

private:
    std::shared_ptr<display::RadioButtonGroup> packs_;
    int givenCount_ = 0;
};

} // namespace fennick::screens
