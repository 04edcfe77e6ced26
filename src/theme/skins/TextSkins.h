#pragma once

// The skins that the app gives its text inputs and text areas.

#include "theme/skins/TextSkinBase.h"

namespace fennick::display {
class Scroller;
}

namespace fennick::theme {

/// One line, centred between the paddings.
class TextInputSkin : public TextSkinBase {
protected:
    QSizeF measure() override;
    void layoutContents(double width, double height) override;
};

struct CaretBoundsEvent : Event {
    /// The caret of a text area has moved up or down. Both rectangles are in the skin's coordinates.
    static const EventType<CaretBoundsEvent> CHANGE;

    QRectF oldBounds;
    QRectF newBounds;
};

inline constexpr EventType<CaretBoundsEvent> CaretBoundsEvent::CHANGE{"caretBoundsChange", Bubbles::YES};

/// Several lines in a scroller that keeps the caret in view. Under the soft keyboard of iOS the field shrinks to the
/// view and scrolls by itself.
class TextAreaSkin : public TextSkinBase {
public:
    TextAreaSkin();

    [[nodiscard]] display::Scroller& scroller() const { return *scroller_; }

protected:
    void createChildren() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;
    [[nodiscard]] double underlineAlpha() const override { return style(SkinStyle::FOCUS_ALPHA, 1); }

private:
    void sizeTextDisplay();
    void setShrunk(bool shrunk);
    void scrollToRange(double characterTop);
    void followCaretAfterLayout();
    void followCaret();
    void reportCaret();

    double rightMargin_ = 0;
    std::shared_ptr<display::Scroller> scroller_;
    bool shrunk_ = false;
    QRectF reportedCaret_{-1, -1, -1, -1};
};

} // namespace fennick::theme
