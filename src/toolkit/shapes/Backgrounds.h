#pragma once

// The rectangles that lie behind other things. Each fills a parent with absolute layout.

#include "display/elements/Shapes.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

/// Dims a screen under a modal pop-up. Hidden when made.
class DarkenedBackground : public display::Rect {
public:
    static constexpr Rgb DEFAULT_COLOR = foundation::BaseColors::BLACK;
    static constexpr double DEFAULT_ALPHA = 0.8;

    DarkenedBackground();

    void setBackgroundColor(Rgb color) { setFill(display::SolidColor{color}); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
};

/// The ground of a pop-up.
class CalloutBackground : public display::Rect {
public:
    static constexpr Rgb DEFAULT_COLOR = foundation::BaseColors::WHITE;

    CalloutBackground();

    [[nodiscard]] Rgb color() const;
    void setColor(Rgb color) { setFill(display::SolidColor{color}); }
};

/// The framed panel behind the start menu and the account control.
class AuthenticationBackground : public display::Rect {
public:
    static double strokeWeight() { return dp(2); }
    /// What the panel's users keep clear around their content: inside the stroke, and from the edge.
    static double netInnerPadding() { return dp(8); }
    static double grossInnerPadding() { return netInnerPadding() + strokeWeight(); }

    AuthenticationBackground();
};

/// A rounded white box with a thin outline.
class Border : public display::Rect {
public:
    static constexpr Rgb DEFAULT_BACKGROUND_COLOR = foundation::BaseColors::WHITE;
    static constexpr Rgb DEFAULT_STROKE_COLOR = foundation::BaseColors::BLACK;
    static double defaultRadius() { return dp(8); }
    static double defaultStrokeWeight() { return dp(1); }

    explicit Border(Rgb strokeColor = DEFAULT_STROKE_COLOR);

    [[nodiscard]] Rgb backgroundColor() const;
    void setBackgroundColor(Rgb color) { setFill(display::SolidColor{color}); }

    [[nodiscard]] Rgb strokeColor() const;
    void setStrokeColor(Rgb color) { setStrokePaint(display::SolidColor{color, strokeAlpha()}); }
    [[nodiscard]] double strokeAlpha() const;
    void setStrokeAlpha(double alpha) { setStrokePaint(display::SolidColor{strokeColor(), alpha}); }
    [[nodiscard]] double strokeWeight() const { return stroke() ? stroke()->weight : 0; }
};

} // namespace fennick::toolkit
