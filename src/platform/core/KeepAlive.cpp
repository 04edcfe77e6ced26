#include "platform/core/KeepAlive.h"

#include "platform/core/ProcessWide.h"

#include <unordered_map>

namespace fennick::platform {

namespace {

struct Holds {
    std::unordered_map<const Object*, std::shared_ptr<Object>> objects;

    // The dying objects may release others, so the map must stay whole while they go.
    ~Holds() {
        while (!objects.empty())
            std::exchange(objects, {}).clear();
    }
};

} // namespace

void keepAlive(Object* object) {
    processWide<Holds>().objects.emplace(object, object->shared_from_this());
}

std::shared_ptr<Object> releaseKeptAlive(const Object* object) {
    auto hold = processWide<Holds>().objects.extract(object);
    return hold ? std::move(hold.mapped()) : nullptr;
}

} // namespace fennick::platform
