#pragma once

// The frame of a screen: a full-size column that keeps its content clear of a cut-out at the top or the bottom, lets
// subclasses paint a background behind everything, and opens the screen's pop-ups over a darkening layer.
// It is a direct child of its view, and follows the view's size by itself.

#include "display/elements/Group.h"
#include "toolkit/frame/CloseHandler.h"

namespace fennick::display {
class View;
}

namespace fennick::toolkit {

class DarkenedBackground;

class ViewContainerBase : public display::Group {
public:
    ViewContainerBase();

    /// The screen that holds the frame. Backgrounds and the darkening layer go into it, not into the frame.
    [[nodiscard]] display::View* parentView() const;

    /// Opens the pop-up over the screen, unless it is open. When it closes, its darkening is undone and then the
    /// handler runs, once.
    void openPopup(const std::shared_ptr<display::Callout>& popup, CloseHandler onClose = {}, bool modal = true);
    /// Drops the pop-up's handler and undoes its darkening. Closing does this by itself.
    void handleClosingPopup(display::Callout& popup);
    /// Closes the pop-up without running its handler.
    void dismissPopup(display::Callout& popup);

    /// The calls nest. There is one layer, and it goes with the last undoDarkenView().
    virtual void darkenView();
    virtual void undoDarkenView();
    [[nodiscard]] bool darkened() const { return numDarkenings_ > 0; }

    /// Renews the paddings from the cut-out.
    virtual void resize() { updateVerticalPaddingDependingOnNotch(); }

    /// Each starts without a gap, and without paddings until the next resize().
    void setVerticalLayout() { setColumnLayout({.gap = 0}); }
    void setHorizontalLayout() { setRowLayout({.gap = 0}); }
    void setLayoutBase() { setAbsoluteLayout(); }

protected:
    /// Runs once, when the frame first comes onto the stage. Insert into parentView() from index 0 on.
    virtual void createBackground() {}
    virtual void updateVerticalPaddingDependingOnNotch();

    void onAddedToStage() override;
    void onResize() override { resize(); }

private:
    struct OpenPopup {
        std::weak_ptr<display::Callout> popup;
        bool modal;
    };

    std::vector<OpenPopup> openPopups_;
    std::shared_ptr<DarkenedBackground> darkenedBackground_;
    int numDarkenings_ = 0;
    bool hasBackground_ = false;
};

/// A screen that hands out its frame. A component finds it with ancestor<IViewContainerBase>().
class IViewContainerBase {
public:
    [[nodiscard]] virtual ViewContainerBase& viewContainerBase() const = 0;

protected:
    ~IViewContainerBase() = default;
};

} // namespace fennick::toolkit
