/*
 * Stores a drawing with its bounds, taken once per change so that paintBounds() need not work them
 * out again, and paints it.
 */
#include "display/elements/DrawingSurface.h"

#include "display/paint/PixelGrid.h"

namespace fennick::display {

void DrawingSurface::setDrawing(Drawing drawing) {
    if (drawing_ == drawing)
        return;
    drawing_ = std::move(drawing);
    drawingBounds_ = drawing_.bounds();
    invalidatePaint();
}

void DrawingSurface::paint(QPainter& painter) {
    snapToPixel(painter);
    drawing_.paint(painter);
}

} // namespace fennick::display
