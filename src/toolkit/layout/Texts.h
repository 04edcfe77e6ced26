#pragma once

// Labels that take the width which their group leaves them. Without a colour they inherit one.

#include "display/elements/Group.h"
#include "display/elements/Label.h"

namespace fennick::toolkit {

/// Appends a text that wraps.
std::shared_ptr<display::Label> addText(display::Group& group, const QString& text, const QString& styleName,
                                        std::optional<Rgb> color = {});

/// Appends a single line, which ends in an ellipsis if it is too long.
std::shared_ptr<display::Label> addTextLine(display::Group& group, const QString& text, const QString& styleName,
                                            std::optional<Rgb> color = {});

} // namespace fennick::toolkit
