/*
 * Replaces the clock, storage folder, URL opener, protected storage and sound service on
 * construction, and resets the process-wide state on destruction.
 */
#include "driver/Sandbox.h"

#include "platform/Files.h"
#include "platform/ProtectedStorage.h"
#include "platform/UrlOpener.h"
#include "platform/sound/RecordingSoundService.h"

namespace fennick::tools {

Sandbox::Sandbox() : clock(replaceService<Clock, platform::ManualClock>()) {
    processWide<platform::Directories>().storage = storage_.path();
    processWide<platform::UrlOpener>().open = [](const QUrl&) { return true; };
    replaceService<platform::ProtectedStorage, platform::MemoryProtectedStorage>();
    replaceService<platform::SoundService, platform::RecordingSoundService>();
}

Sandbox::~Sandbox() {
    // Runs before the members are destroyed, so the state is reset while the temporary folder
    // still exists.
    platform::resetProcessWideState();
}

} // namespace fennick::tools
