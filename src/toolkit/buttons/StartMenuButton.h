#pragma once

// The tiles from which games and their statistics are opened: a pictogram under a framed label. They start disabled.

#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/buttons/ShadedButtonLooks.h"

namespace fennick::toolkit {

class StartMenuButton : public BitmapButton {
protected:
    struct Caption {
        QString text;
        double height = 0;
        QString styleName;
    };

    /// The look is a StartMenuButtonLook.
    StartMenuButton(display::ElementPtr symbol, Caption caption, LookClass look);
    void initialize() override;

private:
    Caption caption_;
};

/// A low tile. Its owner gives it a width.
class BottomMenuBarButton : public StartMenuButton {
public:
    BottomMenuBarButton(Symbol symbol, const QString& text);
    static double buttonHeight();
};

/// Leads to a game of several people on this device.
class PlayOnDeviceButton : public StartMenuButton {
public:
    PlayOnDeviceButton();

protected:
    void initialize() override;
};

} // namespace fennick::toolkit
