#pragma once

// A look colours its button and shows a press. Showing and hiding the press each set the whole state, so either may
// be repeated. Here are the base and the two flat looks; those with shadows are in ShadedButtonLooks.h.

#include "display/paint/Fill.h"
#include "display/paint/Filter.h"
#include "platform/core/Object.h"

#include <functional>

namespace fennick::display {
class Element;
}

namespace fennick::toolkit {

class BitmapButton;

class ButtonLook : public Object {
public:
    static constexpr double ALPHA_BACKGROUND = 1;
    static constexpr double ALPHA_BACKGROUND_MOUSE_OVER = 0.8;
    static constexpr double ALPHA_DISABLED = 0.5;
    static constexpr double ALPHA_ENABLED = 1;
    static constexpr double STROKE_ALPHA = 1;

    explicit ButtonLook(BitmapButton& button) : button_(button) {}

    // These take effect at the next colouring.
    double alphaBackground = ALPHA_BACKGROUND;
    double alphaBackgroundMouseOver = ALPHA_BACKGROUND_MOUSE_OVER;
    /// Both are read from the button's styles when its creation is complete.
    Rgb backgroundColor = 0;
    Rgb color = 0;

    // Both change a solid stroke at once. Without a colour of its own it starts in the text colour.
    [[nodiscard]] double strokeAlpha() const { return strokeAlpha_; }
    void setStrokeAlpha(double alpha);
    void setStrokeColor(std::optional<Rgb> strokeColor);

    [[nodiscard]] display::Filters symbolFilters() const;
    void setSymbolFilters(display::Filters filters);

    // The steps that the button calls, in their order.
    /// Unlike initialize(), this runs when background, pictogram and label exist.
    virtual void initializeFilters() {}
    void setColorsAccordingToStyles();
    void colorizeBackgroundInitially();
    virtual void showMouseOverEffect() {}
    virtual void hideMouseOverEffect() {}

    /// A solid background changes only once it has been coloured initially.
    void recolorBackground(Rgb fillColor, double alpha);
    /// Makes a colour the background at rest, before or after the button's creation is complete.
    void changeBackgroundColor(Rgb fillColor);
    /// Leaves a pictogram that is a group alone.
    void recolorSymbolImage(Rgb symbolColor);
    void setStylesAccordingToColors(bool inverted);

protected:
    /// May set the button's styles and change its pictogram. Background and label do not exist yet.
    void initialize() override;

    [[nodiscard]] BitmapButton& button() const { return button_; }
    /// The element that wears the pictogram's filters.
    [[nodiscard]] display::Element& filteredSymbol() const;

    /// A look with a gradient background returns it here. Its alpha then applies to fill and stroke together.
    [[nodiscard]] virtual std::optional<display::Fill> gradientOf(Rgb) const { return std::nullopt; }

private:
    void colorizeBackgroundWith(Rgb fillColor, double alpha);
    void recolorSolidStroke(std::optional<Rgb> strokeColor);

    BitmapButton& button_;
    double strokeAlpha_ = STROKE_ALPHA;
    std::optional<Rgb> strokeColor_;
};

using LookClass = std::function<std::shared_ptr<ButtonLook>(BitmapButton&)>;

/// Names a look for a button. The arguments go to the look's constructor, after the button.
template <std::derived_from<ButtonLook> Look, class... Args>
LookClass lookClass(Args... args) {
    return [=](BitmapButton& button) { return make<Look>(button, args...); };
}

/// The default look: a press swaps the two colours.
class InvertedButtonLook : public ButtonLook {
public:
    using ButtonLook::ButtonLook;

    void showMouseOverEffect() override;
    void hideMouseOverEffect() override;
};

/// White on the theme's light colour; a press darkens it.
class SimpleDarkenedButtonLook : public ButtonLook {
public:
    using ButtonLook::ButtonLook;

    void initializeFilters() override;
    void showMouseOverEffect() override;
    void hideMouseOverEffect() override;

protected:
    void initialize() override;
};

} // namespace fennick::toolkit
