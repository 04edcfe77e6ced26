#include "platform/core/EventDispatcher.h"
#include "platform/core/KeepAlive.h"
#include "support/Fixture.h"

#include <gmock/gmock.h>

namespace fennick::platform {
namespace {

using ::testing::ElementsAre;

struct NumberEvent : Event {
    static const EventType<NumberEvent> SENT;
    int number = 0;
};
inline constexpr EventType<NumberEvent> NumberEvent::SENT{"sent"};
constexpr EventType<> RISING{"rising", Bubbles::YES};

struct Node : EventDispatcher {
    std::shared_ptr<EventDispatcher> eventParent() const override { return parent.lock(); }
    void addNumber(const NumberEvent& event) { sum += event.number; }
    void addOne() { ++sum; }

    std::weak_ptr<Node> parent;
    int sum = 0;
};

using CallbackTest = test::Fixture;

TEST_F(CallbackTest, ADeadOwnersCallbacksAreSkipped) {
    const auto source = make<Node>();
    int calls = 0;
    const Task<> task{owner, [&] { ++calls; }};
    source->addEventListener(RISING, owner, [&] { ++calls; });
    owner.reset();

    task();
    source->dispatchEvent(RISING);

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(task);
    EXPECT_FALSE(source->hasEventListener(RISING));
}

TEST_F(CallbackTest, AnOwnerOutlivesTheCallbackThatDropsIt) {
    auto node = make<Node>();
    const std::weak_ptr<Node> watch = node;
    const Task<> task{node, [&] {
                          node.reset();
                          EXPECT_FALSE(watch.expired());
                      }};
    task();
    EXPECT_TRUE(watch.expired());
}

TEST_F(CallbackTest, ATaskMayReplaceItself) {
    std::vector<std::string> calls;
    Task<> task;
    task = {owner, [&, name = std::string(40, 'a')] {
                task = {owner, [&] { calls.emplace_back("second"); }};
                calls.push_back(name);
            }};
    task();
    task();
    EXPECT_THAT(calls, ElementsAre(std::string(40, 'a'), "second"));
}

TEST_F(CallbackTest, TheSameMethodCountsOnceAndIsRemovedAlone) {
    const auto source = make<Node>();
    const auto sink = make<Node>();
    for (int i = 0; i < 2; ++i) {
        source->addEventListener(NumberEvent::SENT, sink.get(), &Node::addNumber);
        source->addEventListener(NumberEvent::SENT, sink.get(), &Node::addOne);
    }
    source->dispatchEvent(NumberEvent::SENT, {.number = 10});
    EXPECT_EQ(sink->sum, 11);

    source->removeEventListener(NumberEvent::SENT, sink.get(), &Node::addNumber);
    source->dispatchEvent(NumberEvent::SENT, {.number = 10});
    Task<>{sink.get(), &Node::addOne}();
    EXPECT_EQ(sink->sum, 13);
}

TEST_F(CallbackTest, ADispatchSkipsRemovedListenersAndIgnoresNewOnes) {
    const auto source = make<Node>();
    const auto other = make<Lifetime>();
    std::vector<int> calls;
    source->addEventListener(RISING, owner, [&] {
        calls.push_back(1);
        source->removeEventListeners(other.get());
        source->addEventListener(RISING, owner, [&] { calls.push_back(4); });
    });
    source->addEventListener(RISING, other, [&] { calls.push_back(2); });
    source->addEventListener(RISING, owner, [&] { calls.push_back(3); });

    source->dispatchEvent(RISING);

    EXPECT_THAT(calls, ElementsAre(1, 3));
}

TEST_F(CallbackTest, AnEventBubblesAlongAPathThatAListenerDestroys) {
    const auto root = make<Node>();
    auto middle = make<Node>();
    auto leaf = make<Node>();
    middle->parent = root;
    leaf->parent = middle;
    leaf->addEventListener(RISING, owner, [&] { leaf = middle = nullptr; });
    middle->addEventListener(RISING, owner, [](const Event& event) {
        EXPECT_NE(event.target, event.currentTarget);
        event.preventDefault();
        event.stopPropagation();
    });
    root->addEventListener(RISING, root.get(), &Node::addOne);

    EXPECT_FALSE(leaf->dispatchEvent(RISING));
    EXPECT_EQ(root->sum, 0);
}

TEST_F(CallbackTest, AKeptObjectLivesUntilItsReleaseOrTheReset) {
    const auto kept = [] {
        const auto node = make<Node>();
        keepAlive(node.get());
        return std::weak_ptr(node);
    };
    const auto released = kept();
    const auto forgotten = kept();

    EXPECT_TRUE(releaseKeptAlive(released.lock().get()));
    EXPECT_TRUE(released.expired());
    EXPECT_FALSE(forgotten.expired());
    resetProcessWideState();
    EXPECT_TRUE(forgotten.expired());
}

} // namespace
} // namespace fennick::platform
