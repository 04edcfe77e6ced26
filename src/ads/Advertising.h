#pragma once

// Starts the advertising. Until then the placements skip every ad.

#include "ads/handlers/InterstitialAdNetworkHandler.h"

namespace fennick::ads {

enum class AdNetwork { PRIMARY, SECONDARY };

struct AdvertisingOptions {
    unsigned appId = 0;
    /// What stands in for an interstitial that the network cannot deliver.
    std::vector<HouseAdvertClass> houseAdverts;
    bool testAds = false;
    AdNetwork network = AdNetwork::PRIMARY;
};

/// Puts the network's handlers into the placements, and creates and starts the connector.
void startAdvertising(AdvertisingOptions options);

/// The advertising of Fennick's free edition: its two house adverts, and the icons of its "More from" rows.
void startFennickAdvertising();

} // namespace fennick::ads
