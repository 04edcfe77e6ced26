/*
 * Checks the screen from which a game is started or a saved one continued, and the choice of the
 * level of difficulty. A saved game comes from a game played without a screen, and the settings
 * hold other options, so the options in force reveal which of the two was started. Giving up a
 * saved game books it as lost: on the device without an account, otherwise by an upload that the
 * new game waits for. What must last is read back after reloading the settings from the device.
 */
#include "screens/setup/StartGame.h"

#include "accounts/PendingOfflineScore.h"
#include "display/controls/RadioButton.h"
#include "display/controls/Scroller.h"
#include "display/controls/ToggleSwitch.h"
#include "game/computer/LevelOfDifficulty.h"
#include "game/log/GameLogging.h"
#include "game/selfplay/ScreenlessGame.h"
#include "screens/AppSettings.h"
#include "screens/SetupFixture.h"
#include "screens/setup/AdminGameOptions.h"
#include "screens/setup/GameOptionsGroup.h"
#include "screens/setup/LevelOfDifficultyButton.h"
#include "screens/setup/LevelOfDifficultySelection.h"
#include "table/play/Game.h"
#include "toolkit/buttons/ActionButtons.h"

namespace fennick::screens {
namespace {

using namespace display;
using accounts::Authentication;
using accounts::PendingOfflineScore;
using foundation::BaseColors;
using foundation::Settings;
using foundation::SettingsKeys;
using game::GameLogging;
using game::GameOptions;
using game::LevelOfDifficulty;
using test_server::Fault;

constexpr auto GIVE_UP = "Give up this game and start a new one";
constexpr auto UPLOAD = "/userAccounts/updateScore";
// The two sets differ in players and in reserve cards, so neither can be mistaken for the other.
constexpr GameOptions SAVED{.numPlayers = 3, .numReserveCards = 10};
constexpr GameOptions CONFIGURED{.numPlayers = 4, .numReserveCards = 25};
// A game that is given up counts for its own number of players, here 3, and not for the 4 of the
// new game.
constexpr int SAVED_SLOT = accounts::Score::slotOfPlayers(SAVED.numPlayers);

// The settings hold CONFIGURED from the start of each test, whereas a saved game exists only after
// saveGame().
class StartGameTest : public test::SetupFixture {
protected:
    StartGameTest() { CONFIGURED.exportToSettings(); }

    static void saveGame() {
        // The log is exported before the options are instantiated again, so the saved game keeps
        // the options it was dealt with.
        game::ScreenlessGame::deal(SAVED, 777)->playRounds(2);
        GameLogging::instance().exportGameOptionsAndActivities();
        GameOptions::instantiate(false);
    }

    // Opens the screen for a game against the computer, turns the switch from continuing to a new
    // game and starts. Without an account the game begins at once; with one, the screen stays
    // until the upload is settled.
    void giveUp() {
        saveGame();
        open<StartGame>(false);
        reachAndTap(find<ToggleSwitch>());
        play();
    }

    void play() { reachAndTap(find<toolkit::PlayNowButton>()); }
    // The table alone is not enough: the options in force tell whether the saved or the new game
    // is on it.
    bool playing(const GameOptions& options) {
        return active<table::Game>() && GameOptions::instance().equalTo(options);
    }

    // The summary, the label of the play button, the change button and the colour of the switch's
    // text must agree. The options of a saved game are fixed, so changing them is possible only
    // for a new one.
    void expectOffer(bool toContinue) {
        EXPECT_TRUE(find<GameOptionsGroup>()->options().equalTo(toContinue ? SAVED : CONFIGURED));
        EXPECT_TRUE(showsText(toContinue ? "Continue" : "Play now"));
        EXPECT_EQ(find<toolkit::SmallChangeButton>()->enabled(), !toContinue);
        EXPECT_EQ(findText(GIVE_UP)->style(Style::COLOR), toContinue ? BaseColors::BLACK : BaseColors::RED);
    }

    // Reads the games still waiting on the device in the slot of the saved game. Reloading first
    // rules out a count that was never written.
    static unsigned pendingGamesOnDisk() {
        reloadSettings();
        return Settings::get(SettingsKeys::SCORES[SAVED_SLOT].totalGames);
    }

    static unsigned levelOnDisk() {
        reloadSettings();
        return Settings::get(SettingsKeys::LEVEL_OF_DIFFICULTY);
    }

