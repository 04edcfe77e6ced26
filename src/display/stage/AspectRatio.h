#pragma once

// The one object that every layout asks whether the stage is in landscape or in portrait. It can also turn the stage
// and lock its orientation.

#include "platform/core/Object.h"

#include <optional>

namespace fennick::display {

class Stage;
enum class Orientation;
struct OrientationEvent;

enum class StageAspect { PORTRAIT, LANDSCAPE, ANY };

class AspectRatio : public Object {
public:
    explicit AspectRatio(Stage& stage, StageAspect lock = StageAspect::ANY);

    /// Null until the first screen has set it.
    static AspectRatio* instance();
    static void setInstance(std::shared_ptr<AspectRatio> instance);

    /// Short forms for the instance's modes. Without an instance both are false.
    static bool landscape();
    static bool portrait();

    /// A square stage is in neither mode.
    [[nodiscard]] bool stageInLandscapeMode() const;
    [[nodiscard]] bool stageInPortraitMode() const;

    [[nodiscard]] Orientation stageOrientation() const;
    [[nodiscard]] bool stageNotRotated() const;
    [[nodiscard]] bool stageRotatedLeft() const;
    [[nodiscard]] bool stageRotatedRight() const;
    [[nodiscard]] bool stageUpsideDown() const;

    /// The lock in force.
    [[nodiscard]] StageAspect currentValue() const { return currentValue_; }
    /// The natural orientation of the device; none if the stage was square at the start.
    [[nodiscard]] std::optional<StageAspect> defaultValue() const { return defaultValue_; }

    void forceAnyOrientation();
    void forceLandscapeOrientation() { force(StageAspect::LANDSCAPE); }
    void forcePortraitOrientation() { force(StageAspect::PORTRAIT); }

    void setPermanentlyToLandscape() { lockTo(StageAspect::LANDSCAPE); }
    void setPermanentlyToPortrait() { lockTo(StageAspect::PORTRAIT); }
    void setToAny() { lockTo(StageAspect::ANY); }

protected:
    void initialize() override;

private:
    void determineDefaultValue(const Stage& stage);
    [[nodiscard]] std::optional<StageAspect> aspectIn(Orientation orientation) const;
    void force(StageAspect aspect);
    void lockTo(StageAspect aspect);
    void refuseTurnAgainstLock(const OrientationEvent& event) const;

    std::weak_ptr<Stage> stage_;
    StageAspect currentValue_;
    std::optional<StageAspect> defaultValue_;
};

} // namespace fennick::display
