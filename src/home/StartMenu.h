#pragma once

// The block of the home screen from which everything but the settings starts: the account control, and below it a
// panel with the two play buttons over "Stats", "Ranking" and "Awards". All is disabled until the first update().

#include "home/AuthenticationControl.h"

namespace fennick::toolkit {
class BottomMenuBarButton;
}

namespace fennick::home {

class PlayButton;

class StartMenu : public display::VGroup {
public:
    explicit StartMenu(bool hasSavedGame) : hasSavedGame_(hasSavedGame) {}

    /// Fits the menu into the room, leaving the extra width free if it can. Returns the room that it takes.
    QSizeF resize(QSizeF room, double extraWidth);
    /// Shows the current account and enables what it allows.
    void update();

    /// The width of the rows.
    [[nodiscard]] double contentWidth() const { return contentWidth_; }
    [[nodiscard]] AuthenticationControl& authenticationControl() const { return *authenticationControl_; }

protected:
    void initialize() override;

private:
    void createMiddleMenuBar(Group& row);
    void createBottomMenuBar(Group& row);
    void enableButtons();
    void taskAfterReconnect();

    bool hasSavedGame_;
    double contentWidth_ = 0;
    std::shared_ptr<AuthenticationControl> authenticationControl_;
    std::shared_ptr<PlayButton> playOffline_;
    std::shared_ptr<PlayButton> playOnline_;
    std::shared_ptr<toolkit::BottomMenuBarButton> stats_;
    std::shared_ptr<toolkit::BottomMenuBarButton> ranking_;
    std::shared_ptr<toolkit::BottomMenuBarButton> awards_;
};

} // namespace fennick::home
