/*
 * Checks the control that shows the stock of undo moves as symbols and offers a video to refill
 * it. The fixture leaves one of three moves, stores that and then builds the control. The tests
 * turn the device, or go through the offer and play the part of the video by calling its
 * callbacks. Symbols, stock and settings are read afterwards.
 */
#include "table/undo/UndoLastMoveControl.h"
#include "accounts/Authentication.h"
#include "foundation/settings/SettingsKeys.h"
#include "support/gui/ScreenFixture.h"
#include "support/gui/ScriptedVideo.h"
#include "table/undo/UndoSymbols.h"
#include "toolkit/buttons/ActionButtons.h"

namespace fennick::table {
namespace {

using ::testing::ElementsAre;

struct UndoLastMoveControlTest : test::ScreenFixture {
    UndoLastMoveControlTest() {
        accounts::UndoLastMoveSet::setMaxItems(3);
        loadSettings();
        loadLanguage();
        // Two of the three moves are taken before the control is built, so that it starts with one
        // filled symbol and room for a refill.
        stock().removeItem();
        stock().removeItem();
        stock().exportToSettings();
        control = push()->content().add<UndoLastMoveControl>();
        settle();
    }

    static accounts::UndoLastMoveSet& stock() { return accounts::Authentication::userAccount().undoLastMoveSet; }

    // Takes a pointer to a member function or any callable on a symbol. The property must return
    // by value, since a vector cannot hold references.
    template <class Property>
    auto ofEachSymbol(Property property) {
        std::vector<std::invoke_result_t<Property, UndoSymbol&>> values;
        for (const auto& symbol : find<UndoSymbolsGroup>()->symbols())
            values.push_back(std::invoke(property, *symbol));
        return values;
    }

    // The assertion needs a function that returns nothing, and when it fails it ends this helper
    // but not the test that called it.
    void answerOffer(const QString& answer) {
        tapText("Refill");
        ASSERT_TRUE(showsText("Watch an ad to earn up to 3× «Undo last move»."));
        tapText(answer);
    }

    std::shared_ptr<UndoLastMoveControl> control;
};

TEST_F(UndoLastMoveControlTest, TheSymbolsAreAStackOrARowHoweverOftenTheDeviceTurns) {
    EXPECT_THAT(ofEachSymbol(&UndoSymbol::equipped), ElementsAre(true, false, false));
    const auto turn = [&] {
        rotate();
        control->resize();
        settle();
    };
    // The second round starts from a table turned there and back, so offsets that piled up with
    // each turn would be caught.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(ofEachSymbol(&UndoSymbol::position), ElementsAre(QPointF(0, 8), QPointF(4, 4), QPointF(8, 0)));
        // The first symbol is found last, which puts it on top of the stack.
        EXPECT_EQ(findAll<UndoSymbol>().back()->order(), 0);
        turn();
        EXPECT_THAT(ofEachSymbol(&UndoSymbol::x), ElementsAre(0, 56, 112));
        turn();
    }
}

TEST_F(UndoLastMoveControlTest, OnlyAWatchedVideoRefillsTheStock) {
    const auto video = test::ScriptedVideo::install();
    video->cached = true;
    // The button looks at the video when this is called, so the cached state has to be set before.
    control->enableOrDisableButton();

    answerOffer("Cancel");
    wait(1s);
    answerOffer("OK");
    // The video ends without a reward, so the stock must stay at one.
    video->taskCompletion();
    wait(1s);
    EXPECT_EQ(stock().numItems(), 1u);

    answerOffer("OK");
    video->taskRewarded();
    video->taskCompletion();
    wait(1s);
    // The symbols fill one after the other. After a second the second one is there and the third
    // is still invisible.
    EXPECT_THAT(ofEachSymbol(&UndoSymbol::alpha), ElementsAre(1, 1, 0));
    wait(2200ms);
    EXPECT_EQ(findText("3/3")->parent()->alpha(), 1);

    // Loading the settings again shows that the refill was stored and not just kept in memory.
    loadSettings();
    EXPECT_EQ(foundation::Settings::getProperty("numUndoLastMove")->value.toUInt(), 3u);
}

TEST_F(UndoLastMoveControlTest, WithoutAVideoOnlyATestSystemCanRefill) {
    control->enableOrDisableButton();
    EXPECT_FALSE(find<toolkit::SmallRefillButton>()->enabled());

    device.osName = "Windows 10";
    control->enableOrDisableButton();
    // No video is installed here, so the refill has to follow from the answer itself.
    answerOffer("OK");
    EXPECT_TRUE(stock().fullyEquipped());
}

} // namespace
} // namespace fennick::table
