// Runs the program itself behind proxies that it cannot use or that refuse it: it tells why on its standard error, and
// plays offline.

#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/ApplicationDescriptor.h"
#include "platform/Files.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "support/RefusingProxy.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace fennick {
namespace {

struct ProxyTest : test::Fixture {
    ProxyTest() {
        processWide<platform::Directories>().storage = test::storageIn(storage.path());
        test::loadGameSettings();
        // Not on this machine, so that the proxy is asked.
        foundation::Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, "https://game.example");
        game::GameOptions{.numPlayers = 2, .numReserveCards = 5}.exportToSettings();
    }

    ~ProxyTest() override { qunsetenv("https_proxy"); }

    /// A whole game against the computer, with the proxy given; the events of this process go on meanwhile.
    test::Outcome playWith(const QString& proxy) {
        qputenv("https_proxy", proxy.toUtf8());
        QProcess program;
        test::startAutoplay(program, storage.path(), {"computer"});
        while (program.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return test::awaitOutcome(program);
    }

    /// The lines of the standard error that name a proxy or a failed request.
    static QStringList toldLines(const std::string& errors) {
        return QString::fromStdString(errors).split('\n').filter(QRegularExpression("proxy|A request to"));
    }
};

TEST_F(ProxyTest, AProxyThatCannotBeUsedIsToldOnceWithoutItsPasswordAndTheGameIsPlayedOffline) {
    const auto [exitCode, output, errors] = playWith("socks4://me:secret@proxy.test:1080");

    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_THAT(output, testing::MatchesRegex("end winner=[01] points=[0-9]+\n"));
    EXPECT_EQ(toldLines(errors),
              QStringList{"The proxy that https_proxy names, socks4://proxy.test:1080, cannot be used: "
                          "only proxies of http:// and socks5:// can be used. The game plays offline."})
        << errors;
}

TEST_F(ProxyTest, AProxysRefusalIsToldWithItsCauseAndTheProxyHearsTheGamesName) {
    // As one does that keeps the game's server out.
    test::RefusingProxy proxy("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    const auto [exitCode, output, errors] = playWith("http://" + proxy.address());

    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_THAT(output, testing::MatchesRegex("end winner=[01] points=[0-9]+\n"));
    EXPECT_EQ(toldLines(errors),
              QStringList{"A request to game.example failed: the proxy " + proxy.address() + " refuses the way to it."})
        << errors;
    ASSERT_THAT(proxy.asked, testing::Not(testing::IsEmpty()));
    for (const QByteArray& asked : proxy.asked) {
        EXPECT_TRUE(asked.startsWith("CONNECT game.example:443 HTTP/1.1\r\n")) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QByteArray("\r\nUser-Agent: Fennick/") +
                                   platform::ApplicationDescriptor::VERSION_LABEL + "\r\n"))
            << asked.toStdString();
    }
}

} // namespace
} // namespace fennick
