#pragma once

// The statistics screen: the figures, streaks and level of the offline games and of the online games.

#include "toolkit/frame/Screen.h"

namespace fennick::screens {

class OfflineAndOnlineGameTabBar;
class PlayersRating;

class Stats final : public toolkit::Screen {
public:
    Stats();

private:
    void createContent() override;
    void showSelectedTab();
    void loadVideo();
    /// Or has failed to.
    void onVideoLoaded();

    std::shared_ptr<OfflineAndOnlineGameTabBar> tabBar_;
    display::ElementPtr offlineContent_;
    display::ElementPtr onlineContent_;
    std::shared_ptr<PlayersRating> offlineRating_;
};

} // namespace fennick::screens
