#pragma once

// Typed events, and listeners that are bound to an owner as tasks are.
//
//     struct PageEvent : Event {
//         static const EventType<PageEvent> TURNED;
//         int page = 0;
//     };
//     inline constexpr EventType<PageEvent> PageEvent::TURNED{"turned"};
//
//     paginator->addEventListener(PageEvent::TURNED, this, &Screen::showPage); // takes the event, or nothing
//     paginator->dispatchEvent(PageEvent::TURNED, {.page = 2});

#include "platform/core/Task.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace fennick::platform {

class EventDispatcher;

enum class Bubbles { NO, YES };

/// What identifies a kind of event. Two types are the same only if they are the same constant.
struct EventTypeBase {
    constexpr explicit EventTypeBase(std::string_view typeName, Bubbles bubbling = Bubbles::NO)
        : name(typeName), bubbles(bubbling == Bubbles::YES) {}
    EventTypeBase(const EventTypeBase&) = delete;
    EventTypeBase& operator=(const EventTypeBase&) = delete;

    std::string_view name;
    bool bubbles;
};

/// The base of every payload. The dispatcher fills in these fields.
struct Event {
    const EventTypeBase* type = nullptr;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    mutable bool defaultPrevented = false;
    mutable bool propagationStopped = false;

    /// Asks the sender to leave out what it would do next.
    void preventDefault() const { defaultPrevented = true; }
    /// Lets the current target's listeners finish, and keeps the event from its ancestors.
    void stopPropagation() const { propagationStopped = true; }
};

template <class Payload = Event>
struct EventType : EventTypeBase {
    using EventTypeBase::EventTypeBase;
};

class EventDispatcher : public Object {
public:
    /// Listens with a method of the owner. Adding the same method of the same owner twice counts once.
    template <class Payload, class T, class Base, class Method>
    void addEventListener(const EventType<Payload>& type, T* owner, Method Base::*method) {
        if constexpr (std::is_invocable_v<decltype(method), T*, Payload&>)
            add(type, owner, keyOf(method), [=](Event& event) { (owner->*method)(static_cast<Payload&>(event)); });
        else
            add(type, owner, keyOf(method), [=](Event&) { (owner->*method)(); });
    }

    /// Listens with a function object, for as long as the owner lives.
    template <class Payload, class Handler, class = std::enable_if_t<!std::is_member_pointer_v<Handler>>>
    void addEventListener(const EventType<Payload>& type, const Owner& owner, Handler handler) {
        add(type, owner, {}, [handler = std::move(handler)](Event& event) {
            if constexpr (std::is_invocable_v<Handler, Payload&>)
                handler(static_cast<Payload&>(event));
            else
                handler();
        });
    }

    template <class Base, class Method>
    void removeEventListener(const EventTypeBase& type, const Object* owner, Method Base::*method) {
        remove(type, owner, keyOf(method));
    }

    /// Removes all that an owner has added for one type, or for any type.
    void removeEventListeners(const EventTypeBase& type, const Object* owner);
    void removeEventListeners(const Object* owner);

    [[nodiscard]] bool hasEventListener(const EventTypeBase& type) const;

    /// Calls the listeners in order of registration; then, if the type bubbles, those of the ancestors.
    /// Returns false if a listener prevented the default.
    template <class Payload>
    bool dispatchEvent(const EventType<Payload>& type, std::type_identity_t<Payload> event = {}) {
        return dispatch(type, event);
    }

protected:
    /// Where a bubbling event goes next.
    [[nodiscard]] virtual std::shared_ptr<EventDispatcher> eventParent() const { return nullptr; }

    /// Runs before this dispatcher's listeners hear an event, e.g. to put a point into its own coordinates.
    virtual void prepareEvent(Event&) {}

private:
    struct Listener;

    /// The bytes of a pointer to a method; all zero for a function object, which has no identity.
    using MethodKey = std::array<std::byte, sizeof(void (Object::*)())>;

    template <class Method>
    static MethodKey keyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void add(const EventTypeBase& type, const Owner& owner, MethodKey key, std::function<void(Event&)> handler);
    void remove(const EventTypeBase& type, const Object* owner, MethodKey key);
    void removeIf(const std::function<bool(const Listener&)>& matches);
    bool dispatch(const EventTypeBase& type, Event& event);
    void notifyListeners(Event& event);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace fennick::platform

namespace fennick {
using platform::Bubbles;
using platform::Event;
using platform::EventDispatcher;
using platform::EventType;
} // namespace fennick
