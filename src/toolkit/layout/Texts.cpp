/*
 * Appends labels of full width to a group; the single line is the wrapping text with its lines
 * limited to 1, so a change to addText() affects both.
 */
#include "toolkit/layout/Texts.h"

namespace fennick::toolkit {

using namespace display;

std::shared_ptr<Label> addText(Group& group, const QString& text, const QString& styleName, std::optional<Rgb> color) {
    auto label = group.add<Label>(text, styleName, color);
    label->setFullWidth();
    return label;
}

std::shared_ptr<Label> addTextLine(Group& group, const QString& text, const QString& styleName,
                                   std::optional<Rgb> color) {
    auto label = addText(group, text, styleName, color);
    label->setMaxDisplayedLines(1);
    return label;
}

} // namespace fennick::toolkit
