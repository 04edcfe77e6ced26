/*
 * Makes one shared owner on first use and hands out weak references to it.
 */
#include "platform/core/Task.h"

#include "platform/core/ProcessWide.h"

namespace fennick::platform {

Owner processOwner() {
    struct State {
        std::shared_ptr<Lifetime> lifetime = make<Lifetime>();
    };
    return processWide<State>().lifetime;
}

} // namespace fennick::platform
