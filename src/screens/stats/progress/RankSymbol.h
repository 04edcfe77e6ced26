#pragma once

// A plate with a place in a ranking: gold, silver and bronze for the first three. It fills its parent.

#include "display/elements/Group.h"
#include "display/elements/Shapes.h"

namespace fennick::screens {

class RankSymbol : public display::Group {
public:
    RankSymbol(std::uint32_t rank, const display::CornerRadii& radii);

    [[nodiscard]] display::Rect& background() const { return *background_; }

private:
    std::shared_ptr<display::Rect> background_;
};

} // namespace fennick::screens
