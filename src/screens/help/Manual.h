#pragma once

// The screen with the rules of the game.

#include "toolkit/frame/Screen.h"

namespace fennick::screens {

class Manual final : public toolkit::Screen {
public:
    Manual();

private:
    void createContent() override;
};

} // namespace fennick::screens
