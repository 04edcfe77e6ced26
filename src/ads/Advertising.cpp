#include "ads/Advertising.h"

#include "ads/connectors/PrimaryAdNetwork.h"
#include "ads/connectors/SecondaryAdNetwork.h"
#include "ads/handlers/BannerAdNetworkHandler.h"
#include "ads/handlers/VideoAdNetworkHandler.h"
#include "ads/house/AppIcon.h"
#include "ads/house/FreeAndPremiumEdition.h"
#include "ads/house/MoreFromBanner.h"
#include "ads/house/PremiumEdition.h"
#include "foundation/AppAppearance.h"

namespace fennick::ads {

void startAdvertising(AdvertisingOptions options) {
    toolkit::BannerAdHandler::setInstance(make<BannerAdNetworkHandler>());
    toolkit::VideoAdHandler::setInstance(make<VideoAdNetworkHandler>());
    toolkit::InterstitialAdHandler::setClassType([](const QString& unitName, display::Element& owner) {
        return make<InterstitialAdNetworkHandler>(unitName, owner);
    });
    InterstitialAdNetworkHandler::setInternalAds(std::move(options.houseAdverts));

    if (options.network == AdNetwork::PRIMARY)
        AdProvider::setInstance(make<primary::AdNetworkProvider>());
    else
        AdProvider::setInstance(make<secondary::AdNetworkProvider>());
    AdProvider::instance().start(options.appId);
    AdProvider::instance().testAdsEnabled = options.testAds;
}

void startFennickAdvertising() {
    startAdvertising({.appId = foundation::AppAppearance::appId(), .houseAdverts = {make<FennickPE>, make<Corvell>}});
    MoreFromAd::setAppIcons({AppIcon::fennickPE(), AppIcon::corvell(), AppIcon::corvellPE()});
}

} // namespace fennick::ads
