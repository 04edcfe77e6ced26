/*
 * Checks the screen on which card designs, table colour, player looks and animation speed are
 * chosen. Colour and speed are written as soon as they are tapped, while a card design is merely
 * marked until the screen is left by its back arrow. Leaving this way with a difference brings up
 * an ad, and the screen is popped when the ad is completed. The fixture replaces the ad by one
 * that waits, so a test decides when that happens and what comes in between.
 */
#include "display/controls/RadioButton.h"
#include "screens/AppSettings.h"
#include "screens/SetupFixture.h"
#include "screens/personalization/AdminPersonalization.h"
#include "screens/personalization/CardDesignControl.h"
#include "screens/personalization/GamblingTablePreview.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/looks/PlayerLookSet.h"
#include "table/media/CardSupplier.h"
#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/frame/TopBar.h"
#include "toolkit/placements/InterstitialAdHandler.h"

namespace fennick::screens {
namespace {

using namespace display;
using namespace table;
using foundation::Settings;
using foundation::SettingsKeys;
using toolkit::InterstitialAdHandler;

/// An ad that stays until the test completes it.
class WaitingAd : public InterstitialAdHandler {
    using InterstitialAdHandler::InterstitialAdHandler;
    // Runs the first task and then does nothing, so the screen stays busy until the test calls
    // taskCompletion().
    void showOrIgnoreAd() override { taskBeforeLoading(); }
};

class PersonalizationTest : public test::SetupFixture {
protected:
    // The values are the positions of the two pickers on the screen and serve as indexes in
    // picker().
    enum Picker { FRONT, BACK };

    PersonalizationTest() {
        // Keeps each ad that the screen asks for, so that the tests can count them and complete
        // them later.
        InterstitialAdHandler::setClassType([this](const QString& placement, Element& owner) {
            EXPECT_EQ(placement, "Personalization");
            return ads.emplace_back(make<WaitingAd>(placement, owner));
        });
        // One pop too many would take this view.
        open<View>();
    }

    CardDesignControl& picker(Picker which) { return *findAll<CardDesignControl>().at(which); }
    void mark(Picker which, const QString& design) { reachAndTap(findId(design, &picker(which))); }
    void chooseColor(int color) { reachAndTap(findAll<GamblingTablePreview>().at(color)); }
    // The stack holds the home screen, the plain view and the tested screen, three in all; one pop
    // leaves 2, a second one would leave 1.
    bool poppedOnce() { return navigator().length() == 2 && !active<AdminPersonalization>(); }

    /// Unlike pressBack(), it lets nothing else run.
    void sendBackKey() { stage().dispatchEvent(KeyEvent::KEY_DOWN, {.key = Qt::Key_Back}); }

    static bool shows(const Picture& picture, const QString& file) {
        constexpr QSize SAMPLE{28, 40};
        // Compares the pictures as drawn at a small size, so they need not be the same object. An
        // empty picture matches no file.
        return picture && picture.rendered(SAMPLE) ==
                              Picture::fromFile(platform::installPath("assets/img/" + file)).rendered(SAMPLE);
    }

