/*
 * Checks which life cycle events elements send, in which order, and that handlers may change the
 * tree while the events are going out. watch() writes the events of an element into a log under a
 * given name, and takeLog() settles the stage before it hands the log over and empties it. Coming
 * onto and leaving the stage is told at once, parents first, whereas creation, resize and update
 * wait for the layout and come from the children upwards.
 */
#include "display/elements/Shapes.h"
#include "support/gui/StageFixture.h"

namespace fennick::display {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifeCycleTest : public test::StageFixture {
protected:
    void watch(const ElementPtr& element, const std::string& name) {
        using namespace ElementEvent;
        for (const auto* type : {&ADDED_TO_STAGE, &CREATION_COMPLETE, &RESIZE, &UPDATE_COMPLETE, &REMOVED_FROM_STAGE})
            element->addEventListener(*type, owner, [=, this] { log.push_back(name + ' ' + std::string(type->name)); });
    }

    std::vector<std::string> takeLog() {
        settle();
        return std::exchange(log, {});
    }

    std::vector<std::string> log;
};

TEST_F(LifeCycleTest, EventsComeInTheirOrderAndCreationOnlyOnce) {
    auto parent = make<Group>();
    auto child = parent->add<Rect>();
    child->setSize(10, 10);
    watch(parent, "parent");
    watch(child, "child");

    stage().addElement(parent);
    // Read without settling, which shows that these events are sent from within addElement().
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("parent addedToStage", "child addedToStage"));
    EXPECT_THAT(takeLog(), ElementsAre("child creationComplete", "parent creationComplete", "child resize",
                                       "parent resize", "child updateComplete", "parent updateComplete"));

    stage().removeElement(parent);
    EXPECT_EQ(child->stage(), nullptr);
    stage().addElement(parent);
    // Coming back sends no creation event, and no resize or update either, as no size has changed.
    EXPECT_THAT(takeLog(), ElementsAre("parent removedFromStage", "child removedFromStage", "parent addedToStage",
                                       "child addedToStage"));
}

TEST_F(LifeCycleTest, AnElementMayInsertSiblingsAsItComesOntoTheStage) {
    auto view = make<Group>();
    auto frame = view->add<Group>();
    auto last = view->add<Group>();
    auto background = make<Rect>();
    watch(background, "background");
    watch(last, "last");
    // Inserting at 0 moves the frame to 1 and the last element to 2 while the stage is still
    // telling the children. Each must still be told once: going on by the old index would reach
    // the frame again.
    frame->addEventListener(ElementEvent::ADDED_TO_STAGE, owner, [&] { view->addElementAt(background, 0); });

    stage().addElement(view);
    EXPECT_THAT(log, ElementsAre("background addedToStage", "last addedToStage"));
    EXPECT_EQ(view->indexOf(frame.get()), 1);
}

TEST_F(LifeCycleTest, LayoutComesToRestWhenAHandlerSetsEqualSizes) {
    auto view = stage().add<Group>();
    view->setFullSize();
    auto panel = view->add<Rect>();
    int updates = 0;
    view->addEventListener(ElementEvent::UPDATE_COMPLETE, owner, [&] {
        ++updates;
        panel->setSize(view->width() / 3, view->height() / 7);
        panel->setPosition(view->width() / 3, 1);
    });
    settle();

    // The first update changes the panel and so causes a second one. That one sets the same values
    // again, which invalidates nothing, and the layout rests.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(panel->width(), 800.0 / 3);
    EXPECT_EQ(clock.pendingTasks(), 0) << "no timer runs when nothing moves";
}

TEST_F(LifeCycleTest, AHandlerThatNeverRestsDoesNotFreezeTheApp) {
    auto box = stage().add<Rect>();
    // Every update widens the box and so asks for another one. settle() has to return all the
    // same, with the stage still not at rest.
    box->addEventListener(ElementEvent::UPDATE_COMPLETE, owner, [&] { box->setWidth(box->width() + 1); });
    settle();
    EXPECT_FALSE(stage().atRest());

    box->removeEventListeners(owner.get());
    wait(20ms);
    EXPECT_TRUE(stage().atRest());
}

