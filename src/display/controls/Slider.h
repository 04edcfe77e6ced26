#pragma once

// A horizontal slider. A press anywhere on it brings the thumb there and starts a drag, which never scrolls. It sends
// ControlEvent::CHANGE for each value that the thumb snaps to, and shows that value in a tip meanwhile.
// Skin states: "normal", "disabled".

#include "display/controls/Button.h"

namespace fennick::display {

/// The base of a slider's value tip. The slider centres it over the thumb, in a parent whose origin lies level with the
/// slider's top edge; the tip sets its own y. It lies in the pop-up layer, so the slider's styles do not reach it.
class DataTip : public DrawingSurface {
public:
    virtual void setData(const QString& text) = 0;
};

class Slider : public SkinnableComponent {
public:
    /// What the skin hands to its slider in createChildren().
    struct Parts {
        /// The slider holds it down during a drag. The skin lays it out at thumbX().
        std::weak_ptr<Button> thumb;
        std::function<std::shared_ptr<DataTip>()> createDataTip;
    };

    /// The values are the minimum plus a multiple of the snap interval, and the maximum.
    explicit Slider(double minimum = 0, double maximum = 10, double snapInterval = 1);

    [[nodiscard]] double minimum() const { return minimum_; }
    [[nodiscard]] double maximum() const { return maximum_; }
    [[nodiscard]] double snapInterval() const { return snapInterval_; }

    [[nodiscard]] double value() const { return value_; }
    /// Takes the nearest of the slider's values.
    void setValue(double value) { changeProperty(value_, nearestValue(value)); }

    void bindParts(Parts parts);
    /// Where the thumb's left edge belongs: from 0 to the slider's width less the thumb's.
    [[nodiscard]] double thumbX() const;
    /// Null unless the thumb is being dragged.
    [[nodiscard]] DataTip* dataTip() const { return dataTip_.get(); }

    void setEnabled(bool enabled) override;
    [[nodiscard]] std::string_view styleKind() const override { return "Slider"; }

protected:
    void initialize() override;
    void onRemovedFromStage() override { endDrag(); }

private:
    [[nodiscard]] double nearestValue(double value) const;
    [[nodiscard]] double thumbWidth() const;
    void beginDrag(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void endDrag();
    void showDataTip();
    void placeDataTip();

    double minimum_;
    double maximum_;
    double snapInterval_;
    double value_;
    Parts parts_;
    std::shared_ptr<DataTip> dataTip_;
    bool dragging_ = false;
};

} // namespace fennick::display
