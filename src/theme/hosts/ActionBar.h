#pragma once

// A bar with navigation content on the left, a title or title content in the middle, and actions on the right.
// Skin states: "title" or "titleContent", followed by "WithNavigation", "WithAction" or "WithActionAndNavigation".

#include "display/controls/SkinnableComponent.h"

namespace fennick::theme {

class ActionBar : public display::SkinnableComponent {
public:
    using Content = std::vector<display::ElementPtr>;

    [[nodiscard]] const QString& title() const { return title_; }
    void setTitle(const QString& title) { changeProperty(title_, title); }
    /// Its left and right frame the title's text.
    [[nodiscard]] const display::Padding& titlePadding() const { return titlePadding_; }
    void setTitlePadding(const display::Padding& padding) { changeProperty(titlePadding_, padding); }

    [[nodiscard]] const Content& navigationContent() const { return navigationContent_; }
    void setNavigationContent(const Content& content) { changeProperty(navigationContent_, content); }
    /// Takes the place of the title.
    [[nodiscard]] const Content& titleContent() const { return titleContent_; }
    void setTitleContent(const Content& content) { changeProperty(titleContent_, content); }
    [[nodiscard]] const Content& actionContent() const { return actionContent_; }
    void setActionContent(const Content& content) { changeProperty(actionContent_, content); }

    [[nodiscard]] std::string_view styleKind() const override { return "ActionBar"; }
    [[nodiscard]] std::string_view skinState() const override;

private:
    QString title_;
    display::Padding titlePadding_;
    Content navigationContent_;
    Content titleContent_;
    Content actionContent_;
};

} // namespace fennick::theme
