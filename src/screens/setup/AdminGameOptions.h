#pragma once

// The screen on which the rule options are edited. Push it with `true` for those of online games.

#include "toolkit/frame/Screen.h"

namespace fennick::toolkit {
class BitmapButton;
}

namespace fennick::screens {

class GameOptionsComponent;

class AdminGameOptions : public toolkit::Screen {
public:
    /// Handed to the screen below, unless the player left by the back key.
    struct LeftByTopBar {};

    AdminGameOptions() : Screen({.hasAdBanner = true}) {}

protected:
    void createContent() override;
    void onResize() override;
    void onTopBarClick() override;
    std::any createReturnObject() override { return returnObject_; }

private:
    void updateRestoreDefaultsButton();
    void restoreDefaultValues();
    void updateScrollPosition();

    std::shared_ptr<toolkit::BitmapButton> restoreDefaultsButton_;
    std::shared_ptr<GameOptionsComponent> editor_;
    std::any returnObject_;
};

} // namespace fennick::screens
