#include "theme/Density.h"

#include "foundation/appearance/Dimensions.h"
#include "platform/DeviceFacts.h"

#include <algorithm>

namespace fennick::theme {

namespace {

constexpr DensityTable<double> ROW_CLASSES{640, 480, 320, 240, 160, 120};
/// The app's own grading starts at 160 dpi; the theme has a row for the screens below that.
constexpr double LEAST_DENSITY_OF_CLASS_160 = 140;

} // namespace

std::size_t densityRow() {
    if (platform::deviceFacts().density < LEAST_DENSITY_OF_CLASS_160)
        return ROW_CLASSES.size() - 1;
    const double dpiClass = foundation::DPIGrading::dpiOnDevice();
    return std::ranges::count_if(ROW_CLASSES, [dpiClass](double rowClass) { return rowClass > dpiClass; });
}

double densityClass() {
    return forDensity(ROW_CLASSES);
}

} // namespace fennick::theme
