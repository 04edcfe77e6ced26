/*
 * Checks button bars, action bars, lists, grids and tabbed navigators together with their skins,
 * both in their layout and in their answer to taps. A test hosts one control, sets its size or
 * items, lets the layout settle and then compares boxes, selection or ripples. Boxes are exact
 * numbers, so a change of a skin's paddings or bar heights shows up here.
 */
#include "display/controls/Scroller.h"
#include "display/elements/Label.h"
#include "theme/ThemeFixture.h"
#include "theme/hosts/ActionBar.h"
#include "theme/hosts/TabbedViewNavigator.h"
#include "theme/skins/ActionBarSkin.h"
#include "theme/skins/ListSkins.h"
#include "theme/skins/TabSkins.h"

namespace fennick::test {
namespace {

using namespace display;
using namespace theme;
using namespace theme::SkinStyle;

using BarAndListTest = ThemeFixture;

QRectF boxOf(const Element& element) {
    return {element.position(), element.size()};
}

// The group is empty and has just a width, so the numbers in the layout tests depend on nothing
// else.
ActionBar::Content contentOfWidth(double width) {
    const auto content = make<Group>();
    content->setWidth(width);
    return {content};
}

TEST_F(BarAndListTest, ABarKeepsItsSelectionOnlyIfItIsRequired) {
    const auto bar = host<ButtonBar>();
    bar->setItems({{"Day"}, {"Week"}});
    int changes = 0;
    bar->addEventListener(ControlEvent::CHANGE, owner, [&] { ++changes; });
    tapText("Week");
    EXPECT_EQ(bar->selectedIndex(), 1);
    tapText("Week");
    EXPECT_EQ(bar->selectedIndex(), -1);

    // Week on and Week off already make two changes. The index still gets from -1 to 0 afterwards,
    // so that step sends no event.
    bar->setRequireSelection(true);
    tapText("Day");
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(BarAndListTest, TheRippleOfASelectedBarButtonFadesUnderTheFinger) {
    const auto bar = host<ButtonBar>();
    bar->setItems({{"Day"}});
    // The release of the first pass selects the button. The second press therefore meets a
    // selected one, whose ripple is gone after 500 ms although the pointer is still down.
    for (const int held : {1, 0}) {
        settle();
        press(centerOf(*bar));
        wait(500ms);
        EXPECT_EQ(ripples().size(), held);
        release(centerOf(*bar));
        wait(2s);
    }
}

TEST_F(BarAndListTest, TheTitleOfAnActionBarKeepsClearOfItsGroups) {
    struct Case {
        HorizontalAlign align;
        double navigation, title, action;
        double x, width;
    };
    using enum HorizontalAlign;
    // The bar is 400 wide with a padding of 5. In the first case the title starts at 5 + 50 + 10 =
    // 65 and ends 10 before the action group at 315, which leaves 305 - 65 = 240. In the second it
    // is centred at (400 - 100) / 2 = 150. In the fourth and fifth the action group starts at 215,
    // so the title ends at 205; in the fifth it also has to shrink from 100 to 75.
    for (const Case& each : std::initializer_list<Case>{
             {LEFT, 50, 100, 80, 65, 240},
             {CENTER, 50, 100, 80, 150, 100},  // in the middle of the whole bar
             {CENTER, 180, 100, 20, 190, 100}, // moved right
             {CENTER, 20, 100, 180, 105, 100}, // moved left
             {CENTER, 120, 100, 180, 130, 75}, // moved left and narrowed
             {CENTER, 50, 380, 80, 60, 250},   // between both
             {CENTER, 190, 100, 190, 0, 0},    // the title's paddings leave nothing
         }) {
        const auto bar = host<ActionBar>();
        Label& title = bar->skinAs<ActionBarSkin>()->titleDisplay();
        bar->setWidth(400);
        bar->setStyle(PADDING, Padding::all(5));
        bar->setStyle(TITLE_ALIGN, each.align);
        bar->setTitlePadding(Padding::symmetric(10, 0));
        bar->setNavigationContent(contentOfWidth(each.navigation));
        bar->setActionContent(contentOfWidth(each.action));
        title.setWidth(each.title);
        settle();
        EXPECT_EQ(boxOf(title), QRectF(each.x, 5, each.width, 43));
        // Even a title that is left with no width stays visible.
        EXPECT_TRUE(title.visible());
    }
}

TEST_F(BarAndListTest, AnActionBarCutsItsTitleOrGivesItsPlaceToContent) {
    const auto bar = host<ActionBar>();
    const auto& skin = *bar->skinAs<ActionBarSkin>();
    bar->setTitle("The ranking of the week");
    bar->setActionContent(contentOfWidth(50));
    for (const int width : {100, 400}) {
        bar->setWidth(width);
        // The layout has to run before truncation can be asked for; the title fits at 400 but not
        // at 100.
        settle();
        EXPECT_EQ(skin.titleDisplay().isTruncated(), width == 100);
    }

    // Content takes the title's place: the label is hidden, and the group gets the 400 - 50 = 350
    // beside the action content.
    bar->setTitleContent(contentOfWidth(20));
    settle();
    EXPECT_FALSE(skin.titleDisplay().visible());
    EXPECT_EQ(boxOf(skin.titleGroup()), QRectF(0, 0, 350, 43));
    EXPECT_EQ(bar->titleContent()[0]->x(), 13);
    // The action content now fills all 50, nothing remains for the title group, and it is hidden.
    bar->setWidth(50);
    settle();
    EXPECT_FALSE(skin.titleGroup().visible());
}

TEST_F(BarAndListTest, ARowSendsASecondPressAndIsSelectedOnce) {
    const auto list = host<List>();
    list->setWidth(150);
    // The second text is far wider than the list. Equal row sizes show that it does not wrap.
    list->setItems({"Ada", QString("Ben ").repeated(30)});
    settle();
    const auto rows = findAll<LabelItemRenderer>();
    EXPECT_EQ(rows[1]->size(), rows[0]->size());
    // Two items still get the height of five rows.
    EXPECT_EQ(list->height(), 5 * rows[0]->height());

    int presses = 0;
    int changes = 0;
    list->addEventListener(PointerEvent::PRESS, owner, [&] { ++presses; });
    list->addEventListener(ControlEvent::CHANGE, owner, [&] { ++changes; });
    list->setStyle(SELECTED_ITEM_TEXT_COLOR, RED);
    tap(rows[1]);
    // A single tap reaches the list as two presses, but the second must not start another ripple.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(ripples().size(), 1);
    tap(rows[1]);
    // The second tap hits the selected row, so the selection neither changes nor is cleared.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(rows[1]->labelDisplay().color(), RED);
    EXPECT_NE(rows[0]->labelDisplay().color(), RED);
}

TEST_F(BarAndListTest, ARowThatIsScrolledAwayLosesItsRippleAndAnswersTheNextPress) {
    const auto list = host<List>();
    list->setItems({"a", "b", "c", "d", "e", "f"});
    list->setHeight(150);
    settle();
    const auto row = findAll<LabelItemRenderer>()[2];
    // The press starts on the row, but the movement turns it into a scroll: nothing is selected
    // and the ripple goes.
    drag(centerOf(*row), centerOf(*row) - QPointF(0, 40));
    wait(2s);
    EXPECT_TRUE(ripples().empty());
    EXPECT_EQ(list->selectedIndex(), -1);
    // The centre is computed again because the row has moved with the scrolling.
    press(centerOf(*row));
    EXPECT_EQ(findAll<InkRipple>(row.get()).size(), 1);
}

TEST_F(BarAndListTest, AGridSortsByTheTitleThatIsTapped) {
    const auto grid = host<MobileGrid>();
    const auto& skin = *grid->skinAs<MobileGridSkin>();
    grid->setSize(300, 200);
    grid->setColumns({"Name", "Points"});
    // Fetches the icon of the header button anew on every call, as sorting replaces it.
    const auto arrow = [&](int column) { return skin.headerGroup().buttonAt(column)->icon(); };

    tapText("Points");
    EXPECT_EQ(grid->sort(), (GridSort{1, false}));
    const Picture ascending = arrow(1);
    // A second tap on the same title flips the direction. A tap on another title starts with
    // ascending again and clears the arrow of the old column.
    tapText("Points");
    EXPECT_EQ(grid->sort(), (GridSort{1, true}));
    EXPECT_TRUE(arrow(1) && arrow(1) != ascending);
    tapText("Name");
    EXPECT_TRUE(arrow(0) == ascending && !arrow(1));
    // The header takes 56 of the 200, which leaves 144 for the rows.
    EXPECT_EQ(boxOf(skin.scroller()), QRectF(0, 56, 300, 144));
}

TEST_F(BarAndListTest, TheTabBarTakesItsRoomUnlessItIsAnOverlay) {
    const auto navigator = host<TabbedViewNavigator>();
    const auto& skin = *navigator->skinAs<TabbedViewNavigatorSkin>();
    navigator->setSize(300, 400);
    // Settles first, so that each comparison sees the layout after the latest change of style.
    const auto boxes = [&] {
        settle();
        return std::pair(skin.tabBar().y(), boxOf(skin.contentGroup()));
    };
    // The tab bar is 56 high: 400 - 56 = 344 is both its y at the bottom and the height of the
    // content. At the top it moves the content down by 56; as an overlay it stays there while the
    // content gets the full 400.
    EXPECT_EQ(boxes(), std::pair(344.0, QRectF(0, 0, 300, 344)));
    navigator->setStyle(TAB_LOCATION, TabLocation::TOP);
    EXPECT_EQ(boxes(), std::pair(0.0, QRectF(0, 56, 300, 344)));
    navigator->setOverlayControls(true);
    EXPECT_EQ(boxes(), std::pair(0.0, QRectF(0, 0, 300, 400)));
}

TEST_F(BarAndListTest, ADisabledTabIsPaleAndCannotBeChosen) {
    const auto navigator = host<TabbedViewNavigator>();
    navigator->setSize(300, 400);
    navigator->addTab("Offline")->add<Label>("At home");
    const auto online = navigator->addTab("Online");
    online->add<Label>("In the lobby");
    online->setEnabled(false);
    tapText("Online");
    // The tap changed nothing: the label is pale and the first tab's content is still shown.
    EXPECT_EQ(findText("Online")->alpha(), 0.25);
    EXPECT_TRUE(showsText("At home"));

    online->setEnabled(true);
    tapText("Online");
    // The second tap must not clear the selection, as it would on a ButtonBar that requires none.
    tapText("Online");
    EXPECT_EQ(navigator->selectedIndex(), 1);
    EXPECT_TRUE(showsText("In the lobby"));
    EXPECT_FALSE(showsText("At home"));
}

} // namespace
} // namespace fennick::test
