#pragma once

// The look of the slider: a thin track that is filled up to the thumb, a dot as the thumb, and a bubble with the value.

#include "display/controls/Slider.h"
#include "theme/skins/SkinSupport.h"

namespace fennick::display {
class Label;
}

namespace fennick::theme {

class InkHolder;

class HSliderSkin : public DimmingSkin {
public:
    [[nodiscard]] display::Button& track() const { return *track_; }
    [[nodiscard]] display::Element& filledTrack() const { return *filledTrack_; }
    [[nodiscard]] display::Button& thumb() const { return *thumb_; }

protected:
    void createChildren() override;
    void commitProperties() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;

private:
    std::shared_ptr<display::Button> track_;
    display::ElementPtr filledTrack_;
    std::shared_ptr<display::Button> thumb_;
};

class HSliderTrackSkin : public display::SkinBase {
public:
    struct Sizes;

    HSliderTrackSkin();

    /// By how much the bar is shorter than the track at each end.
    [[nodiscard]] double visibleTrackOffset() const;

protected:
    QSizeF measure() override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    const Sizes& sizes_;
};

/// Fills its box with TRACK_SELECTION_COLOR.
class HSliderTrackSkinFilled : public display::DrawingSurface {
protected:
    void onStyleChanged(display::StyleChange) override { invalidateLayout(); }
    QSizeF measure() override;
    void layOut() override;
};

/// The thumb at a value above 0: a dot that swells while it is held.
class HSliderThumbSkin : public display::SkinBase {
public:
    struct Sizes;

    HSliderThumbSkin();

protected:
    void createChildren() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;
    void drawBackground(display::Drawing& drawing, double width, double height) final;

    virtual void drawDot(display::Drawing& drawing) const;
    [[nodiscard]] double dotRadius(bool swollen) const;

    const Sizes& sizes_;

private:
    display::ElementPtr hitZone_;
    std::shared_ptr<InkHolder> inkHolder_;
};

/// The thumb at the value 0: a white dot in a ring.
class HSliderThumbSkinZero : public HSliderThumbSkin {
protected:
    void drawDot(display::Drawing& drawing) const override;
};

class HSliderDataTip : public display::DataTip {
public:
    struct Sizes;

    HSliderDataTip();

    void setData(const QString& text) override;
    [[nodiscard]] std::string_view styleKind() const override { return "SliderDataTip"; }

protected:
    QSizeF measure() override;
    void layOut() override;

private:
    const Sizes& sizes_;
    std::shared_ptr<display::Label> label_;
};

} // namespace fennick::theme
