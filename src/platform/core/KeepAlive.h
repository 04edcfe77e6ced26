#pragma once

// Lets a running request, animation or job live on although nobody else holds it. Unlike a pointer to itself, this
// hold also ends when the process-wide state is reset, so what is still running at exit is no leak.

#include "platform/core/Object.h"

namespace fennick::platform {

/// Holds the object until releaseKeptAlive(). Holding it twice counts once.
void keepAlive(Object* object);

/// Ends the hold, if there is one. Keep the result for as long as the object is still in use.
[[nodiscard]] std::shared_ptr<Object> releaseKeptAlive(const Object* object);

} // namespace fennick::platform

namespace fennick {
using platform::keepAlive;
using platform::releaseKeptAlive;
} // namespace fennick
