#include "platform/core/ProcessWide.h"

#include <vector>

namespace fennick::platform {

namespace {

std::vector<void (*)()>& destructors() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void detail::atProcessWideReset(void (*destroy)()) {
    destructors().push_back(destroy);
}

void resetProcessWideState() {
    // A destructor may use state that is already gone and so make it anew; the loop takes that too.
    while (!destructors().empty()) {
        const auto destroy = destructors().back();
        destructors().pop_back();
        destroy();
    }
}

} // namespace fennick::platform
