/*
 * Puts a navigator on the test stage and lets tests push sample screens with chosen options. A
 * test that needs advertising calls showAds(), whose banner turns the screen's requests into a
 * flag to check.
 */
#pragma once

// A view stack with a sample screen on it, and a banner handler that records what it is asked.

#include "display/elements/Label.h"
#include "support/gui/StageFixture.h"
#include "toolkit/frame/ContentBlocks.h"
#include "toolkit/frame/Screen.h"
#include "toolkit/placements/BannerAdHandler.h"

namespace fennick::test {

class SampleScreen : public toolkit::Screen {
public:
    explicit SampleScreen(const toolkit::ScreenOptions& options) : Screen(options) {}

protected:
    void createContent() override { content().add<toolkit::VContent>()->add<display::Label>("Content"); }
};

class RecordingBanner : public toolkit::BannerAdHandler {
public:
    // False, so that ads are not skipped in tests.
    [[nodiscard]] bool ignoreAds() const override { return false; }
    void showOrIgnoreAd() override { showing = true; }
    void disposeAd() override { showing = false; }

    bool showing = false;
};

class ScreenFixture : public StageFixture {
protected:
    std::shared_ptr<SampleScreen> push(const toolkit::ScreenOptions& options = {}) {
        // The options are captured by copy, so the factory does not depend on the caller's object.
        navigator->pushView([options] { return make<SampleScreen>(options); });
        // Lets the push finish before the active view is looked up.
        settle();
        return shared(navigator->activeViewAs<SampleScreen>());
    }

    static RecordingBanner& showAds() {
        const auto banner = make<RecordingBanner>();
        toolkit::BannerAdHandler::setInstance(banner);
        // The local pointer ends here, so the reference relies on the installed instance staying
        // in place.
        return *banner;
    }

    std::shared_ptr<display::ViewNavigator> navigator = show<display::ViewNavigator>();
};

} // namespace fennick::test
