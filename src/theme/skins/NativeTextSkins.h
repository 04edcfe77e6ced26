#pragma once

// The skins whose text field fills the padded box and does its own scrolling, as the system's fields do. Besides the
// backgrounds of every text skin they know NO_BORDER, which is the fill alone.

#include "display/text/TextField.h"
#include "theme/skins/TextSkinBase.h"

namespace fennick::theme {

class NativeTextField : public display::TextField {
public:
    [[nodiscard]] std::string_view styleKind() const override { return "NativeTextField"; }
};

/// For a control inside a scroller. The editor follows any field and is cut off with it, so only the kind differs.
class ScrollingNativeTextField : public NativeTextField {
public:
    [[nodiscard]] std::string_view styleKind() const override { return "ScrollingNativeTextField"; }
};

class NativeTextSkinBase : public TextSkinBase {
protected:
    QSizeF measure() override { return measureTextComponent(); }
    void drawBackground(display::Drawing& drawing, double width, double height) override;
    [[nodiscard]] std::shared_ptr<display::TextField> createTextDisplay() override { return make<NativeTextField>(); }
    [[nodiscard]] std::shared_ptr<display::Label> createPromptDisplay() override;

    [[nodiscard]] virtual QSizeF measureTextComponent() const;
    /// The height that the field asks for, whatever its text.
    [[nodiscard]] virtual double fieldHeight() const { return textDisplay().lineHeight(); }
};

class NativeTextInputSkin : public NativeTextSkinBase {
protected:
    void layoutContents(double width, double height) override;
};

class NativeTextAreaSkin : public NativeTextSkinBase {
public:
    NativeTextAreaSkin();

protected:
    void layoutContents(double width, double height) override;
    [[nodiscard]] double fieldHeight() const override;
};

template <class Skin>
class WithScrollingField : public Skin {
protected:
    [[nodiscard]] std::shared_ptr<display::TextField> createTextDisplay() override {
        return make<ScrollingNativeTextField>();
    }
};

using ScrollingNativeTextInputSkin = WithScrollingField<NativeTextInputSkin>;
using ScrollingNativeTextAreaSkin = WithScrollingField<NativeTextAreaSkin>;

} // namespace fennick::theme
