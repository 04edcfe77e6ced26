/*
 * Drives the ad provider and the placement handlers against a fake network that records calls and
 * lets a test report events by hand. Calls named in `failing` throw, `ready` says whether an ad is
 * available, and `during` runs code inside a call. Callbacks append their names to `tasks`, so
 * their order and number can be compared. Tests based on ConnectorTest run once for each
 * connector.
 */
#include "ads/AdsFixture.h"
#include "foundation/SystemLogging.h"
#include "toolkit/buttons/CloseButton.h"
#include "toolkit/placements/BannerAdHandler.h"
#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::ads {
namespace {

using test::AdOutcome;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using AdProviderTest = AdsFixture;

TEST_F(AdProviderTest, LooksUnitsUpByProductPlacementAndTestSwitch) {
    // An id depends on product, placement and test switch. Names are case-sensitive, so "banner"
    // finds nothing, and product 4 has no banner unit. With test ads, GameAbort gives a video id
    // for product 2 but a plain interstitial id for product 1.
    const struct {
        unsigned product;
        bool testAds;
        const char* placement;
        const char* id;
    } cases[] = {
        {2, false, "GameOver", "unit-2-GameOver"},
        {3, false, "UndoLastMove", "unit-3-UndoLastMove"},
        {2, true, "GameAbort", "test-interstitial-video"},
        {1, true, "GameAbort", "test-interstitial"},
        {2, false, "banner", ""},
        {4, false, "Banner", ""},
    };
    for (const auto& each : cases) {
        AdProvider::initialize({.appId = each.product, .testAds = each.testAds});
        EXPECT_EQ(AdProvider::instance().getAdUnitIdOf(each.placement), QString(each.id));
    }
    EXPECT_TRUE(network.parameters.nonPersonalizedAds && network.parameters.childDirected);
}

TEST_F(AdProviderTest, OnlyTheSecondaryConnectorStartsOnAnUnsupportedDeviceAndOnlyOnce) {
    network.supported = false;
    AdProvider::initialize({.appId = 2});
    EXPECT_THAT(AdProvider::instance().adUnits(), IsEmpty());
    EXPECT_THAT(network.calls, IsEmpty());

    // The throwing call is still recorded, so the single "start" shows that the explicit second
    // start does not reach the network again. The units are filled in although the connector ends
    // up unsupported.
    network.failing = {"start"};
    AdProvider::initialize({.appId = 2, .network = AdNetwork::SECONDARY});
    AdProvider::instance().start(2);
    EXPECT_EQ(AdProvider::instance().adUnits().size(), 6u);
    EXPECT_THAT(network.calls, ElementsAre("start"));
    EXPECT_FALSE(AdProvider::instance().supported());
}

TEST_F(AdProviderTest, ARefreshedBannerReportsOnceAndFailuresAreLogged) {
    start();
    foundation::SystemLogging::setEnabled(true);
    const auto banner = AdProvider::instance().newBannerAdInstance("Banner");
    banner->addEventListener(AdNetworkEvent::BANNER_SHOW_SUCCESS, owner, record("shown"));
    banner->addEventListener(AdNetworkEvent::BANNER_CLOSED, owner, record("closed"));

    banner->showRelative();
    // The second identical report stands for a refresh. It must add neither another "shown" nor
    // another banner.ready line to the log.
    network.report(Report::BANNER, READY, QSizeF(320, 50));
    network.report(Report::BANNER, READY, QSizeF(320, 50));
    network.failing = {"showBanner"};
    banner->showAbsolute({0, 0});

    EXPECT_THAT(tasks, ElementsAre("shown", "closed"));
    EXPECT_THAT(foundation::SystemLogging::logEntries(),
                ElementsAre("[12:00:00] banner.ready - 320×50px", "[12:00:00] BannerAd.showAbsolute - 7: broken"));
}

// Starts the connector under test before each body runs. The calls made by the start are already
// cleared by then.
struct ConnectorTest : AdsFixture, ::testing::WithParamInterface<AdNetwork> {
    ConnectorTest() { start(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Both, ConnectorTest, ::testing::Values(AdNetwork::PRIMARY, AdNetwork::SECONDARY));

TEST_P(ConnectorTest, AnInterstitialCompletesExactlyOnceWhateverHappens) {
    // A house advert steps in when loading fails or throws. When the ad is not ready, or showing
    // it throws, the placement completes without one.
    const struct {
        const char* name;
        std::vector<AdOutcome> reports;
        bool houseAdvert = false;
        bool ready = true;
        QSet<QString> failing;
    } cases[] = {
        {"closed", {READY, OPENED, CLOSED}},
        {"left the app", {READY, LEFT_APPLICATION}},
        {"load failed", {FAILED}, true},
        {.name = "not ready", .reports = {READY}, .ready = false},
        {.name = "loading throws", .houseAdvert = true, .failing = {"cacheInterstitial"}},
        {.name = "showing throws", .reports = {READY}, .failing = {"showInterstitial"}},
    };
    pushScreen();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        tasks.clear();
        network.ready = each.ready;
        network.failing = each.failing;

        requestInterstitial();
        for (const AdOutcome outcome : each.reports) {
            // Until the last report is in, only "before" may have run; completing earlier would
            // let the app move on under an open ad.
            EXPECT_THAT(tasks, ElementsAre("before"));
            network.report(Report::INTERSTITIAL, outcome);
        }
        // A house advert's close button works only after five seconds. The tap doubles as a check,
        // since its result must be false in rows without a house advert.
        wait(5s);
        EXPECT_EQ(tap(find<toolkit::CloseButton>()), each.houseAdvert);
        EXPECT_THAT(tasks, ElementsAre("before", "done"));

        // Reports that arrive after completion must not run "done" again, and a late FAILED must
        // not bring up a house advert.
        for (const AdOutcome late : {CLOSED, READY, FAILED})
            network.report(Report::INTERSTITIAL, late);
        wait(1s);
        EXPECT_THAT(tasks, ElementsAre("before", "done"));
        EXPECT_FALSE(find<HouseAdvert>());
    }
}

TEST_P(ConnectorTest, AWholeShowingCanHappenInsideOneCall) {
    // The reports arrive before the cache and show calls have returned, so a handler must be
    // prepared for them before it makes the call.
    network.during["cacheInterstitial"] = [&] { network.report(Report::INTERSTITIAL, READY); };
    network.during["showInterstitial"] = [&] { network.report(Report::INTERSTITIAL, CLOSED); };
    pushScreen();
    requestInterstitial();
    EXPECT_THAT(tasks, ElementsAre("before", "done"));
    EXPECT_TRUE(network.calls.contains("cacheInterstitial unit-2-GameOver"));
}

TEST_P(ConnectorTest, AVideoEndsInOneTaskAndRewardsOnlyWhenWatched) {
    // Reports, expected tasks and throwing calls. The repeated REWARDED and CLOSED in the first
    // row add nothing. CLOSED alone completes without a reward, whereas leaving the app aborts,
    // and the CLOSED after it is ignored. A video that could not be loaded aborts when it is to be
    // shown.
    const struct {
        std::vector<AdOutcome> reports;
        QStringList tasks;
        QSet<QString> failing;
    } cases[] = {
        {{STARTED, REWARDED, COMPLETED, CLOSED, REWARDED, CLOSED}, {"loaded", "rewarded", "completed"}},
        {{CLOSED}, {"loaded", "completed"}},
        {{LEFT_APPLICATION, CLOSED}, {"loaded", "aborted"}},
        {{CLOSED}, {"loaded", "aborted"}, {"showVideo"}},
        {{CLOSED}, {"not loaded", "aborted"}, {"cacheVideo"}},
    };
    auto& video = toolkit::VideoAdHandler::instance();
    video.taskLoadSuccess = record("loaded");
    video.taskLoadFailure = record("not loaded");
    video.taskRewarded = record("rewarded");
    video.taskCompletion = record("completed");
    video.taskAbortion = record("aborted");
    for (const auto& each : cases) {
        tasks.clear();
        network.failing = each.failing;
        video.loadAd();
        network.report(Report::VIDEO, READY);
        video.showOrIgnoreAd();
        for (const AdOutcome outcome : each.reports)
            network.report(Report::VIDEO, outcome);
        EXPECT_EQ(tasks, each.tasks);
        // Nothing may stay cached, or the next row would start with the old video.
        EXPECT_FALSE(video.cachedAd());
    }
}

TEST_F(AdProviderTest, AVideoThatNeverArrivesAbortsItsShowing) {
    start();
    auto& video = toolkit::VideoAdHandler::instance();
    video.taskAbortion = record("aborted");
    network.ready = false;
    video.loadAd();
    // A second request while the first is pending must not reach the network, hence the single
    // cacheVideo below.
    video.loadAd();
    video.showOrIgnoreAd();
    EXPECT_THAT(network.calls, ElementsAre("cacheVideo unit-2-UndoLastMove"));
    EXPECT_THAT(tasks, ElementsAre("aborted"));

    start(AdNetwork::SECONDARY);
    // The handler is fetched again after the restart and given its own task, so the two abortions
    // can be told apart. Here the load fails after the request to show, and that must produce just
    // one abortion.
    auto& slowVideo = toolkit::VideoAdHandler::instance();
    slowVideo.taskAbortion = record("aborted later");
    slowVideo.loadAd();
    slowVideo.showOrIgnoreAd();
    network.report(Report::VIDEO, FAILED);
    EXPECT_THAT(tasks, ElementsAre("aborted", "aborted later"));
}

TEST_P(ConnectorTest, TheBannerIsShownWithItsScreenAndHiddenOnce) {
    pushScreen();
    toolkit::BannerAdHandler::hide();
    // The second hide must not reach the network. The primary connector names the banner to hide,
    // the secondary passes no argument.
    toolkit::BannerAdHandler::hide();
    EXPECT_THAT(network.calls,
                ElementsAre("showBanner unit-2-Banner",
                            GetParam() == AdNetwork::PRIMARY ? "hideBanner bannerunit-2-Banner" : "hideBanner"));
    EXPECT_FALSE(showsText("More\u00A0from Orvane"));
}

} // namespace
} // namespace fennick::ads
