#pragma once

// The server's ranking of offline or online games, overall or of the month. It opens on the player's own page.

#include "accounts/RankSet.h"
#include "toolkit/frame/Screen.h"

namespace fennick::accounts {
class RankingGetRequest;
}
namespace fennick::toolkit {
class OverallAndMonthlyButtonGroup;
}

namespace fennick::screens {

class OfflineAndOnlineGameTabBar;
class RankingTable;

class Rankings final : public toolkit::Screen {
public:
    Rankings();

private:
    void createContent() override;
    void onResize() override;
    void onDeactivate() override { cancelRequest(); }

    [[nodiscard]] accounts::RankingType rankingType() const;
    void requestSelection();
    void requestPage(std::uint32_t page);
    void cancelRequest();
    void showReply();
    void showFailure();
    void scrollToVisibleRow();
    void setControlsEnabled(bool enabled);

    std::shared_ptr<OfflineAndOnlineGameTabBar> tabBar_;
    std::shared_ptr<toolkit::OverallAndMonthlyButtonGroup> period_;
    std::shared_ptr<Group> page_;
    /// Null from a new selection until its reply.
    std::shared_ptr<RankingTable> table_;
    std::shared_ptr<accounts::RankingGetRequest> request_;
};

} // namespace fennick::screens
