#pragma once

// Plays the four card sounds, unless the player has muted them. An index without a sound does nothing.

#include "platform/core/Clock.h"
#include "platform/sound/SoundService.h"

#include <vector>

namespace fennick::table {

struct CardSoundSet {
    static constexpr int INDEX_DISCARDING = 0;
    static constexpr int INDEX_DRAG_AND_DROP = 1;
    static constexpr int INDEX_DRAWING = 2;
    static constexpr int INDEX_START_DISCARDING = 3;

    static constexpr Milliseconds DURATION_OF_DISCARDING{313};
    static constexpr Milliseconds DURATION_OF_DRAG_AND_DROP{131};
    static constexpr Milliseconds DURATION_OF_DRAWING{575};
    static constexpr Milliseconds DURATION_OF_START_DISCARDING{366};

    /// Takes what a SoundLoader has loaded.
    static void initialize(const std::vector<platform::SoundId>& soundIds);

    static bool mutedSound();
    static void setMutedSound(bool muted);

    static void playSoundDependingOnSettings(int index, int loops = 0);

    /// These act on the effect's last playback, muted or not.
    static void stopSound(int index);
    static void pauseSound(int index);
    static void resumeSound(int index);
};

} // namespace fennick::table
