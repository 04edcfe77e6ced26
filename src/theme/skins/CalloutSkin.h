#pragma once

// The frame of every pop-up: a shadow, a rounded background and the content cut to its box, and a fade on closing.
// With CONTENT_BACKGROUND_APPEARANCE set to NONE there is neither that background nor the cut.

#include "display/controls/SkinnableContainer.h"

namespace fennick::display {
class Fade;
}

namespace fennick::theme {

class CalloutSkin : public display::ContainerSkin {
public:
    struct Sizes;

    CalloutSkin();

protected:
    void createChildren() override;
    void commitCurrentState() override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    const Sizes& sizes_;
    std::shared_ptr<display::Fade> fade_;
    bool isOpen_ = false;
};

} // namespace fennick::theme
