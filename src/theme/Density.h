#pragma once

// The skins' sizes are screen pixels, picked by the density class from tables that do not scale evenly.

#include <array>
#include <cstddef>

namespace fennick::theme {

/// The rows for 640, 480, 320, 240, 160 and 120 dpi, in this order.
template <class Row>
using DensityTable = std::array<Row, 6>;

/// The screen's row. A class between two rows takes the lower one.
[[nodiscard]] std::size_t densityRow();
/// The density class of that row.
[[nodiscard]] double densityClass();

template <class Row>
[[nodiscard]] const Row& forDensity(const DensityTable<Row>& table) {
    return table[densityRow()];
}

} // namespace fennick::theme
