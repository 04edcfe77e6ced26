#pragma once

// What the house adverts have in common: the full-screen pop-ups that advertise the maker's other apps.

#include "foundation/appearance/RGBColor.h"
#include "platform/core/Clock.h"

namespace fennick::toolkit {

struct IAdCallout {
    Rgb backgroundColor = 0;
    /// The time from the opening until the close button has faded in; with 0 it works at once.
    Milliseconds closableAfter = 5000ms;
    /// How long each row takes to fade in.
    Milliseconds fadingInDuration = 500ms;
};

} // namespace fennick::toolkit
