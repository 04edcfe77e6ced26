/*
 * Keeps one process-wide list of effects and a mute flag, and passes playback on to the sound
 * service. Playing records the stream it started, and stopping, pausing and resuming use that
 * record, so they reach just the latest playback of an index.
 */
#include "table/media/CardSoundSet.h"

namespace fennick::table {

using platform::SoundService;

namespace {

constexpr double LEFT_VOLUME = 1;
constexpr double RIGHT_VOLUME = 1;

struct Effect {
    platform::SoundId sound;
    platform::StreamId lastStream = platform::NO_STREAM;
};

struct SoundSetState {
    std::vector<Effect> effects;
    bool muted = false;
};

SoundSetState& state() {
    return processWide<SoundSetState>();
}

// The cast turns a negative index into a huge position, so one comparison rejects both ends. The
// pointer is valid until initialize() refills the list.
Effect* effectAt(int index) {
    const auto position = static_cast<std::size_t>(index);
    return position < state().effects.size() ? &state().effects[position] : nullptr;
}

void controlLastStream(int index, void (SoundService::*action)(platform::StreamId)) {
    if (const Effect* effect = effectAt(index))
        (service<SoundService>().*action)(effect->lastStream);
}

} // namespace

void CardSoundSet::initialize(const std::vector<platform::SoundId>& soundIds) {
    state().effects.clear();
    for (const platform::SoundId sound : soundIds)
        state().effects.push_back({sound});
}

bool CardSoundSet::mutedSound() {
    return state().muted;
}

void CardSoundSet::setMutedSound(bool muted) {
    state().muted = muted;
}

void CardSoundSet::playSoundDependingOnSettings(int index, int loops) {
    // Muting blocks new playback but keeps the recorded stream, so a sound that is already running
    // can still be stopped.
    if (Effect* effect = effectAt(index); effect && !mutedSound())
        effect->lastStream = service<SoundService>().play(effect->sound, LEFT_VOLUME, RIGHT_VOLUME, loops);
}

void CardSoundSet::stopSound(int index) {
    controlLastStream(index, &SoundService::stop);
}

void CardSoundSet::pauseSound(int index) {
    controlLastStream(index, &SoundService::pause);
}

void CardSoundSet::resumeSound(int index) {
    controlLastStream(index, &SoundService::resume);
}

} // namespace fennick::table
