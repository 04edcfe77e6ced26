#include "ads/handlers/VideoAdNetworkHandler.h"

#include "ads/provider/AdProvider.h"

namespace fennick::ads {

// A whole load or show can end inside the call that starts it, and its task may start the next. So the functions here
// hold what they call by a pointer of their own.

VideoAdNetworkLoader::VideoAdNetworkLoader(QString placement, Task<> loadFailure, Task<> loadSuccess)
    : placement_(std::move(placement)), loadFailure_(std::move(loadFailure)), loadSuccess_(std::move(loadSuccess)) {}

void VideoAdNetworkLoader::startLoading() {
    auto& provider = AdProvider::instance();
    provider.resetVideoCache();
    if (!provider.supported())
        return loadFailure_();

    const auto ad = ad_ = provider.newVideoAdInstance(placement_);
    ad->addEventListener(AdNetworkEvent::VIDEO_LOAD_SUCCESS, this, &VideoAdNetworkLoader::onLoadSuccess);
    ad->addEventListener(AdNetworkEvent::VIDEO_LOAD_FAILED, this, &VideoAdNetworkLoader::onLoadFailed);
    ad->load();
}

void VideoAdNetworkLoader::onLoadSuccess() {
    ad_->removeEventListeners(AdNetworkEvent::VIDEO_LOAD_SUCCESS, this);
    ad_->removeEventListeners(AdNetworkEvent::VIDEO_LOAD_FAILED, this);
    loadSuccess_();
}

void VideoAdNetworkLoader::onLoadFailed() {
    finish(loadFailure_);
    // Whoever asked to see the video while it was still loading waits for an end as well.
    show_.abortion();
}

void VideoAdNetworkLoader::showAd(const ShowTasks& tasks) {
    show_ = tasks;
    const auto ad = ad_;
    if (!ad)
        return show_.abortion();

    const auto listen = [&](const AdNetworkEvent::Type& type, const std::function<void()>& handler) {
        ad->removeEventListeners(type, this);
        ad->addEventListener(type, this, handler);
    };
    listen(AdNetworkEvent::VIDEO_REWARDED, [this] { show_.rewarded(); });
    listen(AdNetworkEvent::VIDEO_CLOSED, [this] { finish(show_.completion); });
    listen(AdNetworkEvent::VIDEO_LEAVE_APPLICATION, [this] { finish(show_.abortion); });
    if (!ad->show() && ad_)
        finish(show_.abortion);
}

void VideoAdNetworkLoader::finish(const Task<>& task) {
    disposeAd();
    task();
}

void VideoAdNetworkLoader::disposeAd() {
    if (const auto ad = std::exchange(ad_, nullptr)) {
        ad->removeEventListeners(this);
        ad->dispose();
    }
}

void VideoAdNetworkHandler::loadAd() {
    if (cachedAd())
        return taskLoadSuccess();
    const auto loader = loader_ = make<VideoAdNetworkLoader>(unitName(), taskLoadFailure, taskLoadSuccess);
    loader->startLoading();
}

void VideoAdNetworkHandler::showOrIgnoreAd() {
    if (!cachedAd())
        return taskAbortion();
    const auto loader = loader_;
    loader->showAd({.abortion = taskAbortion, .completion = taskCompletion, .rewarded = taskRewarded});
}

void VideoAdNetworkHandler::disposeAd() {
    if (const auto loader = std::exchange(loader_, nullptr))
        loader->disposeAd();
}

} // namespace fennick::ads
