#pragma once

// The content area of a frame: a full-size column that keeps clear of a cut-out at the left or the right.

#include "display/elements/Group.h"

namespace fennick::display {
class Scroller;
}

namespace fennick::toolkit {

class ViewContainerBase;

class ContentContainer : public display::Group {
public:
    ContentContainer();

    /// Appends the container to a frame.
    virtual void placeIn(ViewContainerBase& frame);
    /// The frame that holds it, or null.
    [[nodiscard]] ViewContainerBase* viewContainer() const;

    /// The width of the screen less the side paddings.
    [[nodiscard]] double safeWidth() const;

    /// Renews the side paddings from the cut-out. A change of size does this by itself.
    void resize() { updateHorizontalPaddingDependingOnNotch(); }

    /// A layout of that kind stays as it is. A new one has the default gap, and no paddings until the next resize().
    void setVerticalLayout();
    void setHorizontalLayout();

protected:
    virtual void updateHorizontalPaddingDependingOnNotch();

    void onAddedToStage() override { resize(); }
    void onResize() override { resize(); }
};

/// A content area that scrolls vertically.
class ScrollableContentContainer : public ContentContainer {
public:
    /// Appends a scroller that holds the container.
    void placeIn(ViewContainerBase& frame) override;

    /// Null until the container has been placed; the three operations do nothing until then.
    [[nodiscard]] display::Scroller* scroller() const;

    /// Undoes any scrolling beyond the end of the content.
    void scrollAfterSoftKeyboardIsDeactivated();
    void scrollToTheTop();
    void scrollToTheBottom();
};

} // namespace fennick::toolkit
