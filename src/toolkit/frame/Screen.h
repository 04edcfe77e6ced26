#pragma once

// What every screen shares: a frame with a content area, pop-ups and the busy indicator. Frame and content area follow
// the screen's size and the cut-out by themselves, and the banner ad goes when the screen is left.
//
//     class Languages : public Screen {
//     public:
//         Languages() : Screen({.title = textId("Select language"), .hasAdBanner = true}) {}
//
//     protected:
//         void createContent() override { content().add<VContent>()->add<Label>(...); }
//     };
//
//     openPopup(make<Question>(), {this, [this](const PopUpEvent& closed) { if (closed.dataOr(false)) abort(); }});
//
// The hooks of Element and View (onCreationComplete, onResize, onBackKeyPressed...) are free for subclasses.

#include "display/navigation/ViewNavigator.h"
#include "toolkit/frame/ContentContainer.h"
#include "toolkit/frame/ViewContainer.h"

namespace fennick::toolkit {

class BusyIndicatorGroup;

/// The base of a screen with a frame of its own, such as the home screen and the game table.
class ScreenBase : public display::View, public IViewContainerBase {
public:
    [[nodiscard]] ViewContainerBase& viewContainerBase() const override { return *frame_; }
    /// Its side paddings belong to the cut-out; it holds content() and the busy indicator.
    [[nodiscard]] ContentContainer& contentContainer() const { return *contentContainer_; }
    /// Where the screen's content goes: a column without gap or padding that fills the content area.
    [[nodiscard]] Group& content() const { return *content_; }

    /// See ViewContainerBase::openPopup().
    void openPopup(const std::shared_ptr<display::Callout>& popup, CloseHandler onClose = {}, bool modal = true);
    /// Opens a Warning with a translated message.
    void showWarning(const QString& message, CloseHandler onClose = {});

    /// Puts the indicator in the place of content(). Does nothing on a screen that has been left.
    virtual void showBusyIndicator();
    /// Brings content() back. It never touches the indicator of another screen.
    virtual void hideBusyIndicator();
    [[nodiscard]] bool busy() const { return busyIndicator_ != nullptr; }
    /// Replaces the "Please wait..." while the screen is busy.
    void setBusyText(const QString& text);

protected:
    /// On a dark ground the busy indicator is white.
    enum class Ground { LIGHT, DARK };

    ScreenBase(std::shared_ptr<ViewContainerBase> frame, Ground ground,
               std::shared_ptr<ContentContainer> contentContainer = make<ContentContainer>());

private:
    std::shared_ptr<ViewContainerBase> frame_;
    std::shared_ptr<ContentContainer> contentContainer_;
    std::shared_ptr<Group> content_;
    std::shared_ptr<BusyIndicatorGroup> busyIndicator_;
    Ground ground_;
};

struct ScreenOptions {
    /// An id, written textId("...").
    QString title;
    bool hasAdBanner = false;
    bool shadedBackground = false;
    /// For forms: the content can be moved even when it fits.
    bool alwaysScrollable = false;
};

/// An ordinary screen, with a top bar and scrolling content. Its content() is at least as high as the content area,
/// and grows with what it holds; content().setFullHeight() pins it to that area.
class Screen : public ScreenBase, public IViewContainer {
public:
    [[nodiscard]] ViewContainer& viewContainer() const override;
    [[nodiscard]] ScrollableContentContainer& contentContainer() const;
    [[nodiscard]] display::Scroller& scroller() const { return *contentContainer().scroller(); }
    [[nodiscard]] TopBar& topBar() const { return viewContainer().topBar(); }

    /// These also take the banner ad away and bring it back.
    void showBusyIndicator() override;
    void hideBusyIndicator() override;

protected:
    explicit Screen(const ScreenOptions& options = {});

    /// Fills content(). The view's data and returned object are known; sizes are not.
    virtual void createContent() = 0;
    /// The back button's action; it pops the screen. The button has disabled itself by then.
    virtual void onTopBarClick();

    /// Keeps content() to a readable width, in the middle of a window that is wider than a phone on its side.
    void limitContentWidth();
    /// The width that content() gets. It is known from onResize() on, even while the screen is busy.
    [[nodiscard]] double contentWidth() const;

    void initialize() final;

private:
    void fitContent();

    bool alwaysScrollable_;
};

} // namespace fennick::toolkit
