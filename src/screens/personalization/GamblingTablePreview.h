// A miniature of the game table in one of its colours: the bar, two players' areas and the four building piles.
#pragma once

#include "display/elements/Group.h"

namespace fennick::screens {

class GamblingTablePreview : public display::Group {
public:
    explicit GamblingTablePreview(int colorSetId);
};

} // namespace fennick::screens
