#pragma once

// The rewarded video from the ad network. Nothing stands in for a video that cannot be had: its caller is told so.

#include "ads/provider/Ads.h"
#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::ads {

/// Loads one video and shows it.
class VideoAdNetworkLoader final : public Object {
public:
    struct ShowTasks {
        Task<> abortion;
        Task<> completion;
        Task<> rewarded;
    };

    VideoAdNetworkLoader(QString placement, Task<> loadFailure, Task<> loadSuccess);

    /// Null before the loading, and once the video has failed or ended.
    [[nodiscard]] const std::shared_ptr<IVideoAd>& ad() const { return ad_; }

    void startLoading();
    void showAd(const ShowTasks& tasks);
    void disposeAd();

private:
    void onLoadSuccess();
    void onLoadFailed();
    void finish(const Task<>& task);

    QString placement_;
    Task<> loadFailure_;
    Task<> loadSuccess_;
    ShowTasks show_;
    std::shared_ptr<IVideoAd> ad_;
};

class VideoAdNetworkHandler final : public toolkit::VideoAdHandler {
public:
    using VideoAdHandler::VideoAdHandler;

    [[nodiscard]] bool ignoreAds() const override { return false; }
    [[nodiscard]] bool cachedAd() const override { return loader_ && loader_->ad(); }

    void loadAd() override;
    void showOrIgnoreAd() override;
    void disposeAd() override;

private:
    std::shared_ptr<VideoAdNetworkLoader> loader_;
};

} // namespace fennick::ads
