// Two real processes play two online games on one server, and one of them is killed over the advert after each. At the
// start between them, the upload of the first game arrives but no answer reaches the device, and the session's record
// cannot be read while the second is played, so that no count settles the upload: the second game waits behind it in
// their note. Earlier versions read only the note of what the upload sent, which holds the first game alone, and pass
// over the whole note beside it. Started again, the app holds each game once.

#include "accounts/EmailAddress.h"
#include "accounts/ScoreText.h"
#include "app-state/AppState.h"
#include "app/KilledPlayer.h"
#include "app/OnlinePlayers.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/XMLFile.h"
#include "platform/Files.h"
#include "sandbox/Sandbox.h"
#include "server/RequestBase.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/EmbeddedServer.h"
#include "test-server/HttpListener.h"

#include <deque>

namespace fennick {
namespace {

using accounts::Score;

constexpr auto UPLOAD = "/userAccounts/updateScore";
constexpr auto GET_SESSION = "/sessions/getSession";

class WaitingGameTest : public test::KilledPlayerTest {
protected:
    std::uint32_t gamesOnServer() {
        return server_.data()->findAccount(killedEmail_)->score(test_server::ONLINE_APP).number("total_games");
    }

    /// The killed player's stored notes of uploads, an entry each.
    [[nodiscard]] QStringList storedNotes() const {
        using foundation::SettingsKeys;
        const auto document = foundation::XmlDocument::parse(
            platform::readFile(test::storageIn(homeOf(KILLED)) + '/' + SettingsKeys::SETTINGS_FILE).value_or(""));
        const foundation::XmlDocument settings = document.value_or(foundation::XmlDocument());
        const foundation::XmlElement* element = settings.find(SettingsKeys::UPLOAD_NOTES.name);
        const QString notes = element ? element->attribute("value") : QString();
        return notes.isEmpty() ? QStringList() : notes.split('|');
    }

    /// The games of the figures in the stored entry that begins so, at that part.
    [[nodiscard]] std::optional<std::uint32_t> storedGames(const QString& lead, int part) const {
        for (const QString& entry : storedNotes()) {
            const auto figures = accounts::scoreOf(entry.section(';', part, part), Score::ONLINE);
            if (entry.startsWith(lead) && figures)
                return figures->totalGames();
        }
        return std::nullopt;
    }

    /// Plays until the player to be killed has reached the advert after the game, and kills both. `meanwhile` runs at
    /// each turn of the wait.
    void playAndKillOverTheAdvert(const std::function<void()>& meanwhile = {}) {
        constexpr int POLL_MILLISECONDS = 20;
        std::deque<QProcess> players(NUM_PLAYERS);
        test::startAutoplay(players[0], homeOf(0), {"online-create", "--games", "1"});
        test::startAutoplay(players[KILLED], homeOf(KILLED), {"online-join", "--games", "1", "--stop-at", "advert"});
        QProcess& killed = players[KILLED];
        for (QByteArray output; !output.contains("stopped at the advert\n");) {
            ASSERT_FALSE(killed.waitForFinished(POLL_MILLISECONDS)) << killed.readAllStandardError().toStdString();
            output += killed.peek(killed.bytesAvailable());
            if (meanwhile)
                meanwhile();
        }
        for (QProcess& player : players) {
            player.kill();
            ASSERT_TRUE(player.waitForFinished(-1));
        }
    }

    /// The app started anew on the killed player's storage, with what the server holds.
    void restart() {
        struct Restart : tools::Sandbox {
            explicit Restart(WaitingGameTest& test) : test_(test) {
                processWide<platform::Directories>().storage = test::storageIn(test.homeOf(KILLED));
                server.data().database = test.server_.data().database;
                EXPECT_TRUE(tools::startApp(driver));
                // Long enough for every request that the start makes to use up its attempts.
                driver.wait(30s);
            }
            ~Restart() { test_.server_.data().database = server.data().database; }

            test_server::EmbeddedServer server;
            tools::StageDriver driver{clock, {{800, 480}}};

        private:
            WaitingGameTest& test_;
        };
        const Restart app(*this);
    }
};

TEST_F(WaitingGameTest, AGameThatWaitsBehindAnUploadThatArrivedIsHeldOnceAndEarlierVersionsReadTheUploadAlone) {
    constexpr int ATTEMPTS = 1 + server::RequestBase::DEFAULT_MAX_RETRIES;
    ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert());
    ASSERT_EQ(gamesOnServer(), 0U) << "killed before the upload";
    dealTheQuickSessionAgain();
    // The sign-on's first attempt arrives without an answer, and the others take long to be refused, past the deal.
    server_.inject(test_server::Fault::dropReply().from(killedEmail_), UPLOAD, 1);
    server_.inject(test_server::Fault::unavailable(10s).from(killedEmail_), UPLOAD, ATTEMPTS - 1);
    const std::size_t pollsBefore = test::chatPolls(server_);
    bool unreadable = false;
    ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert([&] {
        if (!unreadable && test::allPlaying(server_, NUM_PLAYERS, pollsBefore)) {
            server_.inject(test_server::Fault::unavailable().from(killedEmail_), GET_SESSION);
            unreadable = true;
        }
    }));
    server_.clearFaults();
    ASSERT_EQ(gamesOnServer(), 1U);
    EXPECT_EQ(storedGames("whole;online;", 3), 2U) << "the second game waits behind the first";
    EXPECT_EQ(storedGames("online;", 4), 1U) << "what earlier versions take the upload to have sent";

    for (int start = 0; start < 2; ++start) {
        restart();
        EXPECT_EQ(gamesOnServer(), 2U) << "start " << start;
    }
    EXPECT_EQ(storedNotes(), QStringList()) << "settled";
}

} // namespace
} // namespace fennick
