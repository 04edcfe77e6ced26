#pragma once

// The skins of push buttons. Only the state "down" is drawn as pressed.

#include "display/controls/ButtonSkinBase.h"
#include "theme/skins/SkinSupport.h"

namespace fennick::theme {

class InkHolder;

/// The base of the skins that answer each press with a ripple in INK_COLOR, cut to the button's rectangle.
class RippleButtonSkin : public display::ButtonSkinBase {
public:
    [[nodiscard]] InkHolder& inkHolder() const { return *inkHolder_; }

protected:
    enum class Face { OPAQUE, FILLED, CLEAR };

    void createChildren() override;
    void commitProperties() override;
    void layoutContents(double width, double height) override;

    [[nodiscard]] bool pressed() const { return currentState() == "down"; }
    /// Draws the pressed look; or else the face in CHROME_COLOR, and lets the ripples fade.
    void drawFace(display::Drawing& drawing, Face face, double radius);
    void drawRaisedFace(display::Drawing& drawing, double radius, ShadowSize shadow);

private:
    std::shared_ptr<InkHolder> inkHolder_;
};

/// The main skin. CONTENT_BACKGROUND_BORDER picks one of six backgrounds.
class ButtonSkin : public RippleButtonSkin {
public:
    struct Sizes;

    ButtonSkin();

protected:
    void createChildren() override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    void reverseLabelColor();
    void drawOutline(display::Drawing& drawing);

    const Sizes& sizes_;
};

/// A circle as wide as the button, with a shadow and without a ripple.
class ButtonCircleSkin : public display::ButtonSkinBase {
public:
    ButtonCircleSkin();

protected:
    void createChildren() override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    ShadowSize shadow_;
};

/// For the action side of an action bar: filled only while it is pressed.
class TransparentActionButtonSkin : public RippleButtonSkin {
public:
    TransparentActionButtonSkin();

protected:
    void drawBackground(display::Drawing& drawing, double width, double height) override;
};

/// For the navigation side, which looks the same.
class TransparentNavigationButtonSkin : public TransparentActionButtonSkin {};

/// A chevron that points left, on a background that is RAISED or FLAT.
class NumericStepperButtonSkin : public RippleButtonSkin {
public:
    struct Sizes;

    NumericStepperButtonSkin();

protected:
    void createChildren() override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    const Sizes& sizes_;
};

/// The thumb of a horizontal scroll bar: an inset rectangle, the same in every state and without a size of its own.
class HScrollBarThumbSkin : public display::SkinBase {
public:
    HScrollBarThumbSkin();

protected:
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    display::Padding padding_;
};

} // namespace fennick::theme
