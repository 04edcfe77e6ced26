#pragma once

// The one point of contact with the ad network: it knows the ad unit of each placement and makes the ads.
// Each connector to a native extension is a subclass.

#include "ads/house/HouseAdvertClass.h"
#include "ads/provider/Ads.h"

#include <optional>

namespace fennick::ads {

struct AdUnit {
    /// The placement.
    QString name;
    QString id;
    QString testId;
};

enum class AdNetwork { PRIMARY, SECONDARY };

struct AdvertisingOptions {
    unsigned appId = 0;
    /// What stands in for an interstitial that the network cannot deliver.
    std::vector<HouseAdvertClass> houseAdverts;
    bool testAds = false;
    AdNetwork network = AdNetwork::PRIMARY;
};

class AdProvider : public EventDispatcher {
public:
    /// Puts the network's handlers into the placements, and creates and starts the connector.
    static void initialize(AdvertisingOptions options);
    /// The connector in use. There is one from initialize() on.
    static AdProvider& instance();

    [[nodiscard]] virtual bool supported() const = 0;

    /// Fills the table of ad units for a product. A connector also starts its extension.
    virtual void start(unsigned appId);
    /// Releases the extension.
    virtual void dispose() {}

    [[nodiscard]] const std::vector<AdUnit>& adUnits() const { return adUnits_; }
    [[nodiscard]] std::optional<AdUnit> getAdUnitOf(const QString& placement) const;
    /// The test id while test ads are enabled; empty for an unknown placement.
    [[nodiscard]] QString getAdUnitIdOf(const QString& placement) const;

    [[nodiscard]] std::shared_ptr<IBannerAd> newBannerAdInstance(const QString& placement) const;
    [[nodiscard]] std::shared_ptr<IInterstitialAd> newInterstitialAdInstance(const QString& placement) const;
    [[nodiscard]] std::shared_ptr<IVideoAd> newVideoAdInstance(const QString& placement) const;

    void resetInterstitialCache() { cachedInterstitialId.clear(); }
    void resetVideoCache() { cachedVideoId.clear(); }

    virtual void addSystemLoggingEntry(const platform::AdData& data, const QString& topic) const;

    /// Runs a call into the extension. If that fails, the error is logged under the topic and the result is false.
    bool attempt(const QString& topic, const std::function<void()>& call) const;

    bool testAdsEnabled = false;
    /// The units that the extension last reported as received.
    QString cachedInterstitialId;
    QString cachedVideoId;

protected:
    /// Makes an ad from its unit id.
    template <class Interface>
    using ClassType = std::function<std::shared_ptr<Interface>(const QString&)>;

    /// Fills the three slots with the connector's classes.
    virtual void determineAdClassTypes() = 0;

    ClassType<IBannerAd> classTypeBannerAd;
    ClassType<IInterstitialAd> classTypeInterstitialAd;
    ClassType<IVideoAd> classTypeVideoAd;

private:
    void initialize() final { determineAdClassTypes(); }

    std::vector<AdUnit> adUnits_;
};

} // namespace fennick::ads
