#pragma once

// A style name with a colour: one of the looks between which the labels of a form switch.

#include "display/elements/Label.h"

namespace fennick::toolkit {

struct TextLook {
    QString styleName;
    Rgb color = 0;

    void applyTo(display::Label& label) const {
        label.setStyleName(styleName);
        label.setColor(color);
    }
};

} // namespace fennick::toolkit
