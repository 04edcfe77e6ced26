/*
 * Decodes during the call and defers only the report, which a dead receiver's task skips.
 */
#include "platform/sound/SoundService.h"

#include "platform/core/Clock.h"

namespace fennick::platform {

void SoundService::load(const QString& path, Task<SoundId> loaded) {
    callLater({processOwner(), [sound = decode(path), loaded = std::move(loaded)] { loaded(sound); }});
}

} // namespace fennick::platform
