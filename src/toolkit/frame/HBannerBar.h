#pragma once

// The strip at the foot of a screen that keeps the room of the banner ad, and covers a cut-out at the bottom edge.

#include "display/elements/Group.h"
#include "foundation/appearance/BaseColors.h"
#include "toolkit/shapes/SolidLine.h"

namespace fennick::toolkit {

class HBannerBar : public display::Group {
public:
    static constexpr Rgb DEFAULT_BACKGROUND_COLOR = foundation::BaseColors::PALE_GREY;
    static constexpr double DEFAULT_BACKGROUND_ALPHA = 1;
    static constexpr Rgb DEFAULT_STROKE_COLOR = foundation::BaseColors::LIGHT_GREY;

    /// Without and with the border line. Both follow the cut-out.
    [[nodiscard]] static double innerHeight();
    [[nodiscard]] static double outerHeight();

    explicit HBannerBar(bool borderOnTheBottom = false);

    /// The row that holds what the strip shows, centred vertically.
    [[nodiscard]] Group& content() const { return *content_; }
    [[nodiscard]] SolidLine& horizontalBorder() const { return *border_; }

    void setBackgroundColor(Rgb color);
    void setBackgroundAlpha(double alpha);
    [[nodiscard]] Rgb strokeColor() const { return border_->fillColor(); }
    void setStrokeColor(Rgb color) { border_->setFillColor(color); }
    [[nodiscard]] double strokeAlpha() const { return border_->fillAlpha(); }
    void setStrokeAlpha(double alpha) { border_->setFillAlpha(alpha); }

    void setBorderToTheTop();
    void setBorderToTheBottom();

    /// A hidden strip keeps its room.
    void hide() { setVisible(false); }
    void show() { setVisible(true); }

    /// Renews the heights from the cut-out.
    void resize();

private:
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<Group> content_;
    std::shared_ptr<SolidLine> border_;
    bool borderOnTheBottom_;
};

} // namespace fennick::toolkit
