#pragma once

// A group with a drawing under its elements. The drawing adds nothing to the natural size, and may reach beyond the
// box. To draw to size, override layOut() and set the drawing there.

#include "display/elements/Group.h"
#include "display/paint/Drawing.h"

namespace fennick::display {

class DrawingSurface : public Group {
public:
    [[nodiscard]] const Drawing& drawing() const { return drawing_; }
    /// An equal drawing repaints nothing, and its shadows are not blurred again.
    void setDrawing(Drawing drawing);

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QRectF paintBounds() const override { return drawingBounds_; }
    [[nodiscard]] bool paintsOverItself() const override { return drawing_.items().size() > 1; }

private:
    Drawing drawing_;
    QRectF drawingBounds_;
};

} // namespace fennick::display
