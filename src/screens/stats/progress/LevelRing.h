#pragma once

// The level of a points total as a ring that fills towards the next level, and below it the points still missing.

#include "accounts/Level.h"
#include "display/elements/Group.h"
#include "display/elements/Label.h"

namespace fennick::screens {

class LevelRing : public display::VGroup {
public:
    /// A disc of 28 dp with the level's number.
    static std::shared_ptr<Group> createSmallLevel(std::uint32_t level);
    /// A disc of 32 dp with the number inside a thin ring of progress.
    static std::shared_ptr<Group> createSmallLevelWithSector(accounts::Level level);

    explicit LevelRing(accounts::Level level);

    [[nodiscard]] accounts::Level level() const { return level_; }
    /// The ring itself.
    [[nodiscard]] const std::shared_ptr<Group>& image() const { return image_; }
    /// The row below the ring, and its text.
    [[nodiscard]] Group& pointsGap() const { return *pointsGap_; }
    [[nodiscard]] const std::shared_ptr<display::Label>& labelOfPointsGap() const { return labelOfPointsGap_; }

private:
    void createImage();
    void createPointsGap();

    accounts::Level level_;
    std::shared_ptr<Group> image_;
    std::shared_ptr<Group> pointsGap_;
    std::shared_ptr<display::Label> labelOfPointsGap_;
};

/// What follows this number of points: " pt" or " pts", with the blank.
QString pointsSuffix(std::uint32_t points);

} // namespace fennick::screens
