// The whole app with its advertising: on a device without an ad network, and on each of the two connectors.

#include "ads/house/AppIcon.h"
#include "ads/house/HouseAdvert.h"
#include "ads/provider/AdProvider.h"
#include "app-state/AppPlayer.h"
#include "display/controls/RadioButton.h"
#include "foundation/appearance/AppAppearance.h"
#include "game/log/GameLogging.h"
#include "screens/results/GameOverVsNonHuman.h"
#include "screens/settings/Admin.h"
#include "screens/setup/StartGame.h"
#include "screens/stats/Stats.h"
#include "support/FakeAdExtensions.h"
#include "support/HomeFixture.h"
#include "table/bars/GameBarItems.h"
#include "table/play/Game.h"
#include "toolkit/buttons/CloseButton.h"

namespace fennick::app {
namespace {

using ads::AdNetwork;
using display::ViewNavigator;
using Report = platform::AdExtensionEvent;
using enum test::AdOutcome;
using testing::ElementsAre;

// Goes into the names of the parameterized tests, where googletest accepts only letters, digits
// and underscores and needs each name to be unique.
std::string nameOf(std::optional<AdNetwork> connector) {
    if (!connector)
        return "House";
    return connector == AdNetwork::PRIMARY ? "Primary" : "Secondary";
}

class AdvertisingFixture : public test::HomeFixture {
protected:
    /// Without a connector the app stays as it starts on a desktop.
    explicit AdvertisingFixture(std::optional<AdNetwork> connector = {}) {
        start();
        game::GameOptions{.numReserveCards = game::GameOptions::MIN_RESERVE_CARDS}.exportToSettings();
        if (!connector)
            return;
        // The fake has to exist before the provider is initialized, since the connector's calls go
        // to it. The report then completes the initialization.
        network.emplace();
        ads::AdProvider::initialize({.appId = foundation::AppAppearance::appId(), .network = *connector});
        network->report(Report::INITIALIZATION, READY);
    }

    /// Expects one advert that holds the current screen until it is closed, and no second one.
    void sitThroughAdvert(const QString& placement) {
        SCOPED_TRACE(placement.toStdString());
        // Held weakly so that the check does not keep the screen alive: if the app drops it,
        // lock() gives null and the comparison below fails.
        const std::weak_ptr screen = shared(ViewNavigator::current()->activeView());
        if (network)
            network->report(Report::INTERSTITIAL, READY);
        // Even a minute without any input must not end the advert. A house advert must also
        // withstand the back key.
        wait(1min);
        if (!network)
            pressBack();
        ASSERT_EQ(ViewNavigator::current()->activeView(), screen.lock().get());

        if (network) {
            network->report(Report::INTERSTITIAL, CLOSED);
        } else {
            ASSERT_EQ(findAll<ads::HouseAdvert>().size(), 1U);
            tap(find<ads::HouseAdvert>()->closeButton());
        }
        wait(1s);
        EXPECT_FALSE(find<ads::HouseAdvert>());
        if (network) {
            // Takes the calls and leaves an empty list, so the next placement is judged by its own
            // calls. One load and one showing are expected, for a unit of product 2.
            EXPECT_THAT(std::exchange(network->calls, {}).filter("Interstitial"),
                        ElementsAre("cacheInterstitial unit-2-" + placement, "showInterstitial"));
        }
    }

    template <class Screen>
    bool arrivedAt(int stackLength) {
        // The length matters as well as the type: a screen forgotten further down the stack would
        // otherwise go unnoticed.
        return active<Screen>() && ViewNavigator::current()->length() == stackLength;
    }

    // A failed ASSERT leaves only this function, not the test, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void startGame() {
        ASSERT_TRUE(tapText("Start game"));
        sitThroughAdvert("GameOptionsBeforeStart");
        ASSERT_TRUE(arrivedAt<screens::StartGame>(2));
        ASSERT_TRUE(player.startGame() && player.awaitTurn()) << player.problem().toStdString();
    }

    static accounts::UserAccount& account() { return accounts::Authentication::userAccount(); }

    // Empty when the app runs with house adverts; sitThroughAdvert uses this to choose how an
    // advert is shown and closed.
    std::optional<test::FakeAdNetwork> network;
    tools::AppPlayer player{*this};
};

struct PlacementTest : AdvertisingFixture, testing::WithParamInterface<std::optional<AdNetwork>> {
    PlacementTest() : AdvertisingFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(HouseAndNetworks, PlacementTest,
                         testing::Values(std::nullopt, AdNetwork::PRIMARY, AdNetwork::SECONDARY),
                         [](const auto& each) { return nameOf(each.param); });

TEST_P(PlacementTest, AFinishedGameLeadsThroughOneAdvertToItsResult) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_TRUE(player.playToEnd()) << player.problem().toStdString();
    sitThroughAdvert("GameOver");
    EXPECT_TRUE(active<screens::GameOverVsNonHuman>());
    // The finished game must be counted once, despite the advert between the game and its result.
    EXPECT_EQ(account().offlineScore.totalGames(), 1U);
}

TEST_P(PlacementTest, AnAbandonedGameLeadsThroughOneAdvertToTheHomeScreen) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    tap(find<table::BackItem>());
    tapText("Abort game");
    sitThroughAdvert("GameAbort");
    // A length of 1 shows that the game and its setup screen are gone from the stack.
    EXPECT_TRUE(arrivedAt<home::HomeScreen>(1));
}

