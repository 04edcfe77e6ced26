/*
 * Taps, presses and drags on a row of four tabs and compares the reported clicks with the look of
 * each tab. The fixture records the selected index with every click event, so a test can check
 * both how many clicks came and which tab each selected.
 */
#include "toolkit/frame/TabBar.h"

#include "support/gui/StageFixture.h"

namespace fennick::toolkit {
namespace {

using foundation::BaseColors;

class TabBarTest : public test::StageFixture {
protected:
    // The bar is created by its member initializer before this body runs. The listener reads
    // selectedIndex() during the event, so the selection must already have changed when the click
    // is sent.
    TabBarTest() {
        for (const char* text : {"One", "Two", "Three", "Four"})
            tabs->addItem(text, Symbols::PLAYER, Symbols::SCALE_FACTOR_S);
        tabs->setLookOfItems(BaseColors::WHITE, "mTextBold");
        tabs->addEventListener(TabBar::ITEM_CLICK, owner, [this] { clicks.push_back(tabs->selectedIndex()); });
        settle();
    }

    // Checks all four tabs, so a former selection that keeps its colour or line is noticed too.
    void expectOnlySelected(int selected) {
        for (int index = 0; index < 4; ++index) {
            const TabItem& tab = tabs->getItemAt(index);
            EXPECT_EQ(tab.button().label()->color(), index == selected ? BaseColors::GREEN : BaseColors::GREY) << index;
            EXPECT_EQ(tab.tabLine().fillAlpha(), index == selected ? 1 : 0) << index;
            EXPECT_EQ(tab.tabLineBackground().fillAlpha(), 0.1) << index;
        }
    }

    std::shared_ptr<TabBar> tabs = show<TabBar>(BaseColors::GREY, BaseColors::GREEN);
    std::vector<int> clicks;
};

TEST_F(TabBarTest, OnlyAClickOnAnotherTabIsReported) {
    // Four tabs share 800 evenly, so the last one starts at 3 * 200 = 600.
    EXPECT_EQ(tabs->getItemAt(3).stageBounds().left(), 600);
    expectOnlySelected(0);

    tapText("Three");
    expectOnlySelected(2);

    // Pressing the selected tab dims its line but reports nothing on release; nor does a drag that
    // starts on one tab and ends on another.
    press(centerOf(tabs->getItemAt(2)));
    EXPECT_EQ(tabs->getItemAt(2).tabLine().fillAlpha(), 0.5);
    release(centerOf(tabs->getItemAt(2)));
    drag(centerOf(tabs->getItemAt(0)), centerOf(tabs->getItemAt(1)));
    expectOnlySelected(2);
    EXPECT_EQ(clicks, std::vector{2});
}

TEST_F(TabBarTest, ATabWithDisabledContentStaysInertWhenTheRowIsEnabledAgain) {
    // Disabled on its own before the whole row, so enabling the row must not wake it. Of the three
    // taps only the one on "Four" counts.
    tabs->getItemAt(1).contentGroup().setEnabled(false);
    tabs->setEnablingOfItems(false);
    tapText("Three");
    tabs->setEnablingOfItems(true);
    tapText("Two");
    tapText("Four");
    EXPECT_EQ(clicks, std::vector{3});
}

TEST_F(TabBarTest, ATabStillClicksAfterChangingItsButtonAndItsDisplay) {
    TabItem& tab = tabs->getItemAt(1);
    // The button is exchanged, so it is fetched anew through button() each time, and clicks have
    // to reach the bar from the new one.
    tab.replaceButton(LabelPosition::BOTTOM);
    tab.toggleBetweenLabelAndSymbol();
    EXPECT_TRUE(showsText("Two"));
    EXPECT_FALSE(tab.button().symbol()->visible());

    rotate();
    tab.toggleBetweenLabelAndSymbol();
    settle();
    EXPECT_FALSE(showsText("Two"));
    tap(*tab.button().symbol());
    expectOnlySelected(1);
}

} // namespace
} // namespace fennick::toolkit
