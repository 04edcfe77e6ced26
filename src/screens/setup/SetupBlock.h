// A framed box on a start screen. It is a column as wide as its parent; elements and layout are set as on any group.
#pragma once

#include "display/elements/Group.h"

namespace fennick::screens {

class SetupBlock : public display::Group {
public:
    /// A heading that takes the width that is left.
    [[nodiscard]] static display::ElementPtr newCaption(const QString& text);

    SetupBlock();
};

} // namespace fennick::screens
