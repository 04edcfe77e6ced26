#pragma once

// An on/off switch that is tapped or whose thumb is dragged. Its skin places the thumb by thumbPosition().

#include "display/controls/Button.h"

namespace fennick::display {

class Animation;

class ToggleSwitch : public ToggleButton {
public:
    explicit ToggleSwitch(bool selected = false);

    /// The thumb slides if the switch is on show, and jumps otherwise.
    void setSelected(bool selected) override;
    /// From 0 (off) to 1 (on).
    [[nodiscard]] double thumbPosition() const { return thumbPosition_; }

    [[nodiscard]] std::string_view styleKind() const override { return "ToggleSwitch"; }

protected:
    void initialize() override;
    [[nodiscard]] SkinClass defaultSkin() const override { return skinClass<SkinBase>(); }
    void onReleased() override;

private:
    void dragThumb(const PointerEvent& event);
    void dropThumb();
    void slideThumb();

    std::shared_ptr<Animation> slide_;
    double thumbPosition_;
    double pressX_ = 0;
    bool dragging_ = false;
};

} // namespace fennick::display
