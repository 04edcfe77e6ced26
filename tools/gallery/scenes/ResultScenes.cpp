// The screens after a game, and those of statistics, rankings and awards.

#include "accounts/Authentication.h"
#include "app-state/AppState.h"
#include "app-state/FinishedGame.h"
#include "foundation/localization/Localization.h"
#include "gallery/Scene.h"
#include "screens/results/GameOverVsHuman.h"
#include "screens/results/GameOverVsNonHuman.h"
#include "screens/stats/Stats.h"
#include "screens/stats/progress/LevelRing.h"
#include "screens/stats/progress/Title.h"
#include "screens/stats/standings/Awards.h"
#include "screens/stats/standings/Rankings.h"
#include "test-server/EmbeddedServer.h"

namespace fennick::gallery {

namespace {

using namespace screens;
using accounts::Authentication;
using test_server::EmbeddedServer;
using test_server::OFFLINE_APP;
using test_server::ONLINE_APP;

// openAndShoot gives a new screen this long, so that its animations have ended in the picture.
constexpr Milliseconds UNTIL_AT_REST = 20s;

/// Signs on a player who is 45th of 130 offline and second online.
test_server::Account& signOn(Studio& studio, EmbeddedServer& server) {
    auto& me = server.data()->addAccount({.email = "tom@example.test", .userName = "Tom"});
    // Both rankings are seeded before sign-on, so that the places exist by the time the app asks
    // for them.
    server.data()->seedRanking(OFFLINE_APP, 130, &me, 45);
    server.data()->seedRanking(ONLINE_APP, 14, &me, 2);
    Authentication::signOn(false, me.email, me.password);
    studio.wait(1s);
    // Returned by reference, which lets a scene change the server's account after sign-on, as the
    // one for awards does.
    return me;
}

// Goes back to the first view before opening, so that screens of earlier calls do not pile up and
// the same type can be opened anew within one scene.
template <class T>
void openAndShoot(Studio& studio, const QString& subject) {
    tools::navigatorOf(studio).popToFirstView();
    tools::openScreen<T>(studio);
    studio.wait(UNTIL_AT_REST);
    studio.shoot(subject);
}

const Scene levels("levels", [](Studio& studio) {
    tools::loadAppState(studio);
    const auto page = studio.addPage();
    // Each number of points gives one row: a ring from the bare level value, then a ring with a
    // sector and a title, both from the whole Level.
    for (const std::uint32_t points : {0, 420, 1830, 3120, 3999, 10010, 61234}) {
        const accounts::Level level(points);
        const auto row = page->addRow({.verticalAlign = display::VerticalAlign::MIDDLE});
        row->addElement(LevelRing::createSmallLevel(level.value()));
        row->addElement(LevelRing::createSmallLevelWithSector(level));
        row->add<Title>(level, toolkit::LabelPosition::RIGHT, toolkit::Symbols::SCALE_FACTOR_4XS);
    }
    studio.settle();
});

const Scene gameOver("game-over", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    Authentication::userAccount().undoLastMoveSet.removeItem();
    // Each number is the stock left at a seat, this player's first: {4, 0} is lost, {3, 3} is a
    // draw and {0, 10, 12} is won.
    tools::finishNewGame({4, 0});
    tools::bookFinishedGame();
    openAndShoot<GameOverVsNonHuman>(studio, "game-over-lost");
    tools::finishGame({3, 3});
    tools::bookFinishedGame();
    openAndShoot<GameOverVsNonHuman>(studio, "game-over-draw");
    signOn(studio, server);
    // finishGame above went on with two seats; for three, a new game is made.
    tools::finishNewGame({0, 10, 12});
    tools::bookFinishedGame();
    openAndShoot<GameOverVsNonHuman>(studio, "game-over-won");
});

const Scene gameOverOnDevice("game-over-on-device", [](Studio& studio) {
    tools::loadAppState(studio);
    // Two seats share the lowest number, which makes a draw; below, seat 1 wins with 0.
    tools::finishNewGame({2, 2, 5, 9});
    openAndShoot<GameOverVsHuman>(studio, "game-over-on-device-draw");
    tools::finishGame({6, 0, 3, 8});
    openAndShoot<GameOverVsHuman>(studio, "game-over-on-device-won");
});

const Scene statistics("statistics", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    openAndShoot<Stats>(studio, "statistics-new");
    signOn(studio, server);
    // Set after sign-on, so that it goes to the signed-on account, and before the screen opens to
    // show it.
    Authentication::userAccount().onlineScore.points.front().total = 49'321;
    openAndShoot<Stats>(studio, "statistics-offline");
    // The tab is found by the text it shows, hence the translated words.
    studio.tapText(translate("Online game"));
    studio.shoot("statistics-online");
});

const Scene rankings("rankings", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    signOn(studio, server);
    openAndShoot<Rankings>(studio, "rankings-own-page");
    studio.tapText(translate("Online game"));
    // Taken without a wait, to catch the list before the server has answered.
    studio.shoot("rankings-loading");
    studio.wait(1s);
    studio.shoot("rankings-top");
    studio.wheel(studio.stage().box().center(), -100);
    studio.shoot("rankings-foot");
});

const Scene awards("awards", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    signOn(studio, server).awards = {
        {OFFLINE_APP, "2026-06-01", 2}, {ONLINE_APP, "2026-05-01", 1},    {OFFLINE_APP, "2026-04-01", 3},
        {ONLINE_APP, "2026-03-01", 7},  {OFFLINE_APP, "2026-02-01", 128}, {OFFLINE_APP, "2025-09-01", 1},
        {ONLINE_APP, "2025-08-01", 12},
    };
    openAndShoot<Awards>(studio, "awards-cards");
    // The second opening asks the server again and meets the fault instead of the awards.
    server.inject(test_server::Fault::unavailable());
    openAndShoot<Awards>(studio, "awards-no-server");
});

} // namespace

} // namespace fennick::gallery
