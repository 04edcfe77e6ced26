#pragma once

// What is drawn behind the items of a menu bar.

#include "display/elements/Shapes.h"
#include "toolkit/bars/MenuBarBase.h"

namespace fennick::toolkit {

/// A plain surface with a raised rim towards the middle of the screen. The rim's corner is rounded where the bar ends
/// at the display's cut-out. Colours and stroke follow the bars' shared look; sizes and corners are fixed when it is
/// made.
class MenuBarSkin : public display::Group {
public:
    explicit MenuBarSkin(BarFixing edge) : edge_(edge) {}

    [[nodiscard]] BarFixing edge() const { return edge_; }
    [[nodiscard]] QString barStyleName() const;
    /// The room that the rim leaves for the items.
    [[nodiscard]] display::Constraints contentConstraints() const;

    [[nodiscard]] display::Rect* background() const { return background_.get(); }

protected:
    void initialize() override;

private:
    void applySharedLook();

    BarFixing edge_;
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<display::Rect> rim_;
    std::shared_ptr<display::Line> line_;
};

} // namespace fennick::toolkit
