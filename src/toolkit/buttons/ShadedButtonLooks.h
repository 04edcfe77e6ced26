#pragma once

// The looks with a white pictogram and label over a small shadow. A press darkens the button and takes that shadow
// away, as if the content sank in.

#include "toolkit/buttons/ButtonLook.h"

class QString;

namespace fennick::toolkit {

class ShadedAndDarkenedButtonLook : public ButtonLook {
public:
    using ButtonLook::ButtonLook;

    /// A shadow for the button as a whole.
    static display::DropShadow outerDropShadowFilter();

    void initializeFilters() override;
    void showMouseOverEffect() override;
    void hideMouseOverEffect() override;

private:
    void showContentShadows(bool shown);
};

/// No background at rest, and no fading when disabled: a menu item dims its content itself.
class MenuItemLook : public ShadedAndDarkenedButtonLook {
public:
    using ShadedAndDarkenedButtonLook::ShadedAndDarkenedButtonLook;

protected:
    void initialize() override;
};

/// The theme's primary colour within a white gradient stroke, which the look puts on the button by itself.
class HomeScreenButtonLook : public ShadedAndDarkenedButtonLook {
public:
    using ShadedAndDarkenedButtonLook::ShadedAndDarkenedButtonLook;

    static double strokeWeight();

    void initializeFilters() override;

protected:
    void initialize() override;

    virtual void colorizeStroke();
    void setGradientStroke(double firstAlpha, double lastAlpha);
};

/// The same with a gradient background.
class AuthenticationButtonLook : public HomeScreenButtonLook {
public:
    using HomeScreenButtonLook::HomeScreenButtonLook;

protected:
    [[nodiscard]] std::optional<display::Fill> gradientOf(Rgb fillColor) const override;
};

/// The same with the outer shadow.
class SmallPlayButtonLook : public AuthenticationButtonLook {
public:
    using AuthenticationButtonLook::AuthenticationButtonLook;

    void initializeFilters() override;
};

/// The theme's light colour, with the label in a faint frame across the button. Needs a label and a symbolImage().
class StartMenuButtonLook : public HomeScreenButtonLook {
public:
    using HomeScreenButtonLook::HomeScreenButtonLook;

    static double radius();
    static display::DropShadow outerDropShadowFilter();

    /// Lays the label out and frames it. Call it once the button is built.
    void initializeLabel(double height, const QString& styleName, bool labelOnTop);

    void initializeFilters() override;
    void showMouseOverEffect() override;
    void hideMouseOverEffect() override;

protected:
    void initialize() override;
};

/// The same with a translucent gradient background and a brighter stroke.
class BottomMenuBarButtonLook : public StartMenuButtonLook {
public:
    using StartMenuButtonLook::StartMenuButtonLook;

protected:
    void initialize() override;
    void colorizeStroke() override;
    [[nodiscard]] std::optional<display::Fill> gradientOf(Rgb fillColor) const override;
};

} // namespace fennick::toolkit
