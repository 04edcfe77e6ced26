#include "display/controls/Scroller.h"
#include "screens/results/ResultsFixture.h"
#include "screens/stats/progress/RankSymbol.h"
#include "screens/stats/progress/Title.h"
#include "screens/stats/standings/AwardControl.h"
#include "screens/stats/standings/Awards.h"
#include "screens/stats/standings/RankingTable.h"
#include "screens/stats/standings/Rankings.h"
#include "support/TimeZone.h"
#include "toolkit/tables/Paginator.h"

namespace fennick::screens {
namespace {

using test_server::OFFLINE_APP;
using test_server::ONLINE_APP;
using testing::ElementsAre;
using toolkit::Paginator;

class RankingsTest : public test::ResultsFixture {
protected:
    RankingsTest() {
        auto& tom = signOnAsTom();
        server.data()->seedRanking(OFFLINE_APP, 130, &tom, 45);
        server.data()->seedRanking(ONLINE_APP, 14, &tom, 2);
    }

    void openRankings() {
        open<Rankings>();
        wait(10s);
    }

    void tapPaginator(Paginator::Control control) { scrollAndTap(find<Paginator>()->elementAt(control)); }

    bool inView(const QString& text) {
        const auto label = findText(text);
        return label && active<Rankings>()->scroller().stageBounds().contains(label->stageBounds());
    }

    QString entryLine() const { return texts().filter("Showing").join(u'|'); }
    std::vector<test_server::Form> requests() const { return server.requests(Routes::ROUTE_GET_RANKING); }
};

TEST_F(RankingsTest, OpensOnTheOwnPageAndTurnsWithoutARequest) {
    openRankings();
    EXPECT_EQ(entryLine(), "Showing 41 to 60 of 130 entries");
    EXPECT_EQ(textOf<Paginator>(), "3");
    EXPECT_TRUE(inView("Me"));
    EXPECT_EQ(findAll<Title>().size(), 20U);
    EXPECT_TRUE(showsText("Success rate"));

    rotate();
    EXPECT_TRUE(inView("Me"));
    EXPECT_EQ(find<Title>(), nullptr);
    EXPECT_FALSE(showsText("Success rate"));
    EXPECT_EQ(requests().size(), 1U);

    wheel(stage().box().center(), -100);
    wait(1s);
    EXPECT_FALSE(inView("Me")) << "the player may scroll away";
}

TEST_F(RankingsTest, ThePaginatorFetchesPagesAndShowsThemFromTheTop) {
    openRankings();
    const std::pair<Paginator::Control, const char*> steps[] = {
        {Paginator::NEXT_PAGE, "Showing 61 to 80 of 130 entries"},
        {Paginator::LAST_PAGE, "Showing 121 to 130 of 130 entries"},
        {Paginator::PREV_PAGE, "Showing 101 to 120 of 130 entries"},
        {Paginator::FIRST_PAGE, "Showing 1 to 20 of 130 entries"},
    };
    for (const auto& [control, line] : steps) {
        tapPaginator(control);
        wait(1s);
        EXPECT_EQ(entryLine(), line);
        EXPECT_TRUE(inView("POSN"));
        EXPECT_FALSE(showsText("Me"));
    }
    const auto plates = findAll<RankSymbol>();
    EXPECT_EQ(plates.at(0)->background().solidFill()->color, foundation::BaseColors::GOLD);
    EXPECT_GT(plates.at(9)->background().alpha(), plates.at(10)->background().alpha());
}

TEST_F(RankingsTest, TheMonthShowsTheMonthsFiguresAndOutlastsAChangeOfTab) {
    server.data()->findAccount("tom@example.test")->scores[OFFLINE_APP].fields["monthly_total_score"] = "7777";
    openRankings();
    active<Rankings>()->contentContainer().scrollToTheTop();
    tapText("June 2026");
    wait(1s);
    EXPECT_TRUE(showsText("7,777 pts"));

    tapText("Online game");
    wait(1s);
    EXPECT_EQ(requests().back().number("app"), ONLINE_APP);
    EXPECT_EQ(requests().back().text("ranking_type"), "1");
    EXPECT_EQ(requests().back().text("page"), "0");
}

TEST_F(RankingsTest, AChangeOfTabDuringAPageRequestNeverShowsTheOldRanking) {
    openRankings();
    server.inject(Fault::delay(1s), Routes::ROUTE_GET_RANKING, 1);
    tapPaginator(Paginator::NEXT_PAGE);
    server.inject(Fault::delay(2s), Routes::ROUTE_GET_RANKING, 1);
    tapText("Online game");
    rotate();

    wait(1500ms);
    EXPECT_EQ(find<RankingTable>(), nullptr);
    EXPECT_TRUE(showsText("Please wait..."));
    wait(5s);
    EXPECT_EQ(entryLine(), "Showing 1 to 14 of 14 entries");
}

TEST_F(RankingsTest, ThePageStaysThroughAFailingRequestHoweverTheDeviceIsTurned) {
    openRankings();
    server.inject(Fault::unavailable());
    tapPaginator(Paginator::NEXT_PAGE);
    for (const Milliseconds time : {1s, 10s}) {
        wait(time);
        rotate();
        EXPECT_TRUE(inView("Me"));
        EXPECT_EQ(entryLine(), "Showing 41 to 60 of 130 entries");
    }

    const std::size_t attempts = requests().size();
    tapPaginator(Paginator::NEXT_PAGE);
    tapText("Online game");
    wait(1s);
    EXPECT_EQ(requests().size(), attempts);
}

TEST_F(RankingsTest, ARefusedPageHasNoEntryLineAndCanBeAskedForAgain) {
    openRankings();
    server.inject(Fault::refuse(), {}, 1);
    tapPaginator(Paginator::NEXT_PAGE);
    wait(1s);
    EXPECT_EQ(find<RankingTable>()->numRows(), 0);
    EXPECT_EQ(entryLine(), "");

    tapPaginator(Paginator::NEXT_PAGE);
    wait(1s);
    EXPECT_EQ(entryLine(), "Showing 61 to 80 of 130 entries");
}

TEST_F(RankingsTest, WithoutAServerItStaysEmptyAndLeavingStopsTheAttempts) {
    server.inject(Fault::unavailable());
    openRankings();
    EXPECT_EQ(find<RankingTable>(), nullptr);
    EXPECT_FALSE(showsText("Please wait..."));
    pressBack();

    open<Rankings>();
    const std::size_t attempts = requests().size();
    pressBack();
    wait(10s);
    EXPECT_EQ(requests().size(), attempts);
}

class AwardsTest : public test::ResultsFixture {
protected:
    void openAwards() {
        navigator().popToFirstView();
        open<Awards>();
        wait(10s);
    }

