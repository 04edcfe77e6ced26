#pragma once

// Every size in the app is written in design pixels, those of a 160 dpi screen, and turned into device pixels by one
// factor that follows from the screen's density: dp(48).

namespace fennick::foundation {

struct DPIGrading {
    static constexpr double DPI_160 = 160;
    static constexpr double DPI_240 = 240;
    static constexpr double DPI_320 = 320;
    static constexpr double DPI_400 = 400;
    static constexpr double DPI_480 = 480;
    static constexpr double DPI_560 = 560;
    static constexpr double DPI_640 = 640;
    static constexpr double DPI_720 = 720;

    /// The class into which the screen's density falls.
    static double dpiOnDevice();
    /// From 1 to 4.5; 1 for a value that is no class.
    static double scaleFactorBasedOn(double dpiClass);
    static double scaleFactor();
};

struct Dimensions {
    static constexpr double TWIPS_PER_PIXEL = 15;

    static double pixel2DPI(double designPixels) { return designPixels * DPIGrading::scaleFactor(); }
    static double inversePixel2DPI(double devicePixels) { return devicePixels / DPIGrading::scaleFactor(); }
    /// The offset that centres one length in another.
    static constexpr double getCenterPosition(double inner, double outer) { return (outer - inner) / 2; }
    static constexpr double pixel2Twip(double pixels) { return pixels * TWIPS_PER_PIXEL; }
    static constexpr double twip2Pixel(double twips) { return twips / TWIPS_PER_PIXEL; }
};

} // namespace fennick::foundation

namespace fennick {

inline double dp(double designPixels) {
    return foundation::Dimensions::pixel2DPI(designPixels);
}

} // namespace fennick
