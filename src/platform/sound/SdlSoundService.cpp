// The real sound service, on SDL2_mixer.

#include "platform/core/Timer.h"
#include "platform/sound/SoundService.h"

#include <QFile>
#include <QScopeGuard>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fennick::platform {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 16;
constexpr int ALL_VOICES = -1;
// An open device is fed silence all the time, even when paused, so it is closed while there is nothing to play.
// Opening it takes a moment, and so it stays open over the pauses of a game.
constexpr Milliseconds OPEN_AFTER_LOADING = 200ms;
constexpr Milliseconds OPEN_AFTER_PLAYING = 30s;

/// On a machine without a sound card, the system's audio libraries fill standard error with their search for one.
[[nodiscard]] auto silenceStandardError() {
    const int original = dup(STDERR_FILENO);
    if (const int sink = open("/dev/null", O_WRONLY); sink >= 0) {
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    return qScopeGuard([original] {
        dup2(original, STDERR_FILENO);
        close(original);
    });
}

bool openDevice() {
    // SDL would otherwise swallow the signals that ask the app to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const auto quiet = silenceStandardError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // Sounds are decoded into the device's format, which must therefore be the same at every opening.
    constexpr int NO_CHANGES = 0;
    if (Mix_OpenAudioDevice(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_FRAMES, nullptr, NO_CHANGES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(VOICES);
    return true;
}

/// Left to itself, the mixer forgets to close a file whose format it does not know.
Mix_Chunk* readSound(const QString& path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromFile(QFile::encodeName(path).constData(), "rb"), &SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr;
}

Uint8 panningLevel(double volume) {
    return static_cast<Uint8>(std::lround(std::clamp(volume, 0.0, 1.0) * SDL_MAX_UINT8));
}

/// Streams take the voices in turn, so a new one displaces the oldest.
class SdlSoundService final : public SoundService {
public:
    SdlSoundService() { supported_ = keepOpenFor(OPEN_AFTER_LOADING); }

    ~SdlSoundService() override {
        std::ranges::for_each(sounds_, Mix_FreeChunk);
        if (deviceOpen_)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    [[nodiscard]] bool supported() const override { return supported_; }

    StreamId play(SoundId sound, double leftVolume, double rightVolume, int loops) override {
        if (sound < 0 || sound >= std::ssize(sounds_) || !keepOpenFor(OPEN_AFTER_PLAYING))
            return NO_STREAM;
        const int voice = nextStream_ % VOICES;
        Mix_HaltChannel(voice);
        Mix_SetPanning(voice, panningLevel(leftVolume), panningLevel(rightVolume));
        Mix_PlayChannel(voice, sounds_[static_cast<std::size_t>(sound)], loops);
        return nextStream_++;
    }

    void pause(StreamId stream) override { control(stream, Mix_Pause); }
    void resume(StreamId stream) override { control(stream, Mix_Resume); }
    void stop(StreamId stream) override { control(stream, Mix_HaltChannel); }

private:
    SoundId decode(const QString& path) override {
        const bool ready = supported_ && keepOpenFor(OPEN_AFTER_LOADING);
        Mix_Chunk* sound = ready ? readSound(path) : nullptr;
        if (!sound)
            return NO_SOUND;
        sounds_.push_back(sound);
        return static_cast<SoundId>(sounds_.size() - 1);
    }

    /// Returns whether the device is open.
    bool keepOpenFor(Milliseconds duration) {
        deviceOpen_ = deviceOpen_ || openDevice();
        if (deviceOpen_)
            idleTimer_.startRepeating(duration, {processOwner(), [this] { closeIfSilent(); }});
        return deviceOpen_;
    }

    void closeIfSilent() {
        if (Mix_Playing(ALL_VOICES) > 0)
            return;
        idleTimer_.stop();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO); // which polls for new devices
        deviceOpen_ = false;
    }

    /// Leaves alone a voice that has passed to a later stream. To the mixer, voice -1 would mean all of them.
    template <class Action>
    void control(StreamId stream, Action action) const {
        if (deviceOpen_ && stream >= std::max(nextStream_ - VOICES, 0) && stream < nextStream_)
            action(stream % VOICES);
    }

    bool supported_ = false;
    bool deviceOpen_ = false;
    Timer idleTimer_;
    std::vector<Mix_Chunk*> sounds_;
    StreamId nextStream_ = 0;
};

} // namespace

std::unique_ptr<SoundService> SoundService::makeDefault() {
    return std::make_unique<SdlSoundService>();
}

} // namespace fennick::platform
