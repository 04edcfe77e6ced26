#pragma once

// The skins of the toggle switch and the radio button.

#include "display/controls/ButtonSkinBase.h"
#include "theme/skins/SkinSupport.h"

namespace fennick::display {
class Animation;
class Ellipse;
} // namespace fennick::display

namespace fennick::theme {

class InkHolder;

/// A rounded track, and a round thumb that overhangs it a little at either end.
class ToggleSwitchSkin : public DimmingSkin {
public:
    struct Sizes;

    ToggleSwitchSkin();

    [[nodiscard]] display::DrawingSurface& track() const { return *track_; }
    /// Its origin is the middle of its circle.
    [[nodiscard]] display::DrawingSurface& thumb() const { return *thumb_; }

protected:
    void createChildren() override;
    void commitCurrentState() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    [[nodiscard]] bool selected() const { return stateContains("AndSelected"); }
    void drawTrack();
    void drawThumb();
    void addRipple();

    const Sizes& sizes_;
    std::shared_ptr<display::DrawingSurface> track_;
    std::shared_ptr<display::DrawingSurface> thumb_;
    std::shared_ptr<InkHolder> inkHolder_;
};

/// A ring before the label, in which a dot grows when the button is selected.
class RadioButtonSkin : public display::ButtonSkinBase {
public:
    struct Sizes;

    RadioButtonSkin();

    /// Invisible unless the button is selected and enabled.
    [[nodiscard]] display::Ellipse& dot() const { return *dot_; }

protected:
    void createChildren() override;
    void commitCurrentState() override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    void drawRadioBtn();
    void addRipples();
    void showDot(double progress);

    const Sizes& sizes_;
    std::shared_ptr<InkHolder> inkHolder_;
    std::shared_ptr<display::DrawingSurface> ring_;
    std::shared_ptr<display::Ellipse> dot_;
    std::shared_ptr<display::Animation> dotGrowth_;
};

} // namespace fennick::theme
