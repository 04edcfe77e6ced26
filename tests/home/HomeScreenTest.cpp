/*
 * Tests the home screen as a player uses it: where its buttons lead, the advert before a game,
 * continuing a saved game, leaving the application, and the layout at several window sizes. The
 * fixture starts the application before each test, so a test begins on the finished home screen.
 * Screens are recognised by their type and left with the back key, which brings the home screen up
 * again for the next step.
 */
#include "ads/house/HouseAdvert.h"
#include "ads/house/MoreFromBanner.h"
#include "game/log/GameLogging.h"
#include "game/selfplay/ScreenlessGame.h"
#include "home/HomeScreenBar.h"
#include "home/StartMenu.h"
#include "online/lobby/StartOnlineGame.h"
#include "screens/help/Info.h"
#include "screens/help/Manual.h"
#include "screens/settings/Admin.h"
#include "screens/settings/Languages.h"
#include "screens/setup/StartGame.h"
#include "screens/stats/Stats.h"
#include "screens/stats/standings/Awards.h"
#include "screens/stats/standings/Rankings.h"
#include "support/HomeFixture.h"
#include "table/play/Game.h"
#include "toolkit/buttons/CloseButton.h"

#include <QCoreApplication>
#include <QTimer>

namespace fennick::home {
namespace {

using namespace display;
using namespace screens;

class HomeScreenTest : public test::HomeFixture {
protected:
    void SetUp() override { start(); }

    // Reports whether tapping the button brings up the given screen. The result is read before
    // going back, because afterwards the home screen is active again and the next call can start
    // from there.
    template <class Screen>
    bool leadsTo(const ElementPtr& button) {
        tap(button);
        const bool arrived = active<Screen>();
        pressBack();
        return arrived;
    }

    // The advert gets six seconds before its close button is tapped, and another second passes
    // before the caller looks at the screen behind it.
    void closeAdvert() {
        wait(6s);
        const auto advert = find<ads::HouseAdvert>();
        ASSERT_TRUE(advert);
        tap(advert->closeButton());
        wait(1s);
    }
};

TEST_F(HomeScreenTest, EachButtonLeadsToItsScreen) {
    EXPECT_TRUE(leadsTo<Languages>(findText("EN")));
    EXPECT_TRUE(leadsTo<Admin>(findId("settings")));
    EXPECT_TRUE(leadsTo<Manual>(findId("manual")));
    EXPECT_TRUE(leadsTo<Info>(findId("info")));
    EXPECT_TRUE(leadsTo<Stats>(findText("Stats")));
    EXPECT_TRUE(leadsTo<Rankings>(findText("Ranking")));
    EXPECT_TRUE(leadsTo<Awards>(findText("Awards")));
}

TEST_F(HomeScreenTest, ThePlayButtonsPassThroughOneAdvert) {
    // The position is kept so that the second tap hits the same spot while the home screen is
    // busy. That tap must have no effect: the navigator ends with a length of 2, the home screen
    // and one StartGame.
    const QPointF start = centerOf(button("Start game"));
    tap(start);
    EXPECT_TRUE(home().busy());
    tap(start);
    closeAdvert();
    ASSERT_TRUE(active<StartGame>());
    EXPECT_EQ(*active<StartGame>()->dataAs<bool>(), false);
    EXPECT_EQ(ViewNavigator::current()->length(), 2);

    pressBack();
    tapText("Play online");
    closeAdvert();
    EXPECT_TRUE(active<online::StartOnlineGame>());
}

TEST_F(HomeScreenTest, ASavedGameIsContinuedWithItsOptions) {
    // Another screen is opened first, so that the home screen comes back after the game has been
    // saved and can offer to continue it.
    tap(findId("info"));
    game::ScreenlessGame::deal({.numPlayers = 3}, 777)->playRounds(2);
    game::GameLogging::instance().exportGameOptionsAndActivities();
    // Both copies of the options are reset, so that the three players expected at the end have to
    // come from the saved game and not from what deal left in memory.
    game::GameLogging::instance().gameOptions = game::GameOptions::instance() = {};
    pressBack();

    ASSERT_TRUE(tapText("Continue"));
    closeAdvert();
    // The first "Continue" was on the home screen; this one is on the screen behind the advert.
    ASSERT_TRUE(tapText("Continue"));
    wait(5s);
    EXPECT_TRUE(active<table::Game>());
    EXPECT_EQ(game::GameOptions::instance().numPlayers, 3);
}

TEST_F(HomeScreenTest, TheExitButtonEndsTheApplication) {
    const QObject context;
    // exec() blocks, so the tap is queued to run inside the event loop. If the exit button fails,
    // the second timer ends the loop with 1, and the test fails instead of hanging. Both timers
    // hang on context and are dropped with it, so the long one cannot fire into a later test.
    QTimer::singleShot(0, &context, [this] { tap(findId("exit")); });
    QTimer::singleShot(60s, &context, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(HomeScreenTest, EverythingFitsAtEverySize) {
    const struct {
        QSize size;
        double contentWidth;
    } cases[] = {{{360, 780}, 308}, {{780, 360}, 282}, {{800, 1280}, 328}, {{1280, 800}, 328},
                 {{640, 360}, 262}, {{360, 360}, 262}, {{400, 360}, 262},  {{360, 440}, 308}};
    for (const auto& [size, contentWidth] : cases) {
        SCOPED_TRACE(testing::PrintToString(QSizeF(size)));
        resize(size.width(), size.height());
        EXPECT_EQ(home().startMenu().contentWidth(), contentWidth);

        const QRectF bar = home().homeScreenBar().stageBounds();
        // A square window counts as upright, so at 360 x 360 the bar lies along the top. At 780 x
        // 360 it stands at the right, from x = 725 to 780.
        const bool landscape = size.width() > size.height();
        EXPECT_EQ(bar, landscape ? QRectF(size.width() - 55, 0, 55, size.height()) : QRectF(0, 0, size.width(), 55));

        std::vector<QRectF> boxes;
        for (const auto& each : findAll<toolkit::BitmapButton>())
            boxes.push_back(each->stageBounds());
        if (const auto cover = findId("cover"))
            boxes.push_back(cover->stageBounds());
        // The banner is required from a longer side of 640 upwards. The three smallest windows,
        // 360 x 360, 400 x 360 and 360 x 440, are not checked for it.
        if (std::max(size.width(), size.height()) >= 640) {
            const auto banner = find<ads::MoreFromBanner>();
            ASSERT_TRUE(banner);
            EXPECT_NEAR(banner->stageBounds().bottom(), size.height(), 1);
            EXPECT_FALSE(banner->stageBounds().intersects(button("Stats").stageBounds()));
        }
        for (const QRectF& box : boxes) {
            EXPECT_TRUE(stage().box().contains(box));
            // Each box meets itself, so a count of 1 means that it overlaps no other. Boxes that
            // merely touch do not count as intersecting, and an empty box would fail with 0.
            EXPECT_EQ(std::ranges::count_if(boxes, [&](const QRectF& other) { return other.intersects(box); }), 1);
        }
    }
}

TEST_F(HomeScreenTest, KeepsClearOfACutOut) {
    // The cut-out takes 30 of the 780 pixels at the right, where the bar stands in landscape, so
    // the bar has to end at 750.
    setNotch(Qt::RightEdge, 30);
    resize(780, 360);
    EXPECT_EQ(home().homeScreenBar().stageBounds().right(), 750);
}

} // namespace
} // namespace fennick::home
