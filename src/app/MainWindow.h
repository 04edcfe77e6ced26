#pragma once

// The app as a window of the desktop.

#include <memory>

namespace fennick::display {
class Stage;
}

namespace fennick::app {

/// Connects the platform services that need Qt Gui, and starts the app on a stage that is shown for as long as the
/// result is kept.
[[nodiscard]] std::shared_ptr<display::Stage> openMainWindow();

} // namespace fennick::app
