#pragma once

// The push button, and the base of the buttons that stay selected. Listen to PointerEvent::CLICK.
// Skin states: "up", "down", "disabled"; for a selected toggle button each with "AndSelected".

#include "display/controls/SkinnableComponent.h"
#include "display/paint/Picture.h"

namespace fennick::display {

class Button : public SkinnableComponent {
public:
    explicit Button(QString label = {}, const QString& styleName = {});

    [[nodiscard]] const QString& label() const { return label_; }
    void setLabel(const QString& label) { changeProperty(label_, label); }
    [[nodiscard]] const Picture& icon() const { return icon_; }
    void setIcon(const Picture& icon) { changeProperty(icon_, icon); }

    /// Keeps the button down wherever the pointer is, as a thumb is while it is dragged.
    void setHeldDown(bool held) { changeProperty(heldDown_, held); }

    void setEnabled(bool enabled) override;

    [[nodiscard]] std::string_view styleKind() const override { return "Button"; }
    [[nodiscard]] std::string_view skinState() const override;

protected:
    void initialize() override;
    [[nodiscard]] SkinClass defaultSkin() const override;

    /// The press has ended on the button, which is about to be shown as up.
    virtual void onReleased() {}

private:
    void onPress();
    void onMove(const PointerEvent& event);
    void onRelease();
    void endPress();

    QString label_;
    Picture icon_;
    bool pressed_ = false;
    bool down_ = false;
    bool heldDown_ = false;
};

/// A click turns it on or off, and sends ControlEvent::CHANGE.
class ToggleButton : public Button {
public:
    using Button::Button;

    [[nodiscard]] bool selected() const { return selected_; }
    virtual void setSelected(bool selected) { changeProperty(selected_, selected); }

    [[nodiscard]] std::string_view skinState() const override;

protected:
    void onReleased() override { selectByUser(!selected()); }
    /// Sends the change event, if it is a change.
    virtual void selectByUser(bool selected);

private:
    bool selected_ = false;
};

} // namespace fennick::display
