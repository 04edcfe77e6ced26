#pragma once

// A flat bar with the three content groups of an action bar and its title, which TITLE_ALIGN can centre over the whole
// bar. It casts a shadow if DROP_SHADOW_VISIBLE is true when the skin is put on.

#include "display/elements/Label.h"
#include "theme/skins/SkinSupport.h"

namespace fennick::theme {

/// One line in the middle of its box, cut to the width.
class TitleDisplayComponent : public display::Label {
public:
    TitleDisplayComponent();
};

class ActionBarSkin : public display::SkinBase {
public:
    struct Sizes;

    ActionBarSkin();

    [[nodiscard]] display::Group& navigationGroup() const { return *navigationGroup_; }
    [[nodiscard]] display::Group& titleGroup() const { return *titleGroup_; }
    [[nodiscard]] display::Group& actionGroup() const { return *actionGroup_; }
    [[nodiscard]] TitleDisplayComponent& titleDisplay() const { return *titleDisplay_; }

protected:
    void createChildren() override;
    void commitProperties() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    struct Span {
        double x = 0;
        double width = 0;
    };

    std::shared_ptr<Group> addContentGroup(const QString& id, display::HorizontalAlign align, double sidePadding);
    [[nodiscard]] bool showsTitleContent() const { return stateContains("titleContent"); }
    [[nodiscard]] Span titleSpan(Span free, double navigationWidth, double actionWidth) const;
    [[nodiscard]] Span centeredTitleSpan(double navigationWidth, double actionWidth) const;

    const Sizes& sizes_;
    bool castsShadow_ = false;
    std::shared_ptr<Group> navigationGroup_;
    std::shared_ptr<Group> titleGroup_;
    std::shared_ptr<Group> actionGroup_;
    std::shared_ptr<TitleDisplayComponent> titleDisplay_;
};

} // namespace fennick::theme
