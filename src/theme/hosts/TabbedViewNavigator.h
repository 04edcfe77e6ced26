#pragma once

// Tabs of which a bar shows one at a time. A choice by the user sends ControlEvent::CHANGE.
// Skin states: "portrait" and "landscape", each with "AndOverlay" while the bar lies over the content.

#include "display/controls/SkinnableComponent.h"
#include "display/paint/Picture.h"

namespace fennick::theme {

class ButtonBar;

/// The content of one tab. While it is disabled, so is its button.
class Tab : public display::Group {
public:
    static constexpr EventType<> ENABLED_CHANGED{"enabledChanged"};

    void setEnabled(bool enabled) override;
};

class TabbedViewNavigator : public display::SkinnableComponent {
public:
    /// For the skin, in createChildren().
    void bindParts(const std::shared_ptr<ButtonBar>& tabBar, const std::shared_ptr<Group>& contentGroup);

    std::shared_ptr<Tab> addTab(const QString& label, const display::Picture& icon = {});

    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    /// Does nothing if there is no such tab.
    void setSelectedIndex(int index);
    void setOverlayControls(bool overlay) { changeProperty(overlayControls_, overlay); }

    [[nodiscard]] std::string_view styleKind() const override { return "TabbedViewNavigator"; }
    [[nodiscard]] std::string_view skinState() const override;

protected:
    void onResize() override { updateSkin(); }

private:
    struct Entry {
        QString label;
        display::Picture icon;
        std::shared_ptr<Tab> content;
    };

    void updateParts();

    std::vector<Entry> tabs_;
    std::weak_ptr<ButtonBar> tabBar_;
    std::weak_ptr<Group> contentGroup_;
    int selectedIndex_ = 0;
    bool overlayControls_ = false;
};

} // namespace fennick::theme
