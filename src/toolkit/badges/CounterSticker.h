#pragma once

// Round badges with a short number in them.

#include "display/elements/Group.h"
#include "display/elements/Label.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

class Circle;

/// Its users write the label's text, and show or hide it.
class CounterSticker : public display::Group {
public:
    static constexpr auto DEFAULT_LABEL_STYLENAME = "xxxsTextNormal";
    static constexpr double OFFSET_Y_RATIO = 0.08;

    /// A smaller radius is raised to this.
    static double minRadius() { return dp(7); }

    CounterSticker(double radius, Rgb labelColor, Rgb backgroundColor,
                   const QString& styleName = DEFAULT_LABEL_STYLENAME);

    /// What showCount() appends to the number.
    QString unit;

    [[nodiscard]] Circle* background() const { return background_.get(); }
    [[nodiscard]] display::Label* label() const { return label_.get(); }

    /// Writes a number and the unit into the label, in a smaller font if they would touch the rim.
    void showCount(int count);
    void setBackgroundColor(Rgb color);
    void setLabelColor(Rgb color) { label_->setColor(color); }

protected:
    void initialize() override;

private:
    void centerLabel();

    std::shared_ptr<Circle> background_;
    std::shared_ptr<display::Label> label_;
};

/// Reads "3 ×". Unless colours are given, it is white on black, or on dark red for 0.
class MultiplicatorCircle : public CounterSticker {
public:
    static constexpr Rgb COLOR_POSITIVE = foundation::BaseColors::BLACK;
    static constexpr Rgb COLOR_NEGATIVE = foundation::BaseColors::DARK_RED;
    static constexpr Rgb DEFAULT_COLOR = foundation::BaseColors::WHITE;

    static Rgb colorFor(int count) { return count > 0 ? COLOR_POSITIVE : COLOR_NEGATIVE; }
    static QString multiplicationUnit();

    MultiplicatorCircle(int count, double radius, const QString& styleName = DEFAULT_LABEL_STYLENAME,
                        std::optional<Rgb> labelColor = {}, std::optional<Rgb> backgroundColor = {});
};

} // namespace fennick::toolkit
