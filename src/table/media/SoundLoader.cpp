/*
 * Loads a fixed list of sound files as a chain, in which each completion stores its id and
 * requests the next file. The length of the cache is the position of the file in progress, so the
 * ids end up in the order of the file names.
 */
#include "table/media/SoundLoader.h"

#include "foundation/SystemLogging.h"
#include "platform/Files.h"

namespace fennick::table {

using foundation::SystemLogging;
using platform::SoundId;
using platform::SoundService;

namespace {

constexpr std::array FILE_NAMES{"discarding_128.mp3", "drag_and_drop_128.mp3", "drawing_128.mp3",
                                "start_discarding_128.mp3"};
constexpr const char* LOG_TOPIC = "System start";

struct LoaderState {
    bool loadingComplete = false;
};

} // namespace

bool SoundLoader::loadingComplete() {
    return processWide<LoaderState>().loadingComplete;
}

void SoundLoader::startLoading() {
    processWide<LoaderState>().loadingComplete = false;
    cache_.clear();
    load_ = make<Lifetime>();
    SystemLogging::addEntry(service<SoundService>().supported() ? "Sound is supported" : "Sound is not supported",
                            LOG_TOPIC);
    loadNext();
}

std::vector<SoundId> SoundLoader::flushAllFromCache() {
    load_.reset();
    return std::exchange(cache_, {});
}

// Needs a file still to be loaded: at() throws once the cache holds all four ids.
QString SoundLoader::currentPath() const {
    return platform::installPath(folder_ + FILE_NAMES.at(cache_.size()));
}

void SoundLoader::loadNext() {
    service<SoundService>().load(currentPath(), {load_, [this](SoundId sound) { shared(this)->onLoaded(sound); }});
}

void SoundLoader::onLoaded(SoundId sound) {
    // Logged before the id is stored, since storing it moves currentPath() on. A failed file still
    // takes its place, which keeps later ids at their indices.
    if (sound == platform::NO_SOUND && service<SoundService>().supported())
        SystemLogging::addEntry("Cannot read the sound " + currentPath(), LOG_TOPIC);
    cache_.push_back(sound);

    if (cache_.size() < FILE_NAMES.size()) {
        loadNext();
        dispatchEvent(LOADING_SOUND_COMPLETE);
    } else {
        // Set first, so that listeners already find it true.
        processWide<LoaderState>().loadingComplete = true;
        dispatchEvent(LOADING_ALL_SOUNDS_COMPLETE);
    }
}

} // namespace fennick::table