    std::vector<int> cardsPerRow() const {
        std::map<double, int> byTop;
        for (const auto& card : findAll<AwardCard>()) {
            EXPECT_TRUE(card->stageBounds().left() >= 0 && card->stageBounds().right() <= stage().width());
            ++byTop[card->stageBounds().top()];
        }
        std::vector<int> rows;
        for (const auto& [top, count] : byTop)
            rows.push_back(count);
        return rows;
    }

    test_server::Account& tom = signOnAsTom();
};

TEST_F(AwardsTest, SevenAwardsFillRowsOfSixOrThree) {
    tom.awards.assign(7, {OFFLINE_APP, "2025-03-01", 4});
    openAwards();
    EXPECT_THAT(cardsPerRow(), ElementsAre(6, 1));
    rotate();
    EXPECT_THAT(cardsPerRow(), ElementsAre(3, 3, 1));
    EXPECT_EQ(server.requests(Routes::ROUTE_GET_AWARDS).size(), 1U);
}

TEST_F(AwardsTest, EachChangeOfYearOpensAGroupAndTheRunningMonthIsFaint) {
    tom.awards = {{ONLINE_APP, "2026-06-01", 2}, {OFFLINE_APP, "2025-12-01", 12}, {OFFLINE_APP, "2026-01-01", 1}};
    openAwards();
    EXPECT_EQ(textOf<AwardControl>(), "2026|Silver|2|June|15 days left|2025|12. place|12|December|Completed|"
                                      "2026|Gold|1|January|Completed");
    EXPECT_LT(findAll<AwardCard>().at(0)->alpha(), 1);
    EXPECT_EQ(findAll<AwardCard>().at(1)->alpha(), 1);
}

TEST_F(AwardsTest, TheRunningMonthEndsInUtc) {
    const test::ScopedTimeZone aheadOfUtc("NZST-12");
    clock.setCurrentDateTime(QDateTime(QDate(2026, 6, 30), QTime(20, 0), Qt::UTC));
    tom.awards = {{OFFLINE_APP, "2026-06-01", 1}};
    openAwards();
    EXPECT_TRUE(showsText("Less than 1 day"));
}

TEST_F(AwardsTest, WithoutAwardsItSaysWhy) {
    openAwards();
    EXPECT_TRUE(showsText("No award received so far"));

    tom.awards = {{OFFLINE_APP, "2025-03-01", 1}};
    openAwards();
    for (const Fault& fault : {Fault::refuse(), Fault::unavailable()}) {
        server.clearFaults();
        server.inject(fault);
        openAwards();
        rotate();
        EXPECT_TRUE(showsText("Unable to connect to the server!"));
        EXPECT_EQ(find<AwardCard>(), nullptr);
    }
}

} // namespace
} // namespace fennick::screens
