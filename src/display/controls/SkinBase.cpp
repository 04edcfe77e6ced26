/*
 * Lays out a skin's parts and then replaces its background drawing, and tells the host when a
 * state is shown in full.
 */
#include "display/controls/SkinBase.h"

#include "display/controls/SkinnableComponent.h"

namespace fennick::display {

void SkinBase::layoutContents(double width, double height) {
    layOutWithin({width, height});
}

void SkinBase::completeStateChange() {
    if (const auto host = shared(host_))
        host->onSkinStateComplete();
}

void SkinBase::layOut() {
    // A skin that was taken off keeps its last drawing.
    if (!host_)
        return;
    layoutContents(width(), height());
    Drawing background;
    drawBackground(background, width(), height());
    setDrawing(std::move(background));
}

} // namespace fennick::display
