#pragma once

// The settings menu: rows that lead to the level of difficulty, the two kinds of rule options and the personalization.

#include "toolkit/frame/Screen.h"

namespace fennick::toolkit {
class HContentBar;
}

namespace fennick::screens {

class Admin : public toolkit::Screen {
public:
    Admin();

protected:
    void createContent() override;

private:
    void selectLevelOfDifficulty();

    std::shared_ptr<toolkit::HContentBar> itemLevelOfDifficulty_;
};

} // namespace fennick::screens
