#pragma once

// The screen from which a game without the server starts: against the computer or, pushed with `true`, for several
// people on one device. A saved game against the computer is continued here, or given up.

#include "game/GameOptions.h"
#include "toolkit/frame/Screen.h"

namespace fennick::display {
class Label;
class ToggleSwitch;
} // namespace fennick::display

namespace fennick::toolkit {
class BitmapButton;
}

namespace fennick::screens {

class SetupBlock;

class StartGame : public toolkit::Screen {
public:
    StartGame();

protected:
    void createContent() override;
    void onResize() override;

private:
    void createOptionsBlock();
    void createLevelBlock();
    void createSavedGameBlock();
    void createPlayButton();

    [[nodiscard]] bool givingUp() const;
    [[nodiscard]] bool continueGame() const;
    [[nodiscard]] bool wide() const;
    /// Whether the blocks must move together for the play button to be in view.
    [[nodiscard]] bool cramped() const;
    void showOfflineGameOptions();
    void showLevels();
    void showWhatPlayStarts();

    void onPlayClick();
    void saveScoreAfterGivingUpAndPlayGame();
    void playTheGame();

    bool versusHuman_ = false;
    std::shared_ptr<SetupBlock> optionsBlock_;
    std::shared_ptr<toolkit::BitmapButton> changeButton_;
    /// Null for a game on one device.
    std::shared_ptr<SetupBlock> levelBlock_;
    /// Holds the saved game and the play button.
    std::shared_ptr<Group> footer_;
    /// Both null unless a game can be continued.
    std::shared_ptr<display::ToggleSwitch> giveUpAndStartNewGame_;
    std::shared_ptr<display::Label> giveUpLabel_;
    std::shared_ptr<toolkit::BitmapButton> playButton_;
};

} // namespace fennick::screens
