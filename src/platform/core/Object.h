#pragma once

// The base of everything that has an identity and owns callbacks: elements, animations, requests, players.
// An object lives in a std::shared_ptr and is made by make<T>().

#include <concepts>
#include <memory>
#include <utility>

namespace fennick::platform {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    Object() = default;

    /// Runs right after construction. Unlike a constructor it may call virtual functions and bind callbacks to this.
    virtual void initialize() {}

private:
    friend struct ObjectFactory;
};

struct ObjectFactory {
    static void initialize(Object& object) { object.initialize(); }
};

template <std::derived_from<Object> T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    // Not make_shared: its code is long in the compiling, and weak pointers would keep the object's memory.
    std::shared_ptr<T> object(new T(std::forward<Args>(args)...));
    ObjectFactory::initialize(*object);
    return object;
}

/// An owning pointer to an object, keeping its type; null for null and for an object that is being destroyed.
template <class T>
std::shared_ptr<T> shared(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

template <class T>
std::weak_ptr<T> weak(T* object) {
    return shared(object);
}

/// An owner for the callbacks of something that is not an Object itself: they are skipped once it is gone.
class Lifetime final : public Object {};

} // namespace fennick::platform

namespace fennick {
using platform::Lifetime;
using platform::make;
using platform::Object;
using platform::shared;
using platform::weak;
} // namespace fennick
