/*
 * Sets the app's notch size and alignment to imitate a camera hole, and draws it as a black circle
 * in a strip along the notch's edge. The static methods change process-wide state; an instance
 * reads that state when it is initialized and again in resize().
 */
#include "toolkit/badges/NotchEmulator.h"

#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"
#include "foundation/SystemCapabilities.h"
#include "foundation/SystemLogging.h"
#include "toolkit/shapes/RoundShapes.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double PADDING = 4; // dp

struct Emulation {
    bool running = false;
};

int defaultSize() {
    struct Row {
        double upToScaleFactor;
        int size;
    };
    constexpr Row SIZES[] = {{1, 25}, {2, 50}, {2.5, 75}, {3, 100}, {3.5, 125}};
    constexpr int LARGEST_SIZE = 150;

    // The first row that reaches the scale factor wins, so the rows must ascend. A factor of 2.2
    // gives 75, and 4 passes every row and gives 150.
    for (const Row& row : SIZES) {
        if (foundation::DPIGrading::scaleFactor() <= row.upToScaleFactor)
            return row.size;
    }
    return LARGEST_SIZE;
}

} // namespace

void NotchEmulator::start(int size) {
    const AspectRatio* aspectRatio = AspectRatio::instance();
    // Without an AspectRatio instance the notch is not aligned on the long side.
    Notch::setAlignedOnTheLongSide(aspectRatio && aspectRatio->defaultValue() == StageAspect::LANDSCAPE);
    Notch::setSize(size);
    processWide<Emulation>().running = true;
}

void NotchEmulator::stop() {
    Notch::setAlignedOnTheLongSide(false);
    Notch::setSize(0);
    processWide<Emulation>().running = false;
}

void NotchEmulator::startByDefaultIfPossible() {
    if (Notch::exists() || !foundation::SystemCapabilities::windowsOS())
        return;
    start(defaultSize());
    foundation::SystemLogging::addEntry(u"%1px"_qs.arg(defaultSize()), "Notch emulator started by default");
}

bool NotchEmulator::running() {
    return processWide<Emulation>().running;
}

void NotchEmulator::initialize() {
    Group::initialize();
    // The strip spans a whole edge, so it must not take the touches meant for what lies beneath
    // it.
    setHitArea(HitArea::NONE);
    // A size of 50 with dp(4) equal to 4 gives a radius of 21. A notch smaller than its padding
    // gives 0, not a negative radius.
    const double radius = std::max(0.0, Notch::size() / 2.0 - dp(PADDING));
    punchhole_ = add<Circle>(radius, foundation::BaseColors::BLACK);
    punchhole_->draw(radius, radius);
    punchhole_->setConstraints(Constraints::centered());
    resize();
}

// The strip is as thick as the notch and spans the edge it lies on. If the notch is on none of the
// four edges, size and constraints stay as they were.
void NotchEmulator::resize() {
    if (Notch::onTheTop() || Notch::onTheBottom()) {
        setFullWidth();
        setHeight(Notch::size());
        setConstraints(Notch::onTheTop() ? Constraints{.left = 0, .top = 0} : Constraints{.left = 0, .bottom = 0});
    } else if (Notch::onTheLeft() || Notch::onTheRight()) {
        setWidth(Notch::size());
        setFullHeight();
        setConstraints(Notch::onTheLeft() ? Constraints{.left = 0, .top = 0} : Constraints{.top = 0, .right = 0});
    }
}

} // namespace fennick::toolkit
