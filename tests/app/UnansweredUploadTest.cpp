// An upload of a game whose answers are all lost, followed by the ways in which its account signs on again later in
// another run. Whichever way it comes, the server's figures and the device's together hold each game played once, in
// that run and after a restart.

#include "accounts/PendingOfflineScore.h"
#include "accounts/routes/UserAccountConnection.h"
#include "app/StoredGames.h"
#include "support/AppRun.h"
#include "toolkit/buttons/AccountButtons.h"

namespace fennick {
namespace {

using accounts::PendingOfflineScore;
using test::AppRun;
using test_server::Fault;
using testing::Contains;

constexpr auto UPLOAD = accounts::UserAccountConnection::ROUTE_UPDATE_SCORE;
const QString TOM = "tom@example.test";
const QString ANN = "ann@example.test";
const QString CHANGED = "changed elsewhere";

class UnansweredUploadTest : public testing::Test {
protected:
    UnansweredUploadTest() {
        world.database.addAccount({.email = TOM, .userName = "Tommy"});
        world.database.addAccount({.email = ANN, .userName = "Annie"});
    }

    /// Games against the computer, small ones.
    void playAGame(AppRun& app) {
        ASSERT_NO_FATAL_FAILURE(test::playAGameAgainstTheComputer(app));
        ++played;
    }

    static void signOnThroughTheForm(AppRun& app, const QString& email, const QString& password) {
        app.click("Sign on");
        app.fill({email, password});
        app.click("Sign on");
    }

    /// The first run: Tom's game reaches the server, but none of the answers reaches the device.
    void playAGameWithoutAnswer() {
        AppRun app(world);
        signOnThroughTheForm(app, TOM, "password");
        ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
        app.server.inject(Fault::dropReply(), UPLOAD);
        ASSERT_NO_FATAL_FAILURE(playAGame(app));
        ASSERT_EQ(onServer(app), 1);
        ASSERT_EQ(onDevice(), 1);
    }

    /// Tom is signed on again: the server had the game, so the device has let it go, and the next one goes up.
    void expectSettledAndTheNextGameUploaded(AppRun& app) {
        EXPECT_EQ(onDevice(), 0) << "the server had it";
        ASSERT_NO_FATAL_FAILURE(playAGame(app));
        EXPECT_EQ(onServer(app), 2);
        EXPECT_EQ(onDevice(), 0);
    }

    static int onServer(AppRun& app) { return test::offlineGamesIn(app.server.data().database); }
    static int onDevice() { return static_cast<int>(PendingOfflineScore::instance().totalGames()); }

    /// After a restart, read from the storage and the server.
    void expectEachGameOnceAfterARestart() {
        { const AppRun app(world); }
        EXPECT_EQ(test::storedGames(world.memory->storage.path()).booked + test::offlineGamesIn(world.database),
                  played);
    }

    test::World world;
    int played = 0;
};

TEST_F(UnansweredUploadTest, ASignOnThroughTheFormAfterAFailedStartSettlesIt) {
    ASSERT_NO_FATAL_FAILURE(playAGameWithoutAnswer());
    world.database.findAccount(TOM)->password = CHANGED;
    {
        AppRun app(world);
        ASSERT_THAT(app.texts(), Contains("Sign on failed"));
        signOnThroughTheForm(app, TOM, CHANGED);
        ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
        ASSERT_NO_FATAL_FAILURE(expectSettledAndTheNextGameUploaded(app));
    }
    expectEachGameOnceAfterARestart();
}

TEST_F(UnansweredUploadTest, AnotherAccountsUploadWaitsUntilTheAccountHasSignedOn) {
    ASSERT_NO_FATAL_FAILURE(playAGameWithoutAnswer());
    world.database.findAccount(TOM)->password = CHANGED;
    {
        AppRun app(world);
        ASSERT_THAT(app.texts(), Contains("Sign on failed"));
        signOnThroughTheForm(app, ANN, "password");
        ASSERT_THAT(app.texts(), Contains("Signed on as Annie"));
        ASSERT_NO_FATAL_FAILURE(playAGame(app));
        EXPECT_EQ(onServer(app), 1) << "Ann's game waits";
        EXPECT_EQ(onDevice(), 2);

        app.click("Sign off");
        ASSERT_THAT(app.texts(), Contains("Signed on as guest"));
        signOnThroughTheForm(app, TOM, CHANGED);
        ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
        EXPECT_EQ(onDevice(), 1);
    }
    expectEachGameOnceAfterARestart();
    {
        AppRun app(world);
        app.click("OK");
        EXPECT_EQ(onServer(app), played) << "Tom has taken over the games of the device";
        EXPECT_EQ(onDevice(), 0);
    }
}

TEST_F(UnansweredUploadTest, AReconnectSettlesIt) {
    ASSERT_NO_FATAL_FAILURE(playAGameWithoutAnswer());
    {
        AppRun app(world, [](test_server::EmbeddedServer& server) { server.inject(Fault::unavailable()); });
        ASSERT_THAT(app.texts(), Contains("Sign on failed"));
        app.server.clearFaults();
        app.choose(app.find<toolkit::UserAccountButton>());
        app.wait(1s);
        ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
        ASSERT_NO_FATAL_FAILURE(expectSettledAndTheNextGameUploaded(app));
    }
    expectEachGameOnceAfterARestart();
}

TEST_F(UnansweredUploadTest, RemovingTheAccountEndsItAndTheGamesGoToTheNextAccount) {
    {
        AppRun app(world);
        signOnThroughTheForm(app, TOM, "password");
        app.server.inject(Fault::dropReply(), UPLOAD);
        ASSERT_NO_FATAL_FAILURE(playAGame(app));
        app.server.clearFaults();
        ASSERT_EQ(onDevice(), 1);

        app.click("T");
        app.click("Remove account");
        app.click("Remove account");
        ASSERT_FALSE(app.server.data()->findAccount(TOM)) << app.texts().join(" | ").toStdString();
        EXPECT_EQ(onDevice(), 1) << "the device alone holds Tom's game now";

        signOnThroughTheForm(app, ANN, "password");
        ASSERT_THAT(app.texts(), Contains("Signed on as Annie"));
        ASSERT_NO_FATAL_FAILURE(playAGame(app));
        EXPECT_EQ(onServer(app), 1) << "Ann's game goes up";
        EXPECT_EQ(onDevice(), 1);
    }
    expectEachGameOnceAfterARestart();
    {
        AppRun app(world);
        ASSERT_THAT(app.texts(), Contains("Signed on as Annie"));
        app.click("OK");
        EXPECT_EQ(onServer(app), played) << "Ann has taken over the game of the device";
        EXPECT_EQ(onDevice(), 0);
    }
}

} // namespace
} // namespace fennick
