#pragma once

// The base of the menu bars: a row along the top or the bottom of the screen, or a column along one side, which
// changes form when the screen turns. Its elements are the bar's items. The owner puts the bar at its edge.

#include "display/elements/Group.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

class MenuBarSkin;

enum class BarAlignment { UNDEFINED, HORIZONTAL, VERTICAL };

/// The edge of the screen along which a bar runs.
enum class BarFixing { BOTTOM, LEFT, RIGHT, TOP };

struct MenuBarLook {
    double horizontalContentHeight = 0;
    double verticalContentWidth = 0;
    double strokeWeight = dp(1);
    double backgroundAlpha = 1;
    Rgb backgroundColor = foundation::BaseColors::BLACK;
    double strokeAlpha = 0.2;
    Rgb strokeColor = foundation::BaseColors::WHITE;
};

class MenuBarBase : public display::Group {
public:
    /// All bars share one look, that of the bar made last.
    explicit MenuBarBase(const MenuBarLook& look);

    static const MenuBarLook& sharedLook();

    // Each of these announces a change with PROPERTY_CHANGE, and the bars follow.
    static void setStrokeWeight(double weight);
    static void setBackgroundAlpha(double alpha);
    static void setBackgroundColor(Rgb color);
    static void setStrokeAlpha(double alpha);
    static void setStrokeColor(Rgb color);
    static EventDispatcher& staticEventDispatcher();

    /// The rim and its line, on the side that faces the middle of the screen.
    static double edgeSize();
    static double horizontalTotalHeight() { return sharedLook().horizontalContentHeight + edgeSize(); }
    static double verticalTotalWidth() { return sharedLook().verticalContentWidth + edgeSize(); }

    /// Vertical in landscape, else horizontal; undefined while there is no AspectRatio.
    static BarAlignment alignmentDependingOnAspectRatio();
    static display::DropShadow dropShadowFilter(double angle);

    [[nodiscard]] BarAlignment alignment() const { return alignment_; }
    /// A change of form makes the items a row or a column. Their gap is kept; paddings and alignment start afresh.
    virtual void setAlignment(BarAlignment alignment);
    /// Also gives a bar that was collapsed to size 0 its size back.
    void setSizeDependingOnAlignment();

    // Each chooses the edge of one form. It applies from the next setSizeDependingOnAlignment() on.
    void setToTheLeft() { horizontalFixing_ = BarFixing::LEFT; }
    void setToTheRight() { horizontalFixing_ = BarFixing::RIGHT; }
    void setToTheTop() { verticalFixing_ = BarFixing::TOP; }
    void setToTheBottom() { verticalFixing_ = BarFixing::BOTTOM; }

    /// Null until the bar has an alignment.
    [[nodiscard]] MenuBarSkin* skin() const { return skin_.get(); }

protected:
    void initialize() override;

    /// Chooses the side of the vertical form (left or right) and that of the horizontal form (top or bottom).
    void setLayout(BarAlignment alignment, BarFixing horizontalFixing, BarFixing verticalFixing);

private:
    void setToHorizontal();
    void setToVertical();
    void fixTo(BarFixing edge);

    BarAlignment alignment_ = BarAlignment::UNDEFINED;
    BarFixing horizontalFixing_ = BarFixing::LEFT;
    BarFixing verticalFixing_ = BarFixing::TOP;
    std::shared_ptr<MenuBarSkin> skin_;
    std::shared_ptr<display::Group> contentGroup_;
};

} // namespace fennick::toolkit
