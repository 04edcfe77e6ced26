#pragma once

// A skinned group. Its elements and its layout are those of its content group, which the skin shows among its parts;
// so add(), setColumnLayout() and the like work as on any group, also in a constructor, and outlast a change of skin.

#include "display/controls/SkinnableComponent.h"

namespace fennick::display {

class SkinnableContainer : public SkinnableComponent {
public:
    SkinnableContainer();

    [[nodiscard]] const std::shared_ptr<Group>& contentGroup() const { return contentGroup_; }

    [[nodiscard]] std::string_view styleKind() const override { return "SkinnableContainer"; }

protected:
    [[nodiscard]] SkinClass defaultSkin() const override;

private:
    std::shared_ptr<Group> contentGroup_ = make<Group>();
};

/// The plain skin of a container, and the base of the others: the content at full size, over BACKGROUND_COLOR at
/// BACKGROUND_ALPHA if that colour is set.
class ContainerSkin : public SkinBase {
public:
    /// The container's content group, from createChildren() on.
    [[nodiscard]] const std::shared_ptr<Group>& contentGroup() const;

protected:
    /// Appends the content group at full size. An override may put it into one of its parts instead.
    void createChildren() override;
    void drawBackground(Drawing& drawing, double width, double height) override;
};

} // namespace fennick::display
