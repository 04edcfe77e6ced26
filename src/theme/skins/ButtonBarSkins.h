#pragma once

// The skins of a button bar and of its buttons, on which the bars of the grid and of the tabbed navigator build.

#include "theme/hosts/ButtonBar.h"
#include "theme/skins/ButtonSkins.h"

namespace fennick::theme {

/// The buttons in one row, equally large and without gaps.
class ButtonBarSkin : public DimmingSkin {
protected:
    void createChildren() override;

    /// Makes the first, the last and every button between them.
    [[nodiscard]] virtual ButtonBar::ButtonFactory buttonFactory() const { return buttonsOfStyle({}); }
    /// The style name picks the buttons' skin and colours.
    [[nodiscard]] static ButtonBar::ButtonFactory buttonsOfStyle(const QString& styleName);
};

/// A push button's look under a square fill that shows the selection.
class ButtonBarButtonSkin : public ButtonSkin {
protected:
    void drawBackground(display::Drawing& drawing, double width, double height) override;

    /// Also lets the ripples fade, if the button is up.
    void drawStateFill(display::Drawing& drawing);
};

} // namespace fennick::theme
