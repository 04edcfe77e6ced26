#pragma once

// Sizes and centres a pop-up within its owner, clear of the cut-out. In portrait a pop-up is a band of full width and
// half height; in landscape it is a rounded box, either small or as large as a margin allows.

#include "foundation/appearance/Dimensions.h"

#include <QRectF>

namespace fennick::display {
class Callout;
class Rect;
} // namespace fennick::display

namespace fennick::toolkit {

class CalloutLayout {
public:
    static double outerPadding() { return dp(16); }
    [[nodiscard]] static double radiusDependingOnAspectRatio();
    static void setRadiusDependingOnAspectRatio(display::Rect& background);

    /// The layout belongs to the pop-up, and must not outlive it.
    explicit CalloutLayout(display::Callout& callout);

    void setSmallWidthInLandscapeMode(double width) { smallSize_.setWidth(width); }
    void setSmallHeightInLandscapeMode(double height) { smallSize_.setHeight(height); }

    void setSizeDependingOnAspectRatio(bool small);
    void center();

    [[nodiscard]] QSizeF defaultSizeInLandscapeMode() const;
    /// The small size, as far as it fits.
    [[nodiscard]] QSizeF minSizeInLandscapeMode() const { return smallSize_.boundedTo(defaultSizeInLandscapeMode()); }
    [[nodiscard]] QSizeF defaultSizeInPortraitMode() const;

    [[nodiscard]] double centerX() const;
    [[nodiscard]] double middleY() const;
    [[nodiscard]] double topY() const { return freeArea().top() + outerPadding(); }

private:
    [[nodiscard]] QRectF freeArea() const;

    display::Callout& callout_;
    QSizeF smallSize_;
};

} // namespace fennick::toolkit
