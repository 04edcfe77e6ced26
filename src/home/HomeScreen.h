#pragma once

// The first view and the app's hub: the home bar, the start menu, and the cover.
// The first one of a run starts the app behind a busy indicator. Every later one runs through the same chain of steps,
// which then find their work done.

#include "toolkit/frame/Screen.h"

namespace fennick::table {
class SoundLoader;
}

namespace fennick::home {

class CoverColumn;
class HomeScreenBar;
class StartMenu;

class HomeScreen : public toolkit::ScreenBase {
public:
    HomeScreen();

    /// The chain has ended, and the buttons work.
    [[nodiscard]] bool idle() const { return idle_; }
    [[nodiscard]] HomeScreenBar& homeScreenBar() const { return *homeScreenBar_; }
    [[nodiscard]] StartMenu& startMenu() const { return *startMenu_; }

protected:
    void initialize() override;
    void onResize() override;
    [[nodiscard]] CoverColumn& coverColumn() const { return *coverColumn_; }

private:
    void startApp();
    void createAll();
    void arrangeInLandscape(QSizeF room);
    void arrangeInPortrait(QSizeF room);

    // The chain. Each step ends in runNextTask(), at once or later.
    void runNextTask();
    void updateBusyIndicatorLabel(int percent);
    void loadCardImagesIfNecessary();
    void loadSoundEffectsIfNecessary();
    void startAuthentication();
    void startAuthenticationAsGuestIfNecessary();
    void signOnAtStart(bool guest);
    void applyLevelOfDifficulty();
    void runIdleMode();

    // The question whether to credit the games that were finished offline, and the screen's part in their upload
    void offerUpdatingScore();
    void startUpdatingScoreOfUserAccount(void (*upload)(const Task<bool>& report));
    void taskUpdatingScoreComplete();
    void taskUpdatingScoreFailed();

    std::shared_ptr<HomeScreenBar> homeScreenBar_;
    std::shared_ptr<StartMenu> startMenu_;
    std::shared_ptr<CoverColumn> coverColumn_;
    std::shared_ptr<table::SoundLoader> soundLoader_;
    std::size_t nextTask_ = 0;
    bool justStarted_ = false;
    bool idle_ = false;
};

} // namespace fennick::home
