/*
 * Follows the application from launch to a home screen at rest: progress, sign-on, level of
 * difficulty, and the offer to upload points left over from an earlier run. Stored settings,
 * server records and faults are prepared first, because the start acts on them. The second fixture
 * puts such a pending win on the device, and its tests compare two figures that must not drift
 * apart: the points of the account and the points still pending.
 */
#include "accounts/PendingOfflineScore.h"
#include "game/computer/LevelOfDifficulty.h"
#include "home/UpdateScoreOfUserAccount.h"
#include "support/HomeFixture.h"
#include "table/media/CardSoundSet.h"
#include "table/media/CardSupplier.h"

namespace fennick::home {
namespace {

using game::LevelOfDifficulty;
using test_server::OFFLINE_APP;
using testing::IsEmpty;
using testing::SizeIs;

using StartUpTest = test::HomeFixture;

TEST_F(StartUpTest, AFirstStartShowsItsProgressAndEndsSignedOnAsGuestAndAtRest) {
    // Launched directly, and not with start() as in most tests here, so that the progress can be
    // caught before the home screen has replaced it.
    tools::launchApp(*this);
    ASSERT_TRUE(waitUntil([&] { return showsText("Initialize... 80%"); }));
    EXPECT_FALSE(findId("exit"));
    EXPECT_FALSE(showsText("Start game"));

    wait(2s);
    EXPECT_TRUE(showsText("Signed on as guest"));
    EXPECT_TRUE(button("Ranking").enabled());
    EXPECT_TRUE(button("Awards").enabled());
    EXPECT_FALSE(find<UpdateScoreOfUserAccount>());
    EXPECT_TRUE(table::CardSupplier::instance().frontDesign.imageOf(0));
    // Playing one sound and reading one card image shows that both sets have been loaded by the
    // time the home screen rests.
    table::CardSoundSet::playSoundDependingOnSettings(table::CardSoundSet::INDEX_DRAWING);
    EXPECT_THAT(sounds.played, SizeIs(1));
    EXPECT_FALSE(clock.nextDue()) << "a timer runs on the idle screen";
}

TEST_F(StartUpTest, WithoutAServerOnlyTheStandingsAreClosed) {
    Settings::set(SettingsKeys::GAME_SERVER_URL, "");
    tools::launchApp(*this);
    wait(200ms);

    EXPECT_TRUE(showsText("Sign on failed"));
    // A failed sign-on closes the standings and "Sign on", while "Play online" stays open along
    // with what works on the device.
    for (const char* text : {"Start game", "Play online", "Stats"})
        EXPECT_TRUE(button(text).enabled()) << text;
    for (const char* text : {"Ranking", "Awards", "Sign on"})
        EXPECT_FALSE(button(text).enabled()) << text;
}

TEST_F(StartUpTest, RefusedCredentialsAreNotFollowedByAGuest) {
    // The returned reference is the server's record, so this changes the password there, while the
    // device keeps the old one and is refused.
    storeCredentialsOf(tom).password = "changed elsewhere";
    start();
    EXPECT_TRUE(showsText("Sign on failed"));
    // The single request is the refused sign-on: it is neither repeated nor followed by one for a
    // guest.
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(StartUpTest, ALaterHomeScreenAsksNothingButAppliesTheLevelRuleAgain) {
    // 490 points give the easy level. The points added further down, while the info screen is
    // open, take the account to the moderate level, which has to be applied when the home screen
    // returns.
    server.data()->seedScore(storeCredentialsOf(tom), OFFLINE_APP, {.totalScore = 490});
    start();
    EXPECT_EQ(LevelOfDifficulty::instance().value, LevelOfDifficulty::EASY_LEVEL);

    tap(findId("info"));
    Authentication::userAccount().offlineScore.addAt(20);
    // Serves as a probe: reading the settings from the device again would put the stored value
    // back in place of this one.
    Settings::set(SettingsKeys::MUTE_SOUND, true);
    pressBack();

    EXPECT_TRUE(home().idle());
    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_TRUE(Settings::get(SettingsKeys::MUTE_SOUND)) << "the settings were read again";
    EXPECT_EQ(LevelOfDifficulty::instance().value, LevelOfDifficulty::MODERATE_LEVEL);
}

/// An earlier run has left one four-player win of 60 points.
class PendingScoreTest : public test::HomeFixture {
protected:
    static constexpr const char* UPLOAD = "/userAccounts/updateScore";

    // Runs before the test body, so the win is already stored when a test calls start(). SCORES[2]
    // is the entry for four players.
    PendingScoreTest() {
        const auto keys = SettingsKeys::SCORES[2];
        store(keys.totalScore, 60);
        store(keys.highScore, 60);
        store(keys.wonGames, 1);
        store(keys.totalGames, 1);
    }

    // Answers the dialog and lets the automatic retries run out, so that the next dialog, if one
    // follows, is there when this returns.
    void choose(const QString& answer) {
        ASSERT_TRUE(tapText(answer));
        awaitRetries();
    }

    static unsigned accountPoints() { return Authentication::userAccount().offlineScore.totalPoints(); }
    // Reads the device again first, so the result is what a later run would find and not a value
    // held in memory. The settings in memory are replaced by this.
    static unsigned storedPendingPoints() {
        Settings::restoreFromDevice();
        return Settings::get(SettingsKeys::SCORES[2].totalScore);
    }
};

TEST_F(PendingScoreTest, IsUploadedAndCleared) {
    server.data()->seedScore(storeCredentialsOf(tom), OFFLINE_APP, {.totalScore = 100});
    start();
    EXPECT_TRUE(showsText("E-mail: tom@example.test"));
    choose("OK");

    EXPECT_THAT(server.requests(UPLOAD), SizeIs(1));
    // 100 points on the server and 60 pending make 160, and the pending points must be gone, or
    // the next run would credit them again.
    EXPECT_EQ(accountPoints(), 160U);
    EXPECT_EQ(storedPendingPoints(), 0U);
    EXPECT_TRUE(findText("4", &button("Start game")));
}

TEST_F(PendingScoreTest, StaysWhenDeclinedAndIsOfferedOncePerRun) {
    start();
    EXPECT_THAT(texts(find<UpdateScoreOfUserAccount>().get()).filter("E-mail"), IsEmpty());
    choose("Cancel");
    // Leaving the home screen and coming back would be the occasion for a second offer, which must
    // not come in the same run.
    tap(findId("info"));
    pressBack();

    EXPECT_FALSE(find<UpdateScoreOfUserAccount>());
    EXPECT_THAT(server.requests(UPLOAD), IsEmpty());
    EXPECT_EQ(accountPoints(), 0U);
    EXPECT_EQ(storedPendingPoints(), 60U);
}

TEST_F(PendingScoreTest, ARepeatedUploadCreditsOnce) {
    start();
    server.inject(Fault::unavailable(), UPLOAD);
    choose("OK");
    // The fault still holds, so this attempt fails as well; the one after clearFaults() gets
    // through. Three tries must credit 60 points, not 120 or 180.
    choose("Repeat");
    server.clearFaults();
    choose("Repeat");

    EXPECT_EQ(accountPoints(), 60U);
    EXPECT_EQ(storedPendingPoints(), 0U);
}

TEST_F(PendingScoreTest, ARefusedUploadLosesNothing) {
    start();
    // Unlike an unavailable server, a refusal is final: the dialog reports the failure, nothing is
    // credited, and the 60 points stay on the device.
    server.inject(Fault::refuse(), UPLOAD);
    choose("OK");
    EXPECT_TRUE(showsText("The update of the user account statistics has failed!"));
    choose("Cancel");

    EXPECT_EQ(accountPoints(), 0U);
    EXPECT_EQ(storedPendingPoints(), 60U);
    EXPECT_TRUE(findText("0", &button("Start game")));
}

TEST_F(PendingScoreTest, WaitsWhileAnUploadOfAnotherAccountIsLeftWithoutAnswer) {
    const test_server::Account& record = storeCredentialsOf(tom);
    accounts::UserAccount other;
    other.id = record.id + 1;
    // Set up by hand because start() has not run yet. An upload for another account is then noted
    // as unanswered, so offering the same games to tom could credit them twice.
    accounts::PendingOfflineScore::instantiateAndRestoreFromDevice(2, 4);
    ASSERT_TRUE(accounts::PendingOfflineScore::instance().expectUpload(other, nullptr));
    start();

    EXPECT_TRUE(showsText("Signed on as tommy"));
    EXPECT_FALSE(find<UpdateScoreOfUserAccount>()) << "its games may be on the server already";
    EXPECT_EQ(storedPendingPoints(), 60U);
}

TEST_F(PendingScoreTest, GivesTheOfflineLevelWhileNobodyIsSignedOn) {
    server.inject(Fault::unavailable());
    start();
    EXPECT_FALSE(find<UpdateScoreOfUserAccount>());
    EXPECT_TRUE(findText("2", &button("Start game")));
    EXPECT_TRUE(findText("0", &button("Play online")));
}

} // namespace
} // namespace fennick::home