TEST_F(LifeCycleTest, OnlyWhatIsItselfLaidOutHearsOfAnUpdate) {
    auto view = stage().addColumn();
    view->setFullSize();
    auto table = view->add<Group>();
    table->setFullSize();
    auto card = table->add<Rect>();
    card->setSize(50, 70);
    settle();
    watch(view, "view");
    watch(table, "table");
    watch(card, "card");

    // Position, fill and alpha leave the card's own size alone, so no update is sent for them.
    card->setPosition(300, 200);
    card->setFill(SolidColor{0xFF0000});
    card->setAlpha(0.5);
    EXPECT_THAT(takeLog(), IsEmpty());

    card->setWidth(60);
    // The table is laid out again because its child changed size. Its own size comes from the
    // view, so nothing changes further up and the view hears nothing.
    EXPECT_THAT(takeLog(), ElementsAre("card resize", "card updateComplete", "table updateComplete"));
}

TEST_F(LifeCycleTest, AHandlerMayDestroyWhatIsStillToBeTold) {
    auto view = stage().add<Group>();
    auto first = view->add<Rect>();
    const std::weak_ptr second = view->add<Rect>();
    watch(second.lock(), "second");
    // With the local pointer gone the stage alone keeps the view and, through it, the second box.
    // Clearing the stage then destroys both while the creation events are still going out, whereas
    // the first box is held by the test.
    view.reset();
    first->addEventListener(ElementEvent::CREATION_COMPLETE, owner, [&] { stage().removeAllElements(); });

    EXPECT_THAT(takeLog(), ElementsAre("second removedFromStage"));
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(LifeCycleTest, AnElementThatAHandlerGivesAnotherParentHasOnlyThatOne) {
    const auto refuge = show<Group>();
    const auto goal = show<Group>();
    const auto wanderer = show<Group>();
    watch(wanderer->add<Rect>(), "child");
    settle();
    log.clear();
    // The handler runs in the middle of the move to the goal and puts the element elsewhere. The
    // goal must notice this and not list it too, or it would have two parents.
    wanderer->addEventListener(ElementEvent::REMOVED_FROM_STAGE, owner, [&] { refuge->addElement(wanderer); });

    goal->addElement(wanderer);
    EXPECT_EQ(wanderer->parent(), refuge.get());
    EXPECT_EQ(goal->numElements(), 0);
    EXPECT_THAT(takeLog(), ElementsAre("child addedToStage")) << "what is on the stage must not hear that it has left";
}

TEST_F(LifeCycleTest, NoLayoutRunsWhileATreeIsOnlyPartlyOnTheStage) {
    auto parent = make<Group>();
    watch(parent->add<Rect>(), "child");
    watch(parent, "parent");
    // The parent hears of the stage before its child does. The layout asked for here has to wait
    // until the child has been told, or the child would be created before it was added.
    parent->addEventListener(ElementEvent::ADDED_TO_STAGE, owner, [&] { stage().validateNow(); });

    stage().addElement(parent);
    EXPECT_THAT(takeLog(), ElementsAre("parent addedToStage", "child addedToStage", "child creationComplete",
                                       "parent creationComplete", "child updateComplete", "parent updateComplete"));
}

TEST_F(LifeCycleTest, AnElementCannotTakeTheFocusOffTheStage) {
    const auto clinging = show<Group>();
    clinging->setFocus();
    // Removal takes the focus away, and this handler tries to take it back while the element is
    // leaving.
    clinging->addEventListener(FocusEvent::FOCUS_OUT, owner, [&] { clinging->setFocus(); });
    clinging->removeFromParent();
    EXPECT_EQ(stage().focus(), nullptr) << "the keys would no longer reach the stage";
}

TEST_F(LifeCycleTest, AnElementOutlivesItsStageSafely) {
    auto survivor = show<Group>()->add<Rect>();
    // This replaces the stage. The test still holds the box, whose stage must then read as null,
    // and it can join the new stage and fill it.
    openStage({{480, 800}});
    EXPECT_EQ(survivor->stage(), nullptr);

    survivor->setFullSize();
    stage().addElement(survivor);
    settle();
    EXPECT_EQ(survivor->size(), QSizeF(480, 800));
}

} // namespace

} // namespace fennick::display
