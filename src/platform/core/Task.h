#pragma once

// A callback that is bound to an owner. The owner is held weakly and locked for the call, so a dead owner's task is
// skipped and an owner cannot die in mid-call. Capturing `this` in a task that `this` owns is therefore always safe.
//
//     request->taskComplete = {this, &Screen::showRanking};
//     request->taskAbort = {this, [this] { showWarning(); }};

#include "platform/core/Object.h"

#include <cassert>
#include <functional>
#include <type_traits>

namespace fennick::platform {

/// Names the owner of a callback, by raw or by shared pointer.
class Owner {
public:
    Owner(const Object* object) : object_(object->weak_from_this()) {
        assert(!object_.expired() && "bind callbacks in initialize(), not in a constructor");
    }
    template <std::derived_from<Object> T>
    Owner(const std::shared_ptr<T>& object) : Owner(object.get()) {}

    [[nodiscard]] std::shared_ptr<const Object> lock() const { return object_.lock(); }
    [[nodiscard]] bool alive() const { return !object_.expired(); }

private:
    std::weak_ptr<const Object> object_;
};

/// The owner of callbacks that belong to no object. It lives until the process-wide state is reset.
Owner processOwner();

template <class... Args>
class Task {
public:
    using Function = std::function<void(Args...)>;

    Task() = default;
    Task(Owner owner, Function function) : binding_(new Binding{std::move(owner), std::move(function)}) {}

    template <class T, class Base, class Method>
    Task(T* owner, Method Base::*method)
        : Task(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    /// Runs the task unless it is unset or its owner is gone. The task may replace or destroy itself.
    void operator()(Args... args) const {
        const auto binding = binding_;
        if (!binding)
            return;
        if (const auto owner = binding->owner.lock())
            binding->function(std::forward<Args>(args)...);
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return binding_ && binding_->owner.alive(); }

private:
    struct Binding {
        Owner owner;
        Function function;
    };

    std::shared_ptr<const Binding> binding_;
};

} // namespace fennick::platform

namespace fennick {
using platform::Owner;
using platform::processOwner;
using platform::Task;
} // namespace fennick
