#pragma once

// The ad network's banner over the banner strip, or the app's own banner in it where the network is not supported.

#include "ads/provider/Ads.h"
#include "toolkit/placements/BannerAdHandler.h"

namespace fennick::ads {

class BannerAdNetworkHandler final : public toolkit::BannerAdHandler {
public:
    using BannerAdHandler::BannerAdHandler;

    [[nodiscard]] bool ignoreAds() const override { return false; }

    void showOrIgnoreAd() override;
    /// Leaves the app's own banner alone: that belongs to its screen.
    void disposeAd() override;

private:
    static void showInternalBanner();

    std::shared_ptr<IBannerAd> ad_;
};

} // namespace fennick::ads