    int selectedLevel() { return find<RadioButton>()->group()->selectedIndex(); }
};

TEST_F(StartGameTest, ANewGameIsPlayedAndSavedByTheOptionsOfTheSettings) {
    open<StartGame>();
    EXPECT_FALSE(showsText(GIVE_UP));
    play();
    EXPECT_TRUE(playing(CONFIGURED));
    EXPECT_TRUE(GameLogging::instance().gameOptions.equalTo(CONFIGURED));
    EXPECT_TRUE(PendingOfflineScore::instance().empty());
}

// The saved game is neither offered nor harmed: the new game is not logged, and the entries of the
// old one are still there afterwards.
TEST_F(StartGameTest, AGameOnOneDeviceKnowsNeitherLevelNorSavedGame) {
    saveGame();
    open<StartGame>(true);
    EXPECT_FALSE(showsText("Level of difficulty"));
    EXPECT_FALSE(showsText(GIVE_UP));
    play();
    EXPECT_TRUE(playing(CONFIGURED));
    EXPECT_FALSE(GameLogging::instance().enabled);
    EXPECT_TRUE(GameLogging::hasLogEntries());
}

TEST_F(StartGameTest, TheSwitchChoosesBetweenTheSavedGameAndANewOne) {
    saveGame();
    open<StartGame>(false);
    expectOffer(true);
    reachAndTap(find<ToggleSwitch>());
    expectOffer(false);
    // The turn must not reset the switch to its first position, which would offer the saved game
    // again.
    rotate();
    expectOffer(false);
    reachAndTap(find<ToggleSwitch>());
    expectOffer(true);

    play();
    EXPECT_TRUE(playing(SAVED));
    // Continuing is no defeat, so nothing may be booked.
    EXPECT_TRUE(PendingOfflineScore::instance().empty());
}

TEST_F(StartGameTest, OnlyTheTopBarOfTheOptionsLeavesTheSwitchOn) {
    saveGame();
    open<StartGame>(false);
    reachAndTap(find<ToggleSwitch>());
    reachAndTap(find<toolkit::SmallChangeButton>());
    ASSERT_TRUE(active<AdminGameOptions>());
    tapBackArrow();
    expectOffer(false);

    // The arrow above kept the choice of a new game. Leaving the options by the back key instead
    // brings the offer to continue again.
    reachAndTap(find<toolkit::SmallChangeButton>());
    pressBack();
    expectOffer(true);
}

// With nobody signed on there is nothing to wait for, so the new game starts without a request.
// The game given up counts as lost, hence the streak of bad luck.
TEST_F(StartGameTest, GivingUpWithoutAnAccountIsBookedOnTheDevice) {
    giveUp();
    EXPECT_TRUE(playing(CONFIGURED));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(pendingGamesOnDisk(), 1);
    EXPECT_EQ(PendingOfflineScore::instance().currentStreakOfBadLuck, 1);
}

TEST_F(StartGameTest, GivingUpEmptiesTheSavedGameAndWaitsForTheUpload) {
    signOnAsGuest();
    giveUp();
    EXPECT_FALSE(GameLogging::hasLogEntries());
    ASSERT_TRUE(active<StartGame>());
    // A second tap while the upload is under way must neither book the game again nor send a
    // second request.
    play();

    awaitReplies();
    EXPECT_TRUE(playing(CONFIGURED));
    EXPECT_EQ(server.requests(UPLOAD).size(), 1);
    // One game in total and none won, in the slot for three players.
    EXPECT_EQ(Authentication::userAccount().offlineScore.gamesAt(SAVED_SLOT), (accounts::Games{.total = 1}));
    EXPECT_EQ(pendingGamesOnDisk(), 0);
}

// The refusal does not hold up the new game. The account goes back to no games, and the defeat
// waits on the device instead.
TEST_F(StartGameTest, ARefusedUploadKeepsTheGivenUpGameOnTheDevice) {
    signOnAsGuest();
    server.inject(Fault::refuse(), UPLOAD);
    giveUp();
    awaitReplies();
    EXPECT_TRUE(playing(CONFIGURED));
    EXPECT_EQ(Authentication::userAccount().offlineScore.totalGames(), 0);
    EXPECT_EQ(pendingGamesOnDisk(), 1);
}

TEST_F(StartGameTest, LeavingDuringTheUploadBooksOnceAndStartsNoGame) {
    signOnAsGuest();
    server.inject(Fault::unavailable(), UPLOAD);
    giveUp();
    // The upload is still being tried when the screen is left. The saved game is gone already, so
    // reopening the screen offers no switch and the defeat cannot be booked twice.
    pressBack();
    open<StartGame>(false);
    EXPECT_FALSE(showsText(GIVE_UP));

    awaitRetries();
    // The upload ends after its screen has gone, so it must not open a table over the new screen.
    EXPECT_TRUE(active<StartGame>());
    EXPECT_EQ(Authentication::userAccount().offlineScore.totalGames(), 0);
    EXPECT_EQ(pendingGamesOnDisk(), 1);
}

TEST_F(StartGameTest, ALevelIsStoredAtOnceAndSurvivesATurn) {
    open<StartGame>(false);
    reachAndTap(findText("Hard"));
    EXPECT_EQ(levelOnDisk(), LevelOfDifficulty::HARD_LEVEL);
    // Tapping the level in force again changes nothing and therefore writes nothing.
    EXPECT_FALSE(writesSettings([&] { reachAndTap(findText("Hard")); }));

    rotate();
    EXPECT_EQ(selectedLevel(), 3);
    // This time the radio button is tapped instead of the label; both ways must store the level.
    reachAndTap(findAll<RadioButton>().at(1));
    EXPECT_EQ(levelOnDisk(), LevelOfDifficulty::MODERATE_LEVEL);
    EXPECT_EQ(LevelOfDifficultyButton::labelInForce(), "Moderate");
}

TEST_F(StartGameTest, OutgrownLevelsAreDisabledButTheOneInForceStaysSelected) {
    // The levels in the pop-up reach up to the 10th, 100th and 200th level, and at 50 points each
    // these end at 500, 5,000 and 10,000 points. So 499 points leave all four enabled, 500 disable
    // the first, and 10,000 leave only the last.
    for (const auto& [points, lowest] : {std::pair{499, 0}, {500, 1}, {5'000, 2}, {10'000, 3}}) {
        Authentication::userAccount().offlineScore.points[0].total = points;
        open<StartGame>(false);
        // Easy was in force before the points came and stays selected, even where its button is
        // disabled.
        EXPECT_EQ(selectedLevel(), 0);
        for (int level = 0; level < 4; ++level) {
            EXPECT_EQ(findAll<RadioButton>().at(level)->enabled(), level >= lowest) << points;
            EXPECT_EQ(findAll<LevelOfDifficultyButton>().at(level)->enabled(), level >= lowest) << points;
        }
    }
}

// The stored number is out of range. The screen must still find a label for it, and choosing a
// proper level must work as usual.
TEST_F(StartGameTest, AStoredLevelBeyondTheHardestDoesNoHarm) {
    Settings::set(SettingsKeys::LEVEL_OF_DIFFICULTY, 9);
    AppSettings::setLevelOfDifficulty();
    open<StartGame>(false);
    EXPECT_FALSE(LevelOfDifficultyButton::labelInForce().isEmpty());
    reachAndTap(findText("Advanced"));
    EXPECT_EQ(levelOnDisk(), LevelOfDifficulty::ADVANCED_LEVEL);
}

TEST_F(StartGameTest, ThePopUpStoresALevelOnlyOnSave) {
    // This variant of the screen has no levels of its own, so the texts looked up below belong to
    // the pop-up.
    const auto screen = open<StartGame>(true);
    std::vector<bool> results;
    const auto openPopUp = [&] {
        screen->openPopup(make<LevelOfDifficultySelection>(), {screen.get(), [&](const PopUpEvent& closed) {
                                                                   // The pop-up reports a bool when it closes: false
                                                                   // after Cancel and true after Save. The cast demands
                                                                   // exactly this type.
                                                                   results.push_back(std::any_cast<bool>(closed.data));
                                                               }});
        wait(1s);
    };
    const auto canSave = [&] { return findText("Save")->ancestor<Button>()->enabled(); };

    openPopUp();
    EXPECT_THAT(texts().filter("up to"),
                testing::ElementsAre("(up to and including the 10th level)", "(up to and including the 100th level)",
                                     "(up to and including the 200th level)"));
    // Saving is possible only while the selection differs from the level in force, so going back
    // from Hard to Easy disables it again.
    EXPECT_FALSE(canSave());
    reachAndTap(findText("Hard"));
    EXPECT_TRUE(canSave());
    reachAndTap(findText("Easy"));
    EXPECT_FALSE(canSave());
    reachAndTap(findText("Hard"));
    EXPECT_FALSE(writesSettings([&] { tapText("Cancel"); }));
    // Cancel must leave the level in memory alone too, not just the file.
    EXPECT_EQ(LevelOfDifficulty::instance().value, LevelOfDifficulty::EASY_LEVEL);

    openPopUp();
    reachAndTap(findText("Advanced"));
    tapText("Save");
    EXPECT_EQ(levelOnDisk(), LevelOfDifficulty::ADVANCED_LEVEL);
    EXPECT_THAT(results, testing::ElementsAre(false, true));
}

TEST_F(StartGameTest, ASmallPhoneShowsThePlayButtonAndAllLevelsWithoutScrolling) {
    const auto inView = [](const Element& element) {
        return element.ancestor<Scroller>()->stageBounds().contains(element.stageBounds());
    };
    // A saved game adds the switch to the screen, which leaves less room for the play button.
    saveGame();
    for (const QSize size : {QSize(360, 640), {640, 360}}) {
        openStage({size});
        const auto screen = open<StartGame>(false);
        EXPECT_TRUE(inView(*find<toolkit::PlayNowButton>())) << size.width();
        screen->openPopup(make<LevelOfDifficultySelection>());
        wait(1s);
        // The last level is the one most likely to be cut off, so it speaks for those before it.
        EXPECT_TRUE(inView(*findAll<LevelOfDifficultyButton>().back())) << size.width();
    }
}

TEST_F(StartGameTest, NothingSticksOutOfAnyWindow) {
    saveGame();
    for (const QSize size : {QSize(360, 360), {480, 360}, {600, 360}, {740, 360}, {360, 640}, {1280, 800}}) {
        openStage({size});
        open<StartGame>(false);
        // Half a pixel is allowed for rounding in the layout.
        for (const auto& element : visibleElements(active<StartGame>()))
            EXPECT_LE(element->stageBounds().right(), size.width() + 0.5) << size.width();
    }
}

} // namespace
} // namespace fennick::screens
