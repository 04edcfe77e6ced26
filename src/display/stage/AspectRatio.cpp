/*
 * Tells the aspect of the stage from its current size, and turns the stage or refuses turns to
 * keep a lock. The constructor works out which aspect the unrotated device has; aspectIn derives
 * from it the aspect of any orientation, and both force and refuseTurnAgainstLock decide by that.
 * The lock takes effect through the stage's CHANGING event, which initialize subscribes to. The
 * stage is held weakly: once it is gone, both modes are false and forcing a turn does nothing.
 */
#include "display/stage/AspectRatio.h"

#include "display/stage/Stage.h"
#include "foundation/StringOperation.h"
#include "foundation/SystemLogging.h"

#include <QWidget>

namespace fennick::display {

namespace {

// Shares ownership, so the instance lives at least until setInstance replaces it.
struct CurrentAspectRatio {
    std::shared_ptr<AspectRatio> instance;
};

// ANY would come out as PORTRAIT, so callers must rule it out first.
StageAspect opposite(StageAspect aspect) {
    return aspect == StageAspect::PORTRAIT ? StageAspect::LANDSCAPE : StageAspect::PORTRAIT;
}

QString nameOf(std::optional<Orientation> orientation) {
    // Indexed by the number of the Orientation, so the names must keep the order of that enum.
    static constexpr std::array NAMES{"default", "rotatedLeft", "upsideDown", "rotatedRight"};
    return orientation ? NAMES.at(static_cast<std::size_t>(*orientation)) : "unknown";
}

void logStateOf(const Stage& stage) {
    const auto resolution = [](QSizeF size) {
        return foundation::StringOperation::formattedResolutionInPixels(size.width(), size.height());
    };
    using foundation::SystemLogging;
    SystemLogging::addEntry(resolution(stage.screenSize()), "Stage size (full screen)");
    SystemLogging::addEntry(resolution(stage.size()), "Stage size (when starting the app)");
    SystemLogging::addEntry(stage.widget().isFullScreen() ? "fullScreen" : "normal", "State display state");
    SystemLogging::addEntry(nameOf(stage.orientation()), "Stage orientation (when starting the app)");
    SystemLogging::addEntry(nameOf(stage.deviceOrientation()), "Device orientation (when starting the app)");
}

} // namespace

// A lock given here only refuses later turns. Unlike lockTo, it does not turn a stage that already
// lies the other way.
AspectRatio::AspectRatio(Stage& stage, StageAspect lock) : stage_(weak(&stage)), currentValue_(lock) {
    determineDefaultValue(stage);
    logStateOf(stage);
}

void AspectRatio::initialize() {
    stage_.lock()->addEventListener(OrientationEvent::CHANGING, this, &AspectRatio::refuseTurnAgainstLock);
}

AspectRatio* AspectRatio::instance() {
    return processWide<CurrentAspectRatio>().instance.get();
}

void AspectRatio::setInstance(std::shared_ptr<AspectRatio> instance) {
    processWide<CurrentAspectRatio>().instance = std::move(instance);
}

bool AspectRatio::landscape() {
    return instance() && instance()->stageInLandscapeMode();
}

bool AspectRatio::portrait() {
    return instance() && instance()->stageInPortraitMode();
}

bool AspectRatio::stageInLandscapeMode() const {
    const auto stage = stage_.lock();
    return stage && stage->width() > stage->height();
}

bool AspectRatio::stageInPortraitMode() const {
    const auto stage = stage_.lock();
    return stage && stage->height() > stage->width();
}

// Without a stage this reads as not rotated, so stageNotRotated() is then true.
Orientation AspectRatio::stageOrientation() const {
    const auto stage = stage_.lock();
    return stage ? stage->orientation() : Orientation::NOT_ROTATED;
}

bool AspectRatio::stageNotRotated() const {
    return stageOrientation() == Orientation::NOT_ROTATED;
}

bool AspectRatio::stageRotatedLeft() const {
    return stageOrientation() == Orientation::ROTATED_LEFT;
}

bool AspectRatio::stageRotatedRight() const {
    return stageOrientation() == Orientation::ROTATED_RIGHT;
}

bool AspectRatio::stageUpsideDown() const {
    return stageOrientation() == Orientation::UPSIDE_DOWN;
}

// Without a device orientation the screen decides, and a square one counts as landscape. Otherwise
// the stage's size is turned back to the unrotated device: 1920 x 1080 shown at a quarter turn
// means a device that is naturally PORTRAIT. A square stage leaves the value empty.
void AspectRatio::determineDefaultValue(const Stage& stage) {
    if (!stage.deviceOrientation()) {
        const QSize screen = stage.screenSize();
        defaultValue_ = screen.width() < screen.height() ? StageAspect::PORTRAIT : StageAspect::LANDSCAPE;
    } else if (stage.width() != stage.height()) {
        const auto shown = stage.width() > stage.height() ? StageAspect::LANDSCAPE : StageAspect::PORTRAIT;
        defaultValue_ = isQuarterTurn(stage.orientation()) ? opposite(shown) : shown;
    }
}

// On a naturally landscape device ROTATED_RIGHT gives PORTRAIT and UPSIDE_DOWN gives LANDSCAPE. An
// unknown default stays empty and equals no aspect, so nothing is then forced or refused.
std::optional<StageAspect> AspectRatio::aspectIn(Orientation orientation) const {
    return defaultValue_ && isQuarterTurn(orientation) ? opposite(*defaultValue_) : defaultValue_;
}

// The stage turns against the device to stay upright, hence left for right. An unknown device
// orientation matches neither case and ends in NOT_ROTATED, as does upside down.
void AspectRatio::forceAnyOrientation() {
    const auto stage = stage_.lock();
    if (!stage)
        return;
    if (stage->deviceOrientation() == Orientation::ROTATED_LEFT)
        stage->setOrientation(Orientation::ROTATED_RIGHT);
    else if (stage->deviceOrientation() == Orientation::ROTATED_RIGHT)
        stage->setOrientation(Orientation::ROTATED_LEFT);
    else
        stage->setOrientation(Orientation::NOT_ROTATED);
}

// Acts only if the stage shows the other aspect now, so a portrait stage at ROTATED_LEFT is not
// flipped to ROTATED_RIGHT. On a naturally landscape device, forcing PORTRAIT from NOT_ROTATED
// gives ROTATED_RIGHT, and forcing LANDSCAPE from a quarter turn gives NOT_ROTATED.
void AspectRatio::force(StageAspect aspect) {
    const auto stage = stage_.lock();
    if (stage && aspectIn(stage->orientation()) == opposite(aspect))
        stage->setOrientation(defaultValue_ == aspect ? Orientation::NOT_ROTATED : Orientation::ROTATED_RIGHT);
}

void AspectRatio::lockTo(StageAspect aspect) {
    // The new lock comes first: the former one would refuse the turn.
    currentValue_ = aspect;
    if (aspect == StageAspect::ANY)
        forceAnyOrientation();
    else
        force(aspect);
}

// Preventing the event makes the stage keep its former orientation. Turns within the locked
// aspect, such as from NOT_ROTATED to UPSIDE_DOWN, still pass.
void AspectRatio::refuseTurnAgainstLock(const OrientationEvent& event) const {
    if (currentValue_ != StageAspect::ANY && aspectIn(event.coming) == opposite(currentValue_))
        event.preventDefault();
}

} // namespace fennick::display
