// What is chosen on the personalization screen, as the table shows it.

#include "app-state/AppPlayer.h"
#include "platform/Files.h"
#include "platform/sound/RecordingSoundService.h"
#include "screens/personalization/CardDesignControl.h"
#include "screens/personalization/GamblingTablePreview.h"
#include "support/AppRun.h"
#include "table/animations/CardAnimations.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/looks/PlayerLookSet.h"
#include "toolkit/frame/ContentBlocks.h"

#include <QDirIterator>

namespace fennick {
namespace {

using namespace table;
using test::AppRun;
using tools::AppPlayer;

constexpr QSize SAMPLE{28, 40};

QList<QImage> picturesOfDesign(const QString& name) {
    const auto sampleOf = [](const QString& path) { return display::Picture::fromFile(path).rendered(SAMPLE); };
    QList<QImage> pictures{sampleOf(platform::installPath("assets/img/back/" + name + ".png"))};
    for (QDirIterator files(platform::installPath("assets/img/front/" + name), QDir::Files); files.hasNext();)
        pictures << sampleOf(files.next());
    return pictures;
}

/// The time from one dealt card to the next.
Milliseconds dealingPace(AppRun& app) {
    const auto& played = static_cast<platform::RecordingSoundService&>(service<platform::SoundService>()).played;
    const auto awaitCard = [&] {
        EXPECT_TRUE(app.waitUntil([&, before = played.size()] { return played.size() > before; }));
        return service<Clock>().now();
    };
    const auto first = awaitCard();
    return awaitCard() - first;
}

void expectTheChosenTable(AppRun& app) {
    AppPlayer player(app);
    ASSERT_TRUE(player.goToSetUp(AppPlayer::Opponents::ON_ONE_DEVICE) && player.startGame());
    EXPECT_NEAR(dealingPace(app).count(), 0.75 * DrawCard::DURATION_OF_DRAWING.count(), 50);
    ASSERT_TRUE(player.awaitTurn());

    const QColor average = app.grab().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    EXPECT_GT(average.red(), average.green() + 20) << "the cloth is not red";

    const QList<QImage> design = picturesOfDesign("1");
    int cards = 0;
    for (const auto& card : app.findAll<CardSkin>()) {
        if (!card->source())
            continue;
        EXPECT_TRUE(design.contains(card->source().rendered(SAMPLE)));
        ++cards;
    }
    EXPECT_GT(cards, 10);

    const PlayerLooks looks = PlayerLookSet::getByInternalName(PlayerLookSet::FRUITS2);
    for (const int seat : {0, 1})
        EXPECT_THAT(app.texts().filter(looks[seat].name()), testing::SizeIs(1));
}

TEST(PersonalTableTest, TheChoicesShowInTheNextGameAndAfterARestart) {
    test::World world;
    {
        AppRun app(world);
        app.choose(app.findId("settings"));
        app.click("Personalization");
        for (const auto& picker : app.findAll<screens::CardDesignControl>())
            app.choose(app.findId("1", picker.get()));
        app.choose(app.findAll<screens::GamblingTablePreview>().at(GamblingTableColorSet::RED));
        app.click("Color scheme Fruits II");
        app.click("Fast animation");
        app.clickBackArrow();
        ASSERT_TRUE(AppPlayer(app).reach<toolkit::HContentBar>("The settings, behind the advert"));
        app.pressBack();
        expectTheChosenTable(app);
    }
    AppRun restarted(world);
    expectTheChosenTable(restarted);
}

} // namespace
} // namespace fennick
