#pragma once

// The boxes that screens stack up: full width, white, padded, with a thin separator along the bottom.
// Elements, gap and paddings are set on a block as on any group.

#include "display/elements/Group.h"
#include "foundation/appearance/Dimensions.h"
#include "toolkit/shapes/SolidLine.h"

namespace fennick::display {
class Label;
} // namespace fennick::display

namespace fennick::toolkit {

class ContentBlock : public display::Group {
public:
    static double paddingHorizontal() { return dp(24); }
    static double paddingVertical() { return dp(16); }

    [[nodiscard]] Rgb backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Rgb color);
    [[nodiscard]] Rgb spacerColor() const { return spacerColor_; }
    void setSpacerColor(Rgb color);
    [[nodiscard]] double spacerHeight() const { return spacer_->weight(); }
    void setSpacerHeight(double height);

    /// A hidden separator keeps its room.
    void hideSpacer() { spacer_->setVisible(false); }
    void showSpacer() { spacer_->setVisible(true); }

    void removePadding() { setPadding({}); }
    void setDefaultPadding() { setPadding(display::Padding::symmetric(paddingHorizontal(), paddingVertical())); }

protected:
    ContentBlock(display::Arrangement arrangement, const QString& styleName);

private:
    static constexpr Rgb DEFAULT_SPACER_COLOR =
        foundation::RGBColor::changeColorByOffsetOf(foundation::BaseColors::PALE_GREY, -16);

    Rgb backgroundColor_ = foundation::BaseColors::WHITE;
    Rgb spacerColor_ = DEFAULT_SPACER_COLOR;
    std::shared_ptr<display::Rect> background_ = make<display::Rect>(display::SolidColor{backgroundColor_});
    std::shared_ptr<SolidLine> spacer_ = make<SolidLine>(spacerColor_);
    std::shared_ptr<Group> contentGroup_ = make<Group>();
};

class VContent : public ContentBlock {
public:
    VContent() : ContentBlock(display::Arrangement::COLUMN, "vContent") {}
};

/// Its elements are centred vertically.
class HContent : public ContentBlock {
public:
    HContent() : ContentBlock(display::Arrangement::ROW, "hContent") {}
};

/// A row of a settings list: a text, the current value in grey, and a ">".
class HContentBar : public HContent {
public:
    explicit HContentBar(const QString& text = {}, const QString& preview = {});

    [[nodiscard]] display::Label& label() const { return *label_; }
    [[nodiscard]] display::Label& preview() const { return *preview_; }
    void onClick(Task<> task);
    /// Puts another picture in the place of the ">".
    void replaceSymbol(display::ElementPtr symbol);

private:
    std::shared_ptr<display::Label> label_;
    std::shared_ptr<display::Label> preview_;
    display::ElementPtr symbol_;
};

} // namespace fennick::toolkit