    CardSupplier& supplier = CardSupplier::instance();
    std::vector<std::shared_ptr<WaitingAd>> ads;
};

TEST_F(PersonalizationTest, EveryChoiceTakesEffectAndSurvivesARestart) {
    const auto screen = open<AdminPersonalization>();
    EXPECT_FALSE(screen->busy());
    mark(FRONT, "1");
    mark(BACK, "1");
    chooseColor(GamblingTableColorSet::RED);
    reachAndTap(findText("Color scheme Fruits II"));
    reachAndTap(findText("Fast animation"));
    tapBackArrow();

    ASSERT_EQ(ads.size(), 1);
    EXPECT_TRUE(screen->busy());
    // A second tap on the arrow while the ad is waiting must not ask for another one.
    tapBackArrow();
    ASSERT_EQ(ads.size(), 1);
    ads[0]->taskCompletion();
    settle();
    EXPECT_TRUE(poppedOnce());

    const auto expectChoicesInForce = [&] {
        // The joker is number 52 in the folder of the front design.
        EXPECT_TRUE(shows(supplier.frontDesign.imageOf(CardDesign::JOKER), "front/1/52.png"));
        EXPECT_TRUE(shows(supplier.backDesign.imageOf(), "back/1.png"));
        EXPECT_EQ(GamblingTableColorSet::instance().primaryColor,
                  GamblingTableColorSet::get(GamblingTableColorSet::RED).primaryColor);
        EXPECT_EQ(PlayerLookSet::activePlayerLooks()[0].name(), PlayerLookSet::getByInternalName("fruits2")[0].name());
        EXPECT_EQ(Settings::get(SettingsKeys::PLAYING_CARD_SPEED), 0.75);
    };
    expectChoicesInForce();

    // Plays a restart: the settings are read again, applied, and the card designs loaded by their
    // stored names.
    reloadSettings();
    AppSettings::setAppProperties();
    AppSettings::startLoadingCardDesigns();
    settle();
    expectChoicesInForce();

    open<AdminPersonalization>();
    std::vector<bool> selected;
    for (const auto& button : findAll<RadioButton>())
        selected.push_back(button->selected());
    // Three of the ten buttons are selected, at 0, 6 and 9: one each for the colour, the looks and
    // the speed.
    EXPECT_EQ(selected, (std::vector<bool>{true, false, false, false, false, false, true, false, false, true}));
    EXPECT_EQ(picker(FRONT).selectedDesign(), "1");
}

TEST_F(PersonalizationTest, AChoiceThatIsUndoneLeavesWithoutAnAd) {
    open<AdminPersonalization>();
    // Green is already in force, so this tap writes nothing; the two changes after it do.
    EXPECT_FALSE(writesSettings([&] { chooseColor(GamblingTableColorSet::GREEN); }));
    EXPECT_TRUE(writesSettings([&] { reachAndTap(findAll<RadioButton>().at(GamblingTableColorSet::BLUE)); }));
    EXPECT_TRUE(writesSettings([&] { chooseColor(GamblingTableColorSet::GREEN); }));
    // The screen compares with the state at its opening. Two changes that cancel each other out
    // are no difference, and so it is popped without an ad.
    tapBackArrow();
    EXPECT_TRUE(ads.empty());
    EXPECT_TRUE(poppedOnce());
}

TEST_F(PersonalizationTest, AnotherSpeedAloneBringsTheAdAndKeepsThePictures) {
    const Picture ace = supplier.frontDesign.imageOf(0);
    open<AdminPersonalization>();
    reachAndTap(findText("Slow animation"));
    tapBackArrow();
    EXPECT_EQ(ads.size(), 1);
    // The same picture as before shows that the front design was not loaded again for a mere
    // change of speed.
    EXPECT_EQ(supplier.frontDesign.imageOf(0), ace);
}

TEST_F(PersonalizationTest, TurningAndTheBackKeyDiscardADesignMark) {
    open<AdminPersonalization>();
    mark(BACK, "1");
    EXPECT_EQ(picker(BACK).selectedDesign(), "1");
    rotate();
    // The turn goes back to the design in force, "0", since the mark was not yet taken over.
    EXPECT_EQ(picker(BACK).selectedDesign(), "0");

    mark(FRONT, "1");
    reachAndTap(findText("Slow animation"));
    pressBack();
    reloadSettings();
    EXPECT_EQ(Settings::get(SettingsKeys::FRONT_DESIGN), "0");
    EXPECT_EQ(supplier.frontDesign.name, "0");
    // The back key drops the marked design but not the speed, which was already written when it
    // was tapped.
    EXPECT_EQ(Settings::get(SettingsKeys::PLAYING_CARD_SPEED), 1.33);
    EXPECT_TRUE(ads.empty());
    EXPECT_TRUE(supplier.backLoader()->flushAllFromCache().empty());
}

TEST_F(PersonalizationTest, ANewFrontDesignLoadsToTheEndAfterTheBackKey) {
    open<AdminPersonalization>();
    mark(FRONT, "1");
    // Calls the arrow's task directly and sends the back key right behind it, so the new design is
    // still to be loaded when the screen goes.
    active<AdminPersonalization>()->topBar().taskClick();
    sendBackKey();
    settle();

    // The loading is not tied to the screen: name and pictures both belong to the new design, and
    // no ad appears over the screen that follows.
    EXPECT_EQ(supplier.frontDesign.name, "1");
    EXPECT_TRUE(shows(supplier.frontDesign.imageOf(12), "front/1/12.png"));
    EXPECT_TRUE(ads.empty());
    EXPECT_TRUE(poppedOnce());
}

TEST_F(PersonalizationTest, AnAdThatEndsJustAfterTheBackKeyPopsNothing) {
    open<AdminPersonalization>();
    reachAndTap(findText("Slow animation"));
    tapBackArrow();
    sendBackKey();
    // The ad completes after the back key has already popped the screen. A second pop would take
    // the plain view beneath it.
    ads.at(0)->taskCompletion();
    settle();
    EXPECT_TRUE(poppedOnce());
}

TEST_F(PersonalizationTest, StoredValuesThatAreNotOfferedSelectNothingAndStay) {
    // None of these four values matches a choice on the screen.
    Settings::set(SettingsKeys::PLAYER_LOOKS, "jewels2");
    Settings::set(SettingsKeys::PLAYING_CARD_SPEED, 2);
    Settings::set(SettingsKeys::GAMBLING_TABLE_COLOR, 7);
    supplier.frontDesign.name = "gone";
    open<AdminPersonalization>();
    for (const auto& button : findAll<RadioButton>())
        EXPECT_FALSE(button->selected());
    EXPECT_EQ(picker(FRONT).selectedDesign(), "");

    // Leaving must not replace the unknown values by defaults, and without a choice there is no
    // difference that calls for an ad.
    EXPECT_FALSE(writesSettings([&] { tapBackArrow(); }));
    EXPECT_TRUE(poppedOnce());
}

TEST_F(PersonalizationTest, APickerFillsRowsOfEqualTilesWithinItsWidth) {
    const auto control = show<CardDesignControl>();
    // Three tiles in a width of 200 with two to a row: "a" and "b" fill the first row, and "c"
    // starts the second at the same size. The flag on "c" makes it the selected one.
    control->create({{"a", {}}, {"b", {}}, {"c", {}, true}}, 200, 2);
    settle();
    EXPECT_EQ(control->selectedDesign(), "c");
    EXPECT_NEAR(findId("b")->stageBounds().right(), 200, dp(1) + 0.01);
    EXPECT_GT(findId("c")->stageBounds().top(), findId("a")->stageBounds().bottom());
    EXPECT_EQ(findId("c")->size(), findId("a")->size());

    tap(findId("a"));
    // The shadow marks the selected tile, so it has to move from "c" to "a" with the tap.
    EXPECT_TRUE(findId("a")->filter<DropShadow>());
    EXPECT_FALSE(findId("c")->filter<DropShadow>());
}

} // namespace
} // namespace fennick::screens
