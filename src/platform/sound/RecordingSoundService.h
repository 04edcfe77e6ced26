#pragma once

// A silent sound service that notes what it is asked to do, for tests and tools.

#include "platform/sound/SoundService.h"

#include <QStringList>

namespace fennick::platform {

class RecordingSoundService final : public SoundService {
public:
    [[nodiscard]] bool supported() const override { return true; }

    StreamId play(SoundId sound, double leftVolume, double rightVolume, int loops) override;
    void pause(StreamId stream) override { paused << stream; }
    void resume(StreamId stream) override { resumed << stream; }
    void stop(StreamId stream) override { stopped << stream; }

    /// The file name of every sound played, such as "drawing_128.mp3". Its position is its stream id.
    QStringList played;
    QList<StreamId> paused;
    QList<StreamId> resumed;
    QList<StreamId> stopped;

private:
    SoundId decode(const QString& path) override;

    QStringList fileNames_;
};

} // namespace fennick::platform
