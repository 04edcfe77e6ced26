#pragma once

// One showing of a full-screen ad: the network's interstitial, or else a house advert. It keeps itself alive until its
// completion task has run, which happens exactly once.

#include "ads/house/HouseAdvertClass.h"
#include "ads/provider/Ads.h"
#include "toolkit/placements/InterstitialAdHandler.h"

namespace fennick::ads {

/// Loads an interstitial and shows it as soon as it is there. Ends in one of its two tasks.
class InterstitialAdNetworkLoader final : public Object {
public:
    InterstitialAdNetworkLoader(QString placement, Task<> loadFailure, Task<> completion);

    void startLoading();

private:
    void showAd();
    void finish(const Task<>& task);

    QString placement_;
    Task<> loadFailure_;
    Task<> completion_;
    std::shared_ptr<IInterstitialAd> ad_;
};

class InterstitialAdNetworkHandler final : public toolkit::InterstitialAdHandler {
public:
    static void setInternalAds(std::vector<HouseAdvertClass> classes);
    static bool hasInternalAd(HouseAdvertClass advertClass);
    /// The first of the list; null if there is none.
    static HouseAdvertClass getPreferredInternalAd();
    /// Each with the same chance; null if there is none.
    static HouseAdvertClass getRandomInternalAd();

    using InterstitialAdHandler::InterstitialAdHandler;

    [[nodiscard]] bool ignoreAds() const override { return false; }

    void showOrIgnoreAd() override;

private:
    void showRandomInternalAd();
    void complete();

    std::shared_ptr<InterstitialAdNetworkLoader> loader_;
};

} // namespace fennick::ads
