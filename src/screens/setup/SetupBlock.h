#pragma once

// A box on a start screen: a padded column, mostly under a caption.

#include "toolkit/layout/Boxes.h"

namespace fennick::toolkit {
class BitmapButton;
}

namespace fennick::screens {

class SetupBlock : public toolkit::Box {
public:
    SetupBlock();

    /// Both take a translated text.
    void addCaption(const QString& text);
    /// Returns the button.
    std::shared_ptr<toolkit::BitmapButton> addCaptionWithChangeButton(const QString& text);
};

} // namespace fennick::screens
