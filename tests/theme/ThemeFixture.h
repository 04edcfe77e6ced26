/*
 * Opens a white stage, places controls on it and reads their pixels in coordinates of the control
 * itself. The constructor opens it at 160 dpi, and a test that needs another density calls
 * openAt() before it creates its controls.
 */
#pragma once

#include "display/controls/SkinnableComponent.h"
#include "support/gui/StageFixture.h"
#include "theme/InkRipple.h"
#include "theme/SkinStyles.h"

namespace fennick::test {

inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb RED = 0xFF0000;
inline constexpr Rgb GREEN = 0x00FF00;
inline constexpr Rgb BLUE = 0x0000FF;

class ThemeFixture : public StageFixture {
protected:
    ThemeFixture() { openAt(160); }

    void openAt(double density) {
        openStage({{1400, 800}, density});
        stage().setBackgroundColor(WHITE);
    }

    /// Shows a control away from the stage's edges, with the skin of the style sheet unless another is given.
    template <class Control, class... Args>
    std::shared_ptr<Control> host(display::SkinClass skin = {}, Args&&... args) {
        auto control = stage().add<Control>(std::forward<Args>(args)...);
        control->setPosition(100, 100);
        if (skin.create)
            control->setStyle(display::Style::SKIN, skin);
        // Comes after the position and the skin, so that the caller gets a control already laid
        // out with both.
        settle();
        return control;
    }

    Rgb pixelOf(const display::Element& element, QPointF point) { return pixel(element.localToStage(point)); }
    [[nodiscard]] auto ripples() const { return findAll<theme::InkRipple>(); }
};

} // namespace fennick::test
