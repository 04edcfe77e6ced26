#pragma once

// What all skins of text controls share: the text field, the prompt, and a background that is FLAT (a fill over an
// underline) or a RECTANGLE (a fill in a frame). The line is in BORDER_COLOR; with the focus it is in FOCUS_COLOR and
// one pixel thicker.

#include "theme/skins/SkinSupport.h"

namespace fennick::display {
class Label;
class TextControl;
class TextField;
} // namespace fennick::display

namespace fennick::theme {

/// A skin that a finger can hit however small it is.
class MobileSkin : public DimmingSkin {
protected:
    void createChildren() override;
    void layoutContents(double width, double height) override;

private:
    display::ElementPtr touchArea_;
};

class TextSkinBase : public MobileSkin {
public:
    [[nodiscard]] display::TextField& textDisplay() const { return *textDisplay_; }
    /// Null unless the state shows the prompt.
    [[nodiscard]] display::Label* promptDisplay() const { return promptDisplay_.get(); }

    /// The thickness of the frame or the underline without the focus.
    [[nodiscard]] double layoutBorderSize() const;

protected:
    TextSkinBase();

    void createChildren() override;
    void commitProperties() override;
    void commitCurrentState() override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

    [[nodiscard]] virtual std::shared_ptr<display::TextField> createTextDisplay();
    [[nodiscard]] virtual std::shared_ptr<display::Label> createPromptDisplay();
    [[nodiscard]] virtual double underlineAlpha() const { return 1; }

    [[nodiscard]] display::TextControl& host() const;
    [[nodiscard]] display::Padding textPadding() const { return style(SkinStyle::PADDING, {}); }
    /// The skin's box less the paddings; never of a negative size.
    [[nodiscard]] QRectF paddedBox() const;
    /// Where a line of this height starts when it is centred in the padded box.
    [[nodiscard]] double centeredTop(double lineHeight) const;
    /// The default width, or room for the control's limit of characters in a font of this size, plus an allowance.
    [[nodiscard]] double widthForLimit(double fontHeight, double allowance = 0) const;
    [[nodiscard]] double heightAround(double textHeight) const;

    /// Whether the soft keyboard of iOS is up for this control.
    [[nodiscard]] bool editingOnIos() const;

    const bool onIos_;
    QSizeF defaultSize_;

private:
    std::size_t densityRow_ = densityRow();
    std::shared_ptr<display::TextField> textDisplay_;
    std::shared_ptr<display::Label> promptDisplay_;
};

} // namespace fennick::theme
