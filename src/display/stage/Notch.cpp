/*
 * Takes the cut-out to be what the safe area lacks of the stage, and keeps its size and side in
 * one process-wide record. The edge is not stored: each query derives it from that record and from
 * the default value and current orientation of the AspectRatio instance, so it follows every turn.
 */
#include "display/stage/Notch.h"

#include "display/stage/AspectRatio.h"
#include "display/stage/Stage.h"
#include "foundation/SystemCapabilities.h"
#include "foundation/SystemLogging.h"

namespace fennick::display {

namespace {

struct CutOut {
    int size = 0;
    bool exists = false;
    bool alignedOnTheLongSide = false;
};

// Without a result the edge equals none of the four, so all insets are 0.
std::optional<Qt::Edge> edgeNow() {
    const AspectRatio* aspectRatio = AspectRatio::instance();
    if (Notch::size() == 0 || !aspectRatio || !aspectRatio->defaultValue())
        return std::nullopt;

    // Each step of Orientation moves the cut-out to the next edge, clockwise.
    static constexpr std::array EDGES{Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge};
    // A portrait device with its cut-out on the short side has it on the natural top: index 1,
    // TopEdge. At ROTATED_RIGHT, three steps on, (3 + 1) % 4 = 0 gives LeftEdge.
    const bool onNaturalTop = (aspectRatio->defaultValue() == StageAspect::LANDSCAPE) == Notch::alignedOnTheLongSide();
    const auto turns = static_cast<std::size_t>(aspectRatio->stageOrientation());
    return EDGES.at((turns + (onNaturalTop ? 1 : 0)) % EDGES.size());
}

} // namespace

void Notch::determine(const Stage& stage) {
    determine(stage.size(), stage.safeArea().size());
}

void Notch::determine(QSizeF stageSize, QSizeF safeArea) {
    CutOut& cutOut = processWide<CutOut>();
    // Cleared before the early return, so that nothing of a former measurement remains on Windows.
    cutOut = {};
    if (foundation::SystemCapabilities::windowsOS())
        return;

    // A stage of 2000 x 1000 with a safe area of 1900 x 1000 loses 100 in width: the size is 100,
    // on the short side. The 0.0 keeps the size from going negative if the safe area is larger
    // than the stage.
    const QSizeF lost = stageSize - safeArea;
    cutOut.size = static_cast<int>(std::max({lost.width(), lost.height(), 0.0}));
    cutOut.exists = cutOut.size > 0;
    if (cutOut.exists) {
        const bool wide = stageSize.width() > stageSize.height();
        cutOut.alignedOnTheLongSide = wide ? lost.height() > lost.width() : lost.width() > lost.height();
    }
    foundation::SystemLogging::addEntry(QString::number(cutOut.size) + "px", "Size of the notch");
}

bool Notch::exists() {
    return processWide<CutOut>().exists;
}

int Notch::size() {
    return processWide<CutOut>().size;
}

void Notch::setSize(int size) {
    processWide<CutOut>().size = std::max(size, 0);
}

bool Notch::alignedOnTheLongSide() {
    return processWide<CutOut>().alignedOnTheLongSide;
}

void Notch::setAlignedOnTheLongSide(bool aligned) {
    processWide<CutOut>().alignedOnTheLongSide = aligned;
}

bool Notch::onTheTop() {
    return edgeNow() == Qt::TopEdge;
}

bool Notch::onTheBottom() {
    return edgeNow() == Qt::BottomEdge;
}

bool Notch::onTheLeft() {
    return edgeNow() == Qt::LeftEdge;
}

bool Notch::onTheRight() {
    return edgeNow() == Qt::RightEdge;
}

} // namespace fennick::display
