/*
 * Builds the fills as lists of colour stops along an axis, mostly from one base colour shaded by
 * fixed offsets. The helpers at the top choose the axis and make the pattern with dark ends that
 * several fills share. Stops are listed in rising order from 0 to 1.
 */
#include "toolkit/shapes/BackgroundFill.h"

#include "display/stage/AspectRatio.h"
#include "foundation/appearance/BaseColors.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

constexpr double DOWNWARDS = 90;
// Ten degrees short of straight down, which tilts the shading of the buttons slightly.
constexpr double SLANTED = 80;

Rgb shade(Rgb color, int offset) {
    return foundation::RGBColor::changeColorByOffsetOf(color, offset);
}

LinearGradient along(bool vertical, std::vector<GradientStop> stops) {
    return {.stops = std::move(stops), .rotation = vertical ? DOWNWARDS : 0};
}

LinearGradient withDarkEnds(Rgb color, double endRatio, bool vertical) {
    const Rgb dark = shade(color, -32);
    // An end ratio of 0.1 puts the stops at 0, 0.1, 0.9 and 1: the plain colour fills the middle
    // 80 percent. The ratio must stay at or below 0.5 to keep the stops in order.
    return along(vertical, {{dark, 0}, {color, endRatio}, {color, 1 - endRatio}, {dark, 1}});
}

} // namespace

SolidColor BackgroundFill::solidColor(Rgb color, double alpha, int offset) {
    return {shade(color, offset), alpha};
}

LinearGradient BackgroundFill::twoColored(Rgb first, Rgb second, bool vertical, double ratio) {
    // Two stops at the same place leave no room for a blend, which makes the edge hard.
    return along(vertical, {{first, ratio}, {second, ratio}});
}

LinearGradient BackgroundFill::twoColoredGradient(Rgb first, Rgb second, bool vertical) {
    return along(vertical, {{first, 0}, {second, 1}});
}

LinearGradient BackgroundFill::defaultView(bool vertical) {
    // The dark ends take a smaller share of the longer side, so that they do not grow too deep: a
    // vertical fill uses 0.1 in portrait and 0.2 in landscape.
    const bool alongLongerSide = vertical ? AspectRatio::portrait() : AspectRatio::landscape();
    return withDarkEnds(BaseColors::paleColor(), alongLongerSide ? 0.1 : 0.2, vertical);
}

std::optional<Fill> BackgroundFill::homeScreen(double firstRatio, double secondRatio, bool vertical) {
    if (firstRatio == 0)
        return std::nullopt;
    constexpr Rgb BLACK = BaseColors::BLACK;
    // The end with the larger ratio starts fully opaque, the other at 0.8; equal ratios give 0.8
    // at both. With 0.2 and 0.1, black fades from 1 to 0 over the first fifth, stays clear up to
    // 0.9, and rises to 0.8 at the end.
    return along(vertical, {{BLACK, 0, firstRatio > secondRatio ? 1 : 0.8},
                            {BLACK, firstRatio, 0},
                            {BLACK, 1 - secondRatio, 0},
                            {BLACK, 1, secondRatio > firstRatio ? 1 : 0.8}});
}

LinearGradient BackgroundFill::gamblingTable(const std::array<Rgb, 3>& colors, bool vertical) {
    const auto [middle, between, edge] = colors;
    // The stops mirror each other around the middle, so both ends get the edge colour.
    return along(vertical, {{edge, 0}, {between, 0.25}, {middle, 0.5}, {between, 0.75}, {edge, 1}});
}

LinearGradient BackgroundFill::adPremiumEdition(Rgb color, bool vertical) {
    return along(vertical, {{color, 0}, {shade(color, 32), 0.5}, {color, 1}});
}

LinearGradient BackgroundFill::adFreeAndPremiumEdition(Rgb color, bool vertical) {
    return withDarkEnds(color, 0.075, vertical);
}

LinearGradient BackgroundFill::authenticationButton(Rgb color) {
    return along(true, {{shade(color, -12), 0}, {shade(color, -16), 0.25}, {shade(color, 8), 0.75}});
}

LinearGradient BackgroundFill::bottomMenuBarButton(Rgb color) {
    const Rgb light = shade(color, 8);
    const Rgb lighter = shade(color, 24);
    // The equal stops at 0.5 and 0.8 keep a flat bright band between them.
    return {.stops = {{shade(color, -32), 0}, {light, 0.3}, {lighter, 0.5}, {lighter, 0.8}, {light, 1}},
            .rotation = SLANTED};
}

LinearGradient BackgroundFill::playButton(Rgb color, bool initial) {
    // Dark and light lie 24 apart in both cases, -8 and 16 or -32 and -8, so the initial level has
    // the same relief, 24 lighter.
    const Rgb dark = shade(color, initial ? -8 : -32);
    const Rgb light = shade(color, initial ? 16 : -8);
    return {.stops = {{dark, 0.2}, {light, 0.35}, {light, 0.85}, {dark, 1}}, .rotation = SLANTED};
}

} // namespace fennick::toolkit
