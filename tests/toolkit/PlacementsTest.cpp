/*
 * Checks that the app goes on when no interstitial or video ad is shown. Each callback writes its
 * name into one list, so the tests see which ones ran and in which order.
 */
#include "support/gui/ScreenFixture.h"
#include "toolkit/placements/InterstitialAdHandler.h"
#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::toolkit {
namespace {

class PlacementsTest : public test::ScreenFixture {
protected:
    Task<> note(const QString& name) {
        // The name is captured by value, since the task may run after the caller's string is gone.
        return {owner, [this, name] { ran << name; }};
    }

    QStringList ran;
};

TEST_F(PlacementsTest, ASkippedInterstitialStillMovesTheAppOn) {
    const auto screen = push();
    InterstitialAdHandler::request("GameOver", *screen, note("before"), note("completion"));
    EXPECT_EQ(ran, (QStringList{"before", "completion"}));

    const auto next = display::viewFactory<display::View>();
    // An empty first task is allowed. The completion pushes the next view and hands it the 7 as
    // its data.
    InterstitialAdHandler::request("GameOver", *screen, {}, InterstitialAdHandler::pushView(*navigator, next, 7));
    settle();
    EXPECT_EQ(std::any_cast<int>(navigator->activeView()->data()), 7);
}

TEST_F(PlacementsTest, ASkippedVideoFailsToLoadAndGrantsNoReward) {
    auto& video = VideoAdHandler::instance();
    video.taskLoadSuccess = note("success");
    video.taskLoadFailure = note("failure");
    video.taskRewarded = note("reward");
    video.taskCompletion = note("completion");
    video.loadAd();
    video.showOrIgnoreAd();
    video.preload(note("preloaded"));
    // Loading fails, showing goes straight to completion, and the preload task runs even so.
    // Neither success nor reward may appear.
    EXPECT_EQ(ran, (QStringList{"failure", "completion", "preloaded"}));
}

} // namespace
} // namespace fennick::toolkit
