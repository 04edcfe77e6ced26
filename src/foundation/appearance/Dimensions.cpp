/*
 * Places the device's density in one of eight classes and divides the class by 160 to get the
 * scale factor, so a density of 420 falls in class 480 and gives 3.
 */
#include "foundation/appearance/Dimensions.h"

#include "platform/DeviceFacts.h"

#include <algorithm>
#include <array>

namespace fennick::foundation {

namespace {

struct DensityBand {
    double above;
    double dpiClass;
};

// The bands are uneven on purpose: the sizes of the screens are tuned to them.
constexpr std::array<DensityBand, 7> BANDS{{
    {680, DPIGrading::DPI_720},
    {560, DPIGrading::DPI_640},
    {520, DPIGrading::DPI_560},
    {400, DPIGrading::DPI_480},
    {360, DPIGrading::DPI_400},
    {280, DPIGrading::DPI_320},
    {200, DPIGrading::DPI_240},
}};

} // namespace

double DPIGrading::dpiOnDevice() {
    const double density = platform::deviceFacts().density;
    for (const DensityBand& band : BANDS) {
        // The bands run downwards and the first match wins, so their order matters; a bound itself
        // belongs to the class below, as 400 gives DPI_400, not DPI_480.
        if (density > band.above)
            return band.dpiClass;
    }
    return DPI_160;
}

double DPIGrading::scaleFactorBasedOn(double dpiClass) {
    return std::ranges::find(BANDS, dpiClass, &DensityBand::dpiClass) == BANDS.end() ? 1 : dpiClass / DPI_160;
}

double DPIGrading::scaleFactor() {
    return scaleFactorBasedOn(dpiOnDevice());
}

} // namespace fennick::foundation
