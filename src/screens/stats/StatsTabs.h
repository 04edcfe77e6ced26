#pragma once

// The tabs that choose which statistics a screen shows.

#include "accounts/Score.h"
#include "toolkit/frame/TabBar.h"
#include "toolkit/layout/Boxes.h"

namespace fennick::toolkit {
class TopBar;
}

namespace fennick::screens {

/// "Offline game" and "Online game", the second row of a top bar.
class OfflineAndOnlineGameTabBar final : public toolkit::TabBar {
public:
    /// The online tab works only if somebody is signed on.
    static std::shared_ptr<OfflineAndOnlineGameTabBar> addTo(toolkit::TopBar& topBar);

    OfflineAndOnlineGameTabBar();

    [[nodiscard]] accounts::ScoreType scoreType() const;
    void resizeItems() override;
};

/// All games, and those of two, three and four players: as words in landscape if they fit, else as pictograms.
class NumPlayersTabBar final : public toolkit::TabBar {
public:
    NumPlayersTabBar();

    void resizeItems() override;

private:
    void initialize() override;
};

/// A box that shows an offline score, as it is now, under those four tabs.
class NumPlayersTabsControl final : public toolkit::Box {
public:
    explicit NumPlayersTabsControl(accounts::Score score) : score_(std::move(score)) {}

    [[nodiscard]] NumPlayersTabBar& tabBar() const { return *tabBar_; }

private:
    void initialize() override;
    void showSelectedTab();

    accounts::Score score_;
    std::shared_ptr<NumPlayersTabBar> tabBar_;
    display::ElementPtr details_;
};

} // namespace fennick::screens
