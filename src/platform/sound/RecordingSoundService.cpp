/*
 * Notes the file names of played sounds, with list positions serving as sound and stream ids.
 */
#include "platform/sound/RecordingSoundService.h"

#include <QFileInfo>

namespace fennick::platform {

StreamId RecordingSoundService::play(SoundId sound, double, double, int) {
    if (sound < 0 || sound >= fileNames_.size())
        return NO_STREAM;
    played << fileNames_[sound];
    return static_cast<StreamId>(played.size() - 1);
}

SoundId RecordingSoundService::decode(const QString& path) {
    const QFileInfo file(path);
    // Only existence is checked, so a file of any content gets an id.
    if (!file.isFile())
        return NO_SOUND;
    fileNames_ << file.fileName();
    return static_cast<SoundId>(fileNames_.size() - 1);
}

} // namespace fennick::platform
