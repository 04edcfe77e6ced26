#pragma once

// The app's style sheet: the text styles, and the looks and skins of the controls.

namespace fennick::theme {

/// Declares every style. Font sizes are in design pixels until display::StylesheetSet has scaled them.
void applyStyleSheet();

} // namespace fennick::theme
