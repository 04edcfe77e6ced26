#pragma once

// The solid and gradient fills of backgrounds and buttons. A vertical gradient runs from top to bottom, any other from
// left to right.

#include "display/paint/Fill.h"

#include <array>

namespace fennick::toolkit {

struct BackgroundFill {
    /// The offset is added to each channel.
    static display::SolidColor solidColor(Rgb color, double alpha = 1, int offset = 0);

    /// A hard split at the ratio.
    static display::LinearGradient twoColored(Rgb first, Rgb second, bool vertical, double ratio = 0.5);
    static display::LinearGradient twoColoredGradient(Rgb first, Rgb second, bool vertical);

    /// The pale theme colour, darker towards both ends.
    static display::LinearGradient defaultView(bool vertical);
    /// A black vignette that clears within each ratio of its end; none if the first ratio is 0.
    static std::optional<display::Fill> homeScreen(double firstRatio, double secondRatio, bool vertical);
    /// Takes the colours from the middle outwards.
    static display::LinearGradient gamblingTable(const std::array<Rgb, 3>& colors, bool vertical);

    static display::LinearGradient adPremiumEdition(Rgb color, bool vertical);
    static display::LinearGradient adFreeAndPremiumEdition(Rgb color, bool vertical);

    static display::LinearGradient authenticationButton(Rgb color);
    static display::LinearGradient bottomMenuBarButton(Rgb color);
    /// The colour of the initial level is shown lighter than those of the others.
    static display::LinearGradient playButton(Rgb color, bool initial);
};

} // namespace fennick::toolkit
