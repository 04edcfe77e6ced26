/*
 * Keeps a dispatcher's listeners in order of registration and delivers events to them, first at
 * the target and then, for a bubbling type, at its ancestors. Adding and removing share one purge,
 * which marks entries before it drops them. Delivery walks a snapshot and checks that mark, so a
 * handler may change the list while an event is under way.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace fennick::platform {

struct EventDispatcher::Listener {
    const EventTypeBase* type;
    Owner owner;
    MethodKey key;
    std::function<void(Event&)> handler;
    // A snapshot in notifyListeners() may still hold an entry that has left the list; this mark
    // keeps it from being called.
    bool removed = false;

    [[nodiscard]] bool belongsTo(const Object* object) const { return owner.lock().get() == object; }
    [[nodiscard]] bool hears(const EventTypeBase* other) const { return type == other && owner.alive(); }
};

void EventDispatcher::add(const EventTypeBase& type, const Owner& owner, MethodKey key,
                          std::function<void(Event&)> handler) {
    // Long-lived dispatchers would otherwise collect the listeners of every screen that ever was.
    removeIf([](const Listener& listener) { return !listener.owner.alive(); });

    const auto same = [&](const auto& listener) {
        return listener->type == &type && listener->key == key && listener->belongsTo(owner.lock().get());
    };
    // Only methods are checked for a duplicate. Function objects share the empty key, so two of
    // them from one owner are both added.
    if (key == MethodKey{} || std::ranges::none_of(listeners_, same))
        listeners_.push_back(std::make_shared<Listener>(Listener{&type, owner, key, std::move(handler)}));
}

void EventDispatcher::remove(const EventTypeBase& type, const Object* owner, MethodKey key) {
    removeIf([&](const Listener& each) { return each.type == &type && each.key == key && each.belongsTo(owner); });
}

void EventDispatcher::removeEventListeners(const EventTypeBase& type, const Object* owner) {
    removeIf([&](const Listener& each) { return each.type == &type && each.belongsTo(owner); });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    removeIf([&](const Listener& each) { return each.belongsTo(owner); });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches) {
    // What a handler captured dies only once the list is whole again, since its destructor may come back here.
    std::vector<std::shared_ptr<Listener>> removed;
    for (const auto& listener : listeners_) {
        listener->removed = matches(*listener);
        if (listener->removed)
            removed.push_back(listener);
    }
    std::erase_if(listeners_, [](const auto& listener) { return listener->removed; });
}

bool EventDispatcher::hasEventListener(const EventTypeBase& type) const {
    return std::ranges::any_of(listeners_, [&](const auto& listener) { return listener->hears(&type); });
}

bool EventDispatcher::dispatch(const EventTypeBase& type, Event& event) {
    // The path is fixed and kept alive beforehand: a listener may take the target out of its tree.
    const auto self = shared(this);
    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    for (auto next = type.bubbles ? eventParent() : nullptr; next; next = next->eventParent())
        ancestors.push_back(next);

    event.type = &type;
    event.target = this;
    notifyListeners(event);
    for (const auto& ancestor : ancestors) {
        // Checked between dispatchers, not between listeners: if the target's first listener stops
        // the event, its second still hears it, but the parent does not.
        if (event.propagationStopped)
            break;
        ancestor->notifyListeners(event);
    }
    return !event.defaultPrevented;
}

void EventDispatcher::notifyListeners(Event& event) {
    // A listener that a handler adds here is not in the snapshot, so it misses the current event,
    // and the walk is not upset by the list growing.
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : listeners_) {
        if (listener->hears(event.type))
            snapshot.push_back(listener);
    }
    // With nobody to hear the event, prepareEvent() is skipped and currentTarget keeps its earlier
    // value.
    if (snapshot.empty())
        return;

    event.currentTarget = this;
    prepareEvent(event);
    for (const auto& listener : snapshot) {
        // An earlier handler may have removed this listener or let its owner die since the
        // snapshot was taken.
        if (const auto owner = listener->owner.lock(); owner && !listener->removed)
            listener->handler(event);
    }
}

} // namespace fennick::platform
