#pragma once

// The part of the style sheet that gives each kind of control its skin and its colours.

namespace fennick::display {
class StyleManager;
}

namespace fennick::theme {

void declareControlStyles(display::StyleManager& sheet);

} // namespace fennick::theme
