#pragma once

// A subject of the gallery. A file under scenes/ adds its subjects by defining them:
//
//     const Scene warning("warning", [](Studio& studio) { studio.show<Warning>(); });
//
// The function runs once for each screen size, each time in a fresh sandbox on an empty stage. The stage is
// photographed when it returns, unless it has taken pictures of its own.

#include "driver/StageDriver.h"

#include <QDir>

namespace fennick::gallery {

/// A stage to set up, and a camera.
class Studio : public tools::StageDriver {
public:
    Studio(platform::ManualClock& clock, const tools::Screen& screen, QString screenName, QDir folder);

    /// Writes "<subject>-<screen>.png", and reports the texts in it that are cut short.
    void shoot(const QString& subject);

    /// Adds a white, padded column that fills the stage: a page on which to lay out samples.
    std::shared_ptr<display::Group> addPage();

    [[nodiscard]] int shots() const { return shots_; }
    [[nodiscard]] bool failed() const { return failed_; }

private:
    QString screenName_;
    QDir folder_;
    int shots_ = 0;
    bool failed_ = false;
};

struct Scene {
    Scene(const char* sceneName, std::function<void(Studio&)> setUpFunction);

    static const std::vector<const Scene*>& all();

    const char* name;
    std::function<void(Studio&)> setUp;
};

} // namespace fennick::gallery
