#pragma once

// Pictures that are shown many times over, or by a screen that comes and goes. Shared, each is read once and scaled
// once for each size.

#include "display/paint/Picture.h"

namespace fennick::toolkit {

/// Takes a path below the installation. The picture is kept for the rest of the run.
[[nodiscard]] display::Picture sharedPicture(const QString& path);

} // namespace fennick::toolkit
