#include "screens/results/ResultsFixture.h"
#include "screens/stats/progress/LevelColor.h"
#include "screens/stats/progress/PlayersRating.h"

namespace fennick::screens {
namespace {

using foundation::BaseColors;

class ProgressTest : public test::ResultsFixture {};

TEST_F(ProgressTest, LevelColorsBlendThroughACycleOf25) {
    const std::pair<std::uint32_t, Rgb> cases[] = {
        {0, BaseColors::lightColor()}, {1, BaseColors::BLUE},  {2, 0x0A8EF4},
        {6, BaseColors::TURQUOISE},    {21, BaseColors::RED},  {24, 0x5B4EA0},
        {25, BaseColors::BLUE},        {26, BaseColors::BLUE}, {1016, BaseColors::YELLOW},
    };
    for (const auto& [level, color] : cases)
        EXPECT_EQ(LevelColor::rgbColorAt(level), color) << "level " << level;
}

TEST_F(ProgressTest, TitlesChangeAtTheEdgesOfTheirBands) {
    const struct {
        std::uint32_t level;
        const char* name;
        std::uint32_t badge;
        Rgb color;
    } cases[] = {
        {0, "Beginner", 1, BaseColors::lightColor()},
        {5, "Beginner", 1, BaseColors::BLUE},
        {6, "Recruit", 1, BaseColors::TURQUOISE},
        {25, "Graduate", 1, BaseColors::RED},
        {26, "Aficionado", 2, BaseColors::BLUE},
        {100, "Legend", 4, BaseColors::RED},
        {101, "Grandmaster 1", 5, BaseColors::BLUE},
        {160, "Grandmaster 12", 5, BaseColors::LIGHT_GREEN},
        {180, "Grandmaster 16", 5, BaseColors::YELLOW},
        {181, "Grandmaster 17", 5, BaseColors::RED},
        {201, "Bronce Grandmaster 1", 5, BaseColors::BRONZE},
        {400, "Bronce Grandmaster 40", 5, BaseColors::BRONZE},
        {401, "Silver Grandmaster 1", 5, BaseColors::SILVER},
        {1000, "Platinum Grandmaster 40", 5, BaseColors::PLATINUM},
        {1500, "Diamond Grandmaster 100", 5, BaseColors::DIAMOND},
    };
    for (const auto& [level, name, badge, color] : cases) {
        EXPECT_EQ(Title::determineExpression(level), name);
        EXPECT_EQ(Title::determineBadge(level), badge) << name;
        EXPECT_EQ(LevelColor::rgbColorForTitle(level), color) << name;
    }
}

TEST_F(ProgressTest, TheRingFillsClockwiseFromTheTop) {
    const auto ring = show<LevelRing>(accounts::Level(75));
    EXPECT_EQ(textOf<LevelRing>(), "Level|2|25 pts|3");

    const QPointF center = centerOf(*ring->image());
    const auto redAt = [&](double x) { return pixel(center + QPointF(x, 0)) >> 16; };
    EXPECT_EQ(redAt(40), 0xFFU) << "the yellow sector";
    EXPECT_LT(redAt(-40), 0x20U) << "the blue of the level";
}

TEST_F(ProgressTest, TheCountdownRunsFromTheOldGapToTheNewOne) {
    const struct {
        std::uint32_t before;
        std::uint32_t after;
        Milliseconds fades;
        const char* first;
        int steps;
        const char* last;
    } cases[] = {
        {110, 130, 5s, "40 pts", 20, "20 pts"},
        {140, 160, 5s, "10 pts", 10 + 10, "40 pts"},
        {145, 150, 5s, "5 pts", 5 + 1, "50 pts"},
        {120, 170, 5s, "31 pts", 1, "30 pts"},
        {0, 49, 5s, "2 pts", 1, "1 pt"},
        {10, 95, 5s, "40 pts", 35, "5 pts"},
        {240, 260, 6s, "10 pts", 10 + 10, "40 pts"}, // a new title takes longer
    };
    for (const auto& [before, after, fades, first, steps, last] : cases) {
        SCOPED_TRACE(before);
        const auto rating = show<OfflinePlayersRating>();
        rating->initializeContent(before, after);
        rating->hideContent();
        rating->animate();
        const LevelRing& ring = *rating->recentLevel();

        wait(fades - 100ms);
        EXPECT_EQ(ring.pointsGap().alpha(), 0);
        ASSERT_TRUE(waitUntil([&] { return ring.pointsGap().alpha() == 1; }, 200ms));
        EXPECT_EQ(ring.labelOfPointsGap()->text(), first);
        EXPECT_EQ(rating->previousLevel()->image()->alpha(), 0);

        wait(steps * PlayersRating::DEFAULT_DELAY - 1ms);
        EXPECT_FALSE(showsText("3/3"));
        wait(1ms);
        EXPECT_TRUE(showsText("3/3"));
        wait(1s);
        EXPECT_EQ(ring.labelOfPointsGap()->text(), last);
        rating->removeFromParent();
    }
}

TEST_F(ProgressTest, ThePanelCanBeHiddenAndTurnedBeforeItHasContent) {
    const auto rating = show<OfflinePlayersRating>();
    rating->hideContent();
    rotate();

    rating->initializeContent(49, 49);
    rating->animate();
    EXPECT_EQ(rating->recentLevel(), nullptr);
    EXPECT_TRUE(showsText("Beginner"));
    EXPECT_TRUE(showsText("1 pt"));
    EXPECT_TRUE(showsText("3/3"));
}

} // namespace
} // namespace fennick::screens
