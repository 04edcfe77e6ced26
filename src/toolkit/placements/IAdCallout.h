#pragma once

// What the house adverts have in common: the full-screen pop-ups that advertise the maker's other apps.

#include "foundation/RGBColor.h"
#include "platform/core/Clock.h"

namespace fennick::toolkit {

class IAdCallout {
public:
    [[nodiscard]] virtual Rgb backgroundColor() const = 0;
    virtual void setBackgroundColor(Rgb color) = 0;

    /// The time from the opening until the close button works.
    [[nodiscard]] virtual Milliseconds closableAfter() const = 0;
    virtual void setClosableAfter(Milliseconds time) = 0;

    /// How long each row takes to fade in.
    [[nodiscard]] virtual Milliseconds fadingInDuration() const = 0;
    virtual void setFadingInDuration(Milliseconds duration) = 0;

protected:
    ~IAdCallout() = default;
};

} // namespace fennick::toolkit
