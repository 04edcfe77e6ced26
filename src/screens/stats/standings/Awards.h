#pragma once

// The player's places in the monthly contests, as the server knows them.

#include "toolkit/frame/Screen.h"

namespace fennick::accounts {
class AwardsGetRequest;
}

namespace fennick::screens {

class Awards final : public toolkit::Screen {
public:
    Awards();

private:
    void createContent() override;
    void onResize() override;
    void onDeactivate() override;
    void onTopBarClick() override;

    void showReply();
    void showFailure();
    void showGrid();
    void showMessage(const display::ElementPtr& message);

    std::shared_ptr<accounts::AwardsGetRequest> request_;
};

} // namespace fennick::screens
