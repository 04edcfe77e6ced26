#pragma once

// A miniature of the game table in one of its colours: the bar, two players' areas and the four building piles.

#include "display/elements/Group.h"
#include "foundation/appearance/RGBColor.h"

namespace fennick::screens {

class GamblingTablePreview : public display::Group {
public:
    /// The width is in pixels; without one it is 100 dp.
    explicit GamblingTablePreview(int colorSetId, double width = 0, double heightRatio = 0.75);

private:
    void drawBar(Rgb color, const QRectF& box);
    /// The players' areas, and the building piles between them.
    void drawPlaces(const QRectF& area);
};

} // namespace fennick::screens
