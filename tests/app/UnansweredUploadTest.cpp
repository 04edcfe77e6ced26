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
using test_server::OFFLINE_APP;
using testing::Contains;

constexpr auto UPLOAD = accounts::UserAccountConnection::ROUTE_UPDATE_SCORE;
const QString TOM = "tom@example.test";
const QString ANN = "ann@example.test";
const QString CHANGED = "changed elsewhere";

class UnansweredUploadTest : public testing::Test {
protected:
    UnansweredUploadTest() { startAfresh(); }

    /// A new device and server, for each case of a table.
    void startAfresh() {
        world = test::World();
        world.database.addAccount({.email = TOM, .userName = "Tommy"});
        world.database.addAccount({.email = ANN, .userName = "Annie"});
        played = 0;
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
    static int onServer(AppRun& app, const QString& email) {
        return static_cast<int>(app.server.data()->findAccount(email)->score(OFFLINE_APP).number("total_games"));
    }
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

TEST_F(UnansweredUploadTest, AnotherAccountUploadsItsGamesAndTakesOverTheRestOfTheDeviceMeanwhile) {
    const struct {
        const char* name;
        Fault toms;
        bool arrived;
        bool tomComesBack;
    } cases[] = {
        {"Tom's upload arrived, and Tom never comes back", Fault::dropReply(), true, false},
        {"Tom's upload arrived, and Tom comes back later", Fault::dropReply(), true, true},
        {"Tom's upload never arrived, and Tom never comes back", Fault::unavailable(), false, false},
        {"Tom's upload never arrived, and Tom comes back later", Fault::unavailable(), false, true},
    };
    for (const auto& [name, toms, arrived, tomComesBack] : cases) {
        SCOPED_TRACE(name);
        startAfresh();
        {
            // Nobody is signed on for the first game, which stays on the device; Tom's game then gets no answer.
            AppRun app(world, [](test_server::EmbeddedServer& server) { server.inject(Fault::refuse()); });
            app.server.clearFaults();
            ASSERT_NO_FATAL_FAILURE(playAGame(app));
            signOnThroughTheForm(app, TOM, "password");
            ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
            app.server.inject(toms, UPLOAD);
            ASSERT_NO_FATAL_FAILURE(playAGame(app));
            ASSERT_EQ(onServer(app), arrived ? 1 : 0);
            ASSERT_EQ(onDevice(), 2);
        }
        world.database.findAccount(TOM)->password = CHANGED;
        {
            AppRun app(world);
            ASSERT_THAT(app.texts(), Contains("Sign on failed"));
            signOnThroughTheForm(app, ANN, "password");
            ASSERT_THAT(app.texts(), Contains("Signed on as Annie"));
            ASSERT_NO_FATAL_FAILURE(playAGame(app));
            EXPECT_EQ(onServer(app, ANN), 1) << "Ann's game goes up";
            EXPECT_EQ(onDevice(), 2);
        }
        {
            AppRun app(world);
            ASSERT_THAT(app.texts(), Contains("Signed on as Annie"));
            ASSERT_THAT(app.texts(), Contains("Your user account will now be updated!"));
            app.click("OK");
            EXPECT_EQ(onServer(app, ANN), 2) << "Ann has taken over the game of nobody, and not Tom's";
            EXPECT_EQ(onDevice(), 1);
            EXPECT_EQ(onServer(app), played - (arrived ? 0 : 1));
        }
        if (!tomComesBack)
            continue;
        {
            AppRun app(world);
            app.click("Sign off");
            ASSERT_THAT(app.texts(), Contains("Signed on as guest"));
            signOnThroughTheForm(app, TOM, CHANGED);
            ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
            EXPECT_EQ(onDevice(), arrived ? 0 : 1);
        }
        {
            AppRun app(world);
            ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
            if (!arrived)
                app.click("OK");
            EXPECT_EQ(onServer(app), played);
            EXPECT_EQ(onDevice(), 0);
        }
        expectEachGameOnceAfterARestart();
    }
}

TEST_F(UnansweredUploadTest, AGameThatTheAccountMayHoldIsNotOfferedAgainAfterItHasPlayedElsewhere) {
    ASSERT_NO_FATAL_FAILURE(playAGameWithoutAnswer());
    {
        // Tom's other device reads the figures with the game in them, and adds one of its own.
        test::World elsewhere{.database = world.database};
        AppRun app(elsewhere);
        signOnThroughTheForm(app, TOM, "password");
        ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
        ASSERT_NO_FATAL_FAILURE(playAGame(app));
        world.database = app.server.data().database;
    }
    {
        AppRun app(world);
        ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
        EXPECT_THAT(app.texts(), testing::Not(Contains("Your user account will now be updated!")));
        EXPECT_EQ(onServer(app), 2);
        EXPECT_EQ(onDevice(), 0);
    }
    expectEachGameOnceAfterARestart();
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