TEST_P(PlacementTest, AChangedPersonalizationLeadsThroughOneAdvertToTheSettings) {
    tap(findId("settings"));
    tapText("Personalization");
    scrollAndTap(findAll<display::RadioButton>().back());
    tap(findId("back"));
    sitThroughAdvert("Personalization");
    EXPECT_TRUE(arrivedAt<screens::Admin>(2));
}

class RewardedVideoTest : public AdvertisingFixture, public testing::WithParamInterface<AdNetwork> {
protected:
    RewardedVideoTest() : AdvertisingFixture(GetParam()) {
        // Answers each request for a video 200 ms later, so the tests here only have to let time
        // pass for one to be loaded.
        network->during["cacheVideo"] = [this] {
            arrival_.startOnce(200ms, {owner, [this] { network->report(Report::VIDEO, READY); }});
        };
        // Without tokens an undo has to be paid for with a video. The empty stock is exported as
        // well, so that the settings agree with the account.
        while (!tokens().empty())
            tokens().removeItem();
        tokens().exportToSettings();
    }

    static accounts::UndoLastMoveSet& tokens() { return account().undoLastMoveSet; }

    /// Accepts the offer that the button opens.
    void watchVideo(const display::ElementPtr& button, std::initializer_list<test::AdOutcome> reports) {
        network->calls.clear();
        ASSERT_TRUE(tap(button) && tapText("OK"));
        // Earlier calls were cleared, so showVideo on its own means that the video had been loaded
        // before the offer was accepted.
        ASSERT_THAT(network->calls.filter("Video"), ElementsAre("showVideo"));
        for (const test::AdOutcome outcome : reports)
            network->report(Report::VIDEO, outcome);
        wait(10s);
    }

private:
    Timer arrival_;
};

INSTANTIATE_TEST_SUITE_P(Both, RewardedVideoTest, testing::Values(AdNetwork::PRIMARY, AdNetwork::SECONDARY),
                         [](const auto& each) { return nameOf(each.param); });

TEST_P(RewardedVideoTest, AWatchedVideoPaysForOneUndo) {
    // Plays moves until one ends the player's turn, then waits for the next turn. The result is
    // false if that turn does not come.
    const auto playRound = [this] {
        for (bool ended = false; !ended && player.awaitTurn();) {
            const game::Move move = player.nextMove();
            ended = move.endsTurn();
            player.play(move);
        }
        return player.awaitTurn();
    };
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_TRUE(playRound());
    // A reference, so the checks below see the current state after each video and not a copy from
    // before.
    const auto& undone = game::GameLogging::instance().undoneActivity();

    // Closed without a REWARDED report, so nothing may be undone.
    watchVideo(find<table::UndoLastMoveItem>(), {OPENED, STARTED, CLOSED});
    EXPECT_FALSE(undone) << "closed too early";
    // The repeated REWARDED and CLOSED must not pay again. The one token earned is spent on the
    // undo at once, which leaves the stock empty.
    watchVideo(find<table::UndoLastMoveItem>(), {OPENED, STARTED, REWARDED, COMPLETED, CLOSED, REWARDED, CLOSED});
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->move().endsTurn());
    EXPECT_TRUE(tokens().empty());

    ASSERT_TRUE(playRound()) << player.problem().toStdString();
    tap(find<table::UndoLastMoveItem>());
    EXPECT_TRUE(showsText("Watch an ad to undo the last move.")) << "the next undo needs another video";
}

TEST_P(RewardedVideoTest, AWatchedVideoPaysForOneRefill) {
    // The first pass replaces the reward with a second harmless report and must leave the stock at
    // 0, so the second pass starts from the same state and fills it to 3.
    for (const bool watched : {false, true}) {
        tapText("Stats");
        wait(1s);
        watchVideo(find<toolkit::SmallRefillButton>(), {STARTED, watched ? REWARDED : OPENED, CLOSED});
        EXPECT_EQ(showsText("3/3"), watched);
        // Read from the settings, so the refill must already be stored and not just be visible.
        EXPECT_EQ(Settings::get(SettingsKeys::NUM_UNDO_LAST_MOVE), watched ? 3U : 0U);
        pressBack();
    }
    // Leaves 2 of 3. If the late report counted, the stock would be full again at 3.
    tokens().removeItem();
    network->report(Report::VIDEO, REWARDED);
    EXPECT_EQ(tokens().numItems(), 2U) << "the same video pays only once";
}

struct HouseBannerTest : AdvertisingFixture {};

TEST_F(HouseBannerTest, KeepsItsThreeIconsFromHomeToStatisticsAndBack) {
    // Many round trips bring out icons that pile up or get lost when the banner passes from one
    // screen to the other.
    for (int visit = 0; visit < 20; ++visit) {
        ASSERT_TRUE(tapText("Stats") && active<screens::Stats>());
        ASSERT_EQ(findAll<ads::AppIcon>().size(), 3U);
        pressBack();
        wait(1s);
        ASSERT_TRUE(arrivedAt<home::HomeScreen>(1));
        ASSERT_EQ(findAll<ads::AppIcon>().size(), 3U);
    }
    // After all the changes of screen the icon must still react, and one tap must open one page.
    tap(find<ads::AppIcon>());
    EXPECT_EQ(openedUrls.size(), 1);
}

} // namespace
} // namespace fennick::app
