#pragma once

// The plain values that say how large an element wants to be and how a group arranges its elements.
// All lengths are device pixels.

#include <optional>

namespace fennick::display {

struct Padding {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Padding all(double length) { return {length, length, length, length}; }
    static constexpr Padding symmetric(double horizontal, double vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    bool operator==(const Padding&) const = default;
};

/// Ties an element to the edges or the centre of a parent with absolute layout. Two opposite edges stretch it.
struct Constraints {
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> right;
    std::optional<double> bottom;
    std::optional<double> horizontalCenter;
    std::optional<double> verticalCenter;

    static constexpr Constraints edges(double inset = 0) { return {inset, inset, inset, inset}; }
    static constexpr Constraints centered() { return {.horizontalCenter = 0, .verticalCenter = 0}; }

    bool operator==(const Constraints&) const = default;
};

/// What an element asks for along one axis. With neither an explicit nor a percent length it takes its natural one.
struct SizeRule {
    std::optional<double> explicitLength;
    std::optional<double> percent;
    double minimum = 0;
    std::optional<double> maximum;

    [[nodiscard]] double limit(double length) const;

    bool operator==(const SizeRule&) const = default;
};

enum class HorizontalAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };
enum class Arrangement { ABSOLUTE, ROW, COLUMN };

/// The share of the spare room that lies before aligned content: 0, a half or 1.
constexpr double shareBefore(HorizontalAlign align) {
    return static_cast<int>(align) / 2.0;
}
constexpr double shareBefore(VerticalAlign align) {
    return static_cast<int>(align) / 2.0;
}

/// 6 dp.
double defaultGap();

/// The settings of a row or a column.
struct ListLayout {
    double gap = defaultGap();
    Padding padding;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;

    bool operator==(const ListLayout&) const = default;
};

} // namespace fennick::display
