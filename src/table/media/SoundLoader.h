#pragma once

// Loads the four card sounds one after another, for CardSoundSet::initialize(). The load always completes: a file that
// cannot be read gives a silent id.

#include "platform/core/EventDispatcher.h"
#include "platform/sound/SoundService.h"

namespace fennick::table {

class SoundLoader final : public EventDispatcher {
public:
    /// After every file but the last.
    static constexpr EventType<> LOADING_SOUND_COMPLETE{"loadingSoundComplete"};
    static constexpr EventType<> LOADING_ALL_SOUNDS_COMPLETE{"loadingAllSoundsComplete"};

    static constexpr const char* SOUND_PATH = "assets/snd/";

    /// Whether any loader has loaded all four in this run.
    static bool loadingComplete();

    explicit SoundLoader(QString folder = SOUND_PATH) : folder_(std::move(folder)) {}

    void startLoading();
    /// The ids in the order of CardSoundSet's indices. Empties the loader.
    std::vector<platform::SoundId> flushAllFromCache();

private:
    [[nodiscard]] QString currentPath() const;
    void loadNext();
    void onLoaded(platform::SoundId sound);

    QString folder_;
    std::vector<platform::SoundId> cache_;
    /// Owns the pending completion, which is dropped when the loader starts afresh or is emptied.
    std::shared_ptr<Lifetime> load_;
};

} // namespace fennick::table
