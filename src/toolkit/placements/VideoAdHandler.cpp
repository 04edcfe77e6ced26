/*
 * Keeps the one video handler of the process, and lets a caller go on as soon as a video is ready
 * or has failed to load.
 */
#include "toolkit/placements/VideoAdHandler.h"

#include "platform/core/ProcessWide.h"

namespace fennick::toolkit {

namespace {

struct VideoSlot {
    std::shared_ptr<VideoAdHandler> handler = make<VideoAdHandler>();
};

} // namespace

VideoAdHandler& VideoAdHandler::instance() {
    return *processWide<VideoSlot>().handler;
}

void VideoAdHandler::setInstance(std::shared_ptr<VideoAdHandler> handler) {
    processWide<VideoSlot>().handler = std::move(handler);
}

void VideoAdHandler::preload(const Task<>& continuation) {
    if (cachedAd()) {
        continuation();
        return;
    }
    // Set before loading starts, since the base handler fails at once, inside loadAd(). Both
    // outcomes get the same task.
    taskLoadSuccess = continuation;
    taskLoadFailure = continuation;
    loadAd();
}

} // namespace fennick::toolkit
