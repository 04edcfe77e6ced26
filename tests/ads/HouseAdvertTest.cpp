/*
 * Checks the app's own adverts and banners, which are used when the ad network is not supported.
 * The fixture starts the advertising in that state and pushes a screen with a banner. From there
 * the tests request an interstitial, or open an advert or banner directly, and move the clock to
 * check closing, fading and layout. Some replace the list of adverts first, so that the advert
 * that comes up is known.
 */
#include "ads/AdsFixture.h"
#include "ads/Advertising.h"
#include "ads/handlers/InterstitialAdNetworkHandler.h"
#include "ads/house/AppIcon.h"
#include "ads/house/FreeAndPremiumEdition.h"
#include "ads/house/MoreFromBanner.h"
#include "display/elements/Shapes.h"
#include "toolkit/buttons/CloseButton.h"

namespace fennick::ads {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct HouseAdvertTest : AdsFixture {
    HouseAdvertTest() {
        // Must be set before the advertising starts, because the start reports success or failure
        // from it.
        network.supported = false;
        startFennickAdvertising();
        pushScreen();
    }
};

TEST_F(HouseAdvertTest, ClosesOnlyByItsButtonAfterFiveSeconds) {
    // With a second screen on the stack, a back press that slips past the advert shows up as a
    // length of 1 instead of 2.
    pushScreen();
    requestInterstitial();
    const auto advert = find<HouseAdvert>();
    ASSERT_TRUE(advert);
    EXPECT_TRUE(showsText("5"));

    // One millisecond short of five seconds, neither the button nor the back key may close the
    // advert. After the last millisecond a tap elsewhere and the back key must still do nothing.
    wait(4999ms);
    tap(advert->closeButton());
    pressBack();
    wait(1ms);
    tap(QPointF(1, 1));
    pressBack();
    EXPECT_EQ(navigator->length(), 2);
    EXPECT_THAT(tasks, ElementsAre("before"));

    tap(advert->closeButton());
    EXPECT_THAT(tasks, ElementsAre("before", "done"));
    wait(1s);
    pressBack();
    EXPECT_EQ(navigator->length(), 1);
}

TEST_F(HouseAdvertTest, EitherAdvertOfTheListCanComeUp) {
    using Handler = InterstitialAdNetworkHandler;
    // Two adverts split the range from 0 to 1 in equal halves: 0.49 falls in the first, 0.5
    // already in the second.
    randomSource.queued = {0.49, 0.5};
    EXPECT_EQ(Handler::getRandomInternalAd(), &houseAdvertClass<FennickPE>);
    EXPECT_EQ(Handler::getRandomInternalAd(), &houseAdvertClass<Corvell>);

    Handler::setInternalAds({houseAdvertClass<Corvell>});
    EXPECT_EQ(Handler::getPreferredInternalAd(), &houseAdvertClass<Corvell>);
    EXPECT_TRUE(Handler::hasInternalAd(houseAdvertClass<Corvell>));
    EXPECT_FALSE(Handler::hasInternalAd(houseAdvertClass<FennickPE>));
}

TEST_F(HouseAdvertTest, WithoutAnyHouseAdvertThePlacementCompletes) {
    // With nothing to show, the request must still run both tasks, or the app would wait for an
    // advert that never closes.
    InterstitialAdNetworkHandler::setInternalAds({});
    requestInterstitial();
    EXPECT_THAT(tasks, ElementsAre("before", "done"));
}

TEST_F(HouseAdvertTest, RowsFadeInOneAfterAnother) {
    const auto advert = make<FennickPE>();
    advert->closableAfter = 0ms;
    advert->fadingInDuration = 1000ms;
    advert->open(*navigator->activeView(), true);
    settle();
    EXPECT_TRUE(advert->closeButton().enabled());

    // Each row starts when the one before it is done. With 1000 ms per row, after 1500 ms the
    // first is opaque, the second is half visible and the icon has not begun.
    wait(1500ms);
    const auto rowAlpha = [&](const QString& text) { return findText(text)->parent()->alpha(); };
    EXPECT_EQ(rowAlpha("Remove all ads"), 1);
    EXPECT_NEAR(rowAlpha("Access to additional playing card decks and card backs"), 0.5, 0.01);
    EXPECT_EQ(find<AppIcon>(advert.get())->alpha(), 0);
}

TEST_F(HouseAdvertTest, TheSiblingAdvertFollowsOrientationAndCutOut) {
    setNotch(Qt::LeftEdge, 30);
    InterstitialAdNetworkHandler::setInternalAds({houseAdvertClass<Corvell>});
    requestInterstitial();
    const auto advert = find<Corvell>();
    ASSERT_TRUE(advert);
    const auto presentation = [&] { return findText("More\u00A0from Orvane", advert.get())->parent()->stageBounds(); };
    const auto features = [&] { return findText("FEATURES OF THE APP")->parent()->stageBounds(); };
    // The cut-out takes 30 of the 800 units of width, so the advert starts at 30 and is 770 wide.
    // Its two parts stand side by side, 48 apart.
    EXPECT_EQ(advert->stageBounds(), QRectF(30, 0, 770, 480));
    EXPECT_EQ(features().left() - presentation().right(), 48);

    rotate();
    // After the turn the cut-out costs height instead, 800 - 30 = 770, and the parts are stacked
    // with a gap of 32.
    EXPECT_EQ(advert->size(), QSizeF(480, 770));
    EXPECT_EQ(features().top() - presentation().bottom(), 32);

    setNotch(Qt::TopEdge, 0);
    for (const QSize phone : {QSize(360, 640), QSize(640, 360)}) {
        resize(phone.width(), phone.height());
        EXPECT_TRUE(
            advert->stageBounds().contains(findText("Additional options for discarding the joker")->stageBounds()));
    }
}

TEST_F(HouseAdvertTest, NoCaptionKeepsTheTapFromTheCloseButtonInASmallWindow) {
    InterstitialAdNetworkHandler::setInternalAds({houseAdvertClass<Corvell>});
    resize(400, 360);
    requestInterstitial();
    wait(5s);
    // The tap goes to the button's place on the stage, so a caption lying over it would swallow
    // the tap and "done" would be missing.
    tap(find<Corvell>()->closeButton());
    EXPECT_THAT(tasks, ElementsAre("before", "done"));
}

TEST_F(HouseAdvertTest, TheNewestBannerHasTheIconsAndATapOpensTheStore) {
    for (int visit = 0; visit < 3; ++visit) {
        pushScreen();
        pressBack();
    }
    // Exactly three icons means that the screens that have come and gone left none behind.
    const auto icons = findAll<AppIcon>();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->size(), QSizeF(40, 40));

    // A press that starts on one icon and ends on another is a drag and must not open the store.
    drag(centerOf(*icons[0]), centerOf(*icons[1]));
    EXPECT_THAT(openedUrls, IsEmpty());
    tap(icons[1]);
    EXPECT_THAT(openedUrls, ElementsAre("https://store.example.com/apps/corvell"));
}

TEST_F(HouseAdvertTest, TheHomeBannerHasSideLinesOnlyWhereItEndsInsideTheScreen) {
    setNotch(Qt::LeftEdge, 30);
    const auto banner = show<MoreFromBanner>();
    banner->resize();
    settle();
    // The background keeps 1 unit free at the left for the side line. In portrait the banner fills
    // the whole width of 480, so it starts at 0 and has square corners; only the line above it
    // remains.
    EXPECT_EQ(banner->background().stageBounds(), QRectF(1, 1, 278, 50));

    rotate();
    banner->resize();
    settle();
    EXPECT_EQ(banner->background().stageBounds(), QRectF(0, 1, 480, 50));
    EXPECT_EQ(banner->background().radii(), display::CornerRadii{});
}

} // namespace
} // namespace fennick::ads
