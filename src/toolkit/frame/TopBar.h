#pragma once

// The dark bar at the top of a screen: a back button that carries the title, and optionally a row of tabs below it.

#include "display/elements/Group.h"
#include "display/elements/Shapes.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

class BitmapButton;
class TabBar;

/// The soft strip under a top bar, as wide as its parent. The pointer passes through it.
class TopBarShadow : public display::Rect {
public:
    static double defaultHeight() { return dp(5); }

    /// Unless it expands to the notch, the shadow ends at a cut-out on either side.
    explicit TopBarShadow(bool expandToNotch = true);

    void resize();

private:
    bool expandToNotch_;
};

struct TopBarOptions {
    /// Whether the dark ground also covers a cut-out at either side. The button always keeps clear of it.
    bool expandToNotch = true;
    /// For a bar inside a pop-up: it casts no shadow into the view and leaves the cut-out to its owner.
    bool plain = false;
};

class TopBar : public display::Group {
public:
    /// The title is shown as it is.
    explicit TopBar(QString title, Task<> onClick = {}, TopBarOptions options = {});

    /// Runs on a click of the back button, which disables itself first; a screen that stays enables it again.
    /// A double tap counts once, even if its second half lands on the bar of the screen below.
    Task<> taskClick;

    [[nodiscard]] BitmapButton& button() const { return *button_; }
    void setTitle(const QString& title);
    [[nodiscard]] Rgb backgroundColor() const;

    /// Null unless one was added. A second row of tabs is ignored.
    [[nodiscard]] TabBar* tabBar() const { return tabBar_.get(); }
    void addTabBar(const std::shared_ptr<TabBar>& tabBar);

    /// Null for a plain bar.
    [[nodiscard]] TopBarShadow* shadow() const { return shadow_.get(); }
    void hideShadow();
    void showShadow();
    [[nodiscard]] double heightIncludingShadow() const { return height() + TopBarShadow::defaultHeight(); }

    /// Whether the bar is in its container and has been laid out.
    [[nodiscard]] bool addedToStage() const { return parent() && height() > 0; }
    /// Takes the bar and its shadow away.
    void remove();

    /// Follows the cut-out, and places the shadow.
    void resize();

protected:
    void initialize() override;
    void onAddedToStage() override;
    void onResize() override { resize(); }

private:
    void createButton();
    void onButtonClick();
    [[nodiscard]] double roomForTitle() const;

    QString title_;
    TopBarOptions options_;
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<Group> contentGroup_;
    std::shared_ptr<BitmapButton> button_;
    std::shared_ptr<TabBar> tabBar_;
    std::shared_ptr<TopBarShadow> shadow_;
};

} // namespace fennick::toolkit
