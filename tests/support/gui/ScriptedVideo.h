#pragma once

#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::test {

/// A rewarded video that loads when the test says so, and ends when the test runs its tasks.
struct ScriptedVideo : toolkit::VideoAdHandler {
    /// Puts a new one in the place of the app's handler.
    static std::shared_ptr<ScriptedVideo> install() {
        auto video = make<ScriptedVideo>();
        setInstance(video);
        return video;
    }

    [[nodiscard]] bool ignoreAds() const override { return false; }
    [[nodiscard]] bool cachedAd() const override { return cached; }
    void loadAd() override { ++loads; }
    void showOrIgnoreAd() override { cached = false; }

    void finishLoading(bool success = true) {
        cached = success;
        (success ? taskLoadSuccess : taskLoadFailure)();
    }

    bool cached = false;
    int loads = 0;
};

} // namespace fennick::test
