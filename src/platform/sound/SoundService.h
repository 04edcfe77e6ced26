#pragma once

// Short sound effects, loaded ahead of use and played by id. Reach it by service<SoundService>().

#include "platform/core/ProcessWide.h"
#include "platform/core/Task.h"

#include <QString>

namespace fennick::platform {

using SoundId = int;
/// One playback of a sound. Every call ignores a stream that has ended.
using StreamId = int;

/// Stands for a sound that could not be loaded; playing it is silent.
constexpr SoundId NO_SOUND = -1;
constexpr StreamId NO_STREAM = -1;

class SoundService {
public:
    /// The device's sound output, or silence where it has none.
    static std::unique_ptr<SoundService> makeDefault();

    virtual ~SoundService() = default;

    /// Whether anything can be heard.
    [[nodiscard]] virtual bool supported() const = 0;

    /// Always completes, on a later turn of the event loop.
    void load(const QString& path, Task<SoundId> loaded);

    /// Volumes run from 0 to 1. The sound plays once, and then `loops` times more.
    virtual StreamId play(SoundId sound, double leftVolume, double rightVolume, int loops) = 0;
    virtual void pause(StreamId stream) = 0;
    virtual void resume(StreamId stream) = 0;
    virtual void stop(StreamId stream) = 0;

protected:
    virtual SoundId decode(const QString& path) = 0;
};

} // namespace fennick::platform
