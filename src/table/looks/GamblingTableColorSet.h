#pragma once

// The colours of the table's cloth and of its game bar: red, green or blue.

#include "foundation/appearance/RGBColor.h"

#include <memory>

namespace fennick::display {
class Group;
}

namespace fennick::table {

struct GamblingTableColorSet {
    // The ids, as the settings store them.
    static constexpr int RED = 0;
    static constexpr int GREEN = 1;
    static constexpr int BLUE = 2;
    static constexpr int DEFAULT_COLOR_SET = GREEN;

    GamblingTableColorSet(Rgb primary, int barOffset);

    /// An unknown id gives blue.
    [[nodiscard]] static GamblingTableColorSet get(int id);
    /// The set in force: the default one until set() is called.
    [[nodiscard]] static const GamblingTableColorSet& instance();
    static void set(int id);

    /// A full-size group with the cloth of a set, or of the one in force.
    [[nodiscard]] static std::shared_ptr<display::Group> createBackgroundGroup(int id = -1);
    /// Covers a group with the cloth, which is lightest in the middle. Takes the colours of asVector().
    static void addBackgroundTo(display::Group& group, const std::array<Rgb, 3>& colors, double cornerRadius = 0);

    [[nodiscard]] std::array<Rgb, 3> asVector() const { return {lighterColor, primaryColor, darkerColor}; }

    Rgb primaryColor;
    Rgb lighterColor;
    Rgb darkerColor;
    Rgb gameBarColor;
};

} // namespace fennick::table
