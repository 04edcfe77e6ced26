/*
 * Forwards a container's elements to a content group that the container keeps, and its skin shows
 * that group over an optional background.
 */
#include "display/controls/SkinnableContainer.h"

namespace fennick::display {

SkinnableContainer::SkinnableContainer() {
    contentGroup_->setId("contentGroup");
    forwardElementsTo(contentGroup_);
}

SkinClass SkinnableContainer::defaultSkin() const {
    return skinClass<ContainerSkin>();
}

const std::shared_ptr<Group>& ContainerSkin::contentGroup() const {
    return hostAs<SkinnableContainer>().contentGroup();
}

void ContainerSkin::createChildren() {
    // A former skin may have left constraints on the group, which outlives it.
    contentGroup()->setConstraints({});
    addElement(contentGroup())->setFullSize();
}

void ContainerSkin::drawBackground(Drawing& drawing, double width, double height) {
    // Without a colour the drawing stays empty.
    if (const auto color = style(Style::BACKGROUND_COLOR))
        drawing.addRect({0, 0, width, height}, {.fill = SolidColor{*color, style(Style::BACKGROUND_ALPHA, 1)}});
}

} // namespace fennick::display
