#include "screens/stats/Stats.h"
#include "screens/results/ResultsFixture.h"
#include "screens/stats/StatsRows.h"
#include "screens/stats/StatsTabs.h"
#include "screens/stats/progress/PlayersRating.h"
#include "toolkit/animations/BusyIndicatorGroup.h"
#include "toolkit/buttons/ActionButtons.h"

namespace fennick::screens {
namespace {

class StatsTest : public test::ResultsFixture {};

TEST_F(StatsTest, SignedOffItShowsTheDevicesGamesByNumberOfPlayers) {
    for (const auto& [points, slot] : {std::pair(30, 0), {12, 1}, {5, 1}, {0, 1}})
        pending().addAt(points, slot);
    keepOneToken(); // so that the tabs are disabled and enabled again
    open<Stats>();
    EXPECT_TRUE(showsText("47 pts"));
    EXPECT_EQ(textOf<Streaks>(),
              "Current streak of bad luck:|1|Longest streak of bad luck:|1|Longest streak of luck:|3");

    tapText("3 players");
    EXPECT_EQ(textOf<StatsDetails>(), "Total score:|17 pts|Average score:|5.7 pts|Top score:|12 pts|"
                                      "Success rate:|66.7 %|Games won:|2 out of 3");
    tapText("4 players");
    EXPECT_EQ(textOf<StatsDetails>(),
              "Total score:|0 pts|Average score:|-|Top score:|0 pts|Success rate:|-|Games won:|0 out of 0");

    tapText("Online game");
    EXPECT_EQ(find<StatsGroup>(), nullptr);
}

TEST_F(StatsTest, SignedOnEachTabShowsItsScoreOfTheAccount) {
    pending().addAt(9);
    signOnAsTom();
    account().offlineScore.addAt(120);
    account().onlineScore.addAt(300);
    open<Stats>();
    EXPECT_TRUE(showsText("120 pts"));
    EXPECT_TRUE(showsText("Beginner"));

    tapText("Online game");
    EXPECT_THAT(textOf<StatsGroup>().toStdString(), testing::StartsWith("Total score:|300 pts"));
    EXPECT_EQ(textOf<Streaks>(), "Current streak of luck:|1|Longest streak of luck:|1|Longest streak of bad luck:|0");
    EXPECT_EQ(textOf<PlayersRating>(), "Recruit|Level|7|50 pts|8");
}

TEST_F(StatsTest, BoxesStandSideBySideOnlyInLandscape) {
    open<Stats>();
    const auto tabs = find<NumPlayersTabsControl>();
    const auto rating = find<PlayersRating>();
    EXPECT_LT(tabs->stageBounds().right(), rating->stageBounds().left());
    EXPECT_TRUE(showsText("2 players"));

    rotate();
    EXPECT_LT(tabs->stageBounds().bottom(), rating->stageBounds().top());
    EXPECT_EQ(tabs->width(), rating->width());
    EXPECT_FALSE(showsText("2 players"));
}

TEST_F(StatsTest, WithTokensMissingItWaitsForAVideo) {
    signOnAsTom();
    auto& video = *test::ScriptedVideo::install();
    EXPECT_FALSE(open<Stats>()->busy());
    pressBack();

    keepOneToken();
    for (const bool success : {false, true}) {
        EXPECT_TRUE(open<Stats>()->busy());
        tapText("Online game");
        video.finishLoading(success);
        settle();
        ASSERT_NE(find<toolkit::SmallRefillButton>(), nullptr) << "still on the offline tab";
        EXPECT_EQ(find<toolkit::SmallRefillButton>()->enabled(), success);
        pressBack();
    }
}

TEST_F(StatsTest, AVideoThatComesAfterTheScreenHasGoneTouchesNothing) {
    auto& video = *test::ScriptedVideo::install();
    keepOneToken();
    open<Stats>();
    pressBack();
    toolkit::BusyIndicatorGroup::addTo(*navigator().activeView());
    video.finishLoading(true);
    EXPECT_TRUE(toolkit::BusyIndicatorGroup::addedToStage());
}

} // namespace
} // namespace fennick::screens
