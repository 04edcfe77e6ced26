#pragma once

// Make one at the top of each benchmark. It keeps the benchmark away from the user's files and keychain, and leaves
// no process-wide state behind for the next.

#include "platform/Files.h"
#include "platform/ProtectedStorage.h"
#include "platform/core/ProcessWide.h"

#include <QTemporaryDir>

namespace fennick::bench {

class Sandbox {
public:
    Sandbox() {
        processWide<platform::Directories>().storage = storage_.path();
        replaceService<platform::ProtectedStorage, platform::MemoryProtectedStorage>();
    }
    ~Sandbox() { platform::resetProcessWideState(); }

private:
    QTemporaryDir storage_;
};

} // namespace fennick::bench
