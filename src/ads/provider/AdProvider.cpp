/*
 * Sets up the connector to the ad network and makes ads by placement name. initialize() installs
 * the handlers, puts the connector into a process-wide slot and starts it, whereupon start() fills
 * the table of ad units for the product. To make an ad, the placement's id is looked up in that
 * table and passed to the factory that the connector supplied in determineAdClassTypes(). Calls
 * into the extension can go through attempt(), which turns its errors into log entries.
 */
#include "ads/provider/AdProvider.h"

#include "ads/connectors/PrimaryAdNetwork.h"
#include "ads/connectors/SecondaryAdNetwork.h"
#include "ads/handlers/BannerAdNetworkHandler.h"
#include "ads/handlers/InterstitialAdNetworkHandler.h"
#include "ads/handlers/VideoAdNetworkHandler.h"
#include "foundation/SystemLogging.h"
#include "foundation/appearance/AppAppearance.h"
#include "platform/BuildConfiguration.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>

namespace fennick::ads {

namespace {

using foundation::AppAppearance;
using namespace configuration;

struct Placement {
    const char* name;
    /// The ad format, by its test id: in Quillo, and in the other products.
    const char* quilloTestId;
    const char* testId;
};

// The order matters: a placement's position here is the position of its id in the product's
// comma-separated list. "GameOver" stands fourth and takes the fourth id, so a new placement must
// go to the same place in each list.
constexpr std::array PLACEMENTS{
    Placement{"Banner", TEST_BANNER_ID, TEST_BANNER_ID},
    Placement{"GameAbort", TEST_INTERSTITIAL_ID, TEST_INTERSTITIAL_VIDEO_ID},
    Placement{"GameOptionsBeforeStart", TEST_INTERSTITIAL_VIDEO_ID, TEST_INTERSTITIAL_ID},
    Placement{"GameOver", TEST_INTERSTITIAL_ID, TEST_INTERSTITIAL_ID},
    Placement{"Personalization", TEST_INTERSTITIAL_VIDEO_ID, TEST_INTERSTITIAL_VIDEO_ID},
    Placement{"UndoLastMove", TEST_REWARDED_ID, TEST_REWARDED_ID},
};

/// Each lists a product's unit ids in the order of the placements.
constexpr std::array UNITS_OF_PRODUCTS{
    std::pair{AppAppearance::QUILLO_ID, AD_UNITS_1},
    std::pair{AppAppearance::FENNICK_ID, AD_UNITS_2},
    std::pair{AppAppearance::CORVELL_ID, AD_UNITS_3},
};

// Owns the connector; replacing the pointer lets go of the one before.
struct ProviderSlot {
    std::shared_ptr<AdProvider> provider;
};

} // namespace

AdProvider& AdProvider::instance() {
    return *processWide<ProviderSlot>().provider;
}

void AdProvider::initialize(AdvertisingOptions options) {
    toolkit::BannerAdHandler::setInstance(make<BannerAdNetworkHandler>());
    toolkit::VideoAdHandler::setInstance(make<VideoAdNetworkHandler>());
    // A factory and not an instance, because each interstitial handler belongs to one unit name
    // and one owner.
    toolkit::InterstitialAdHandler::setClassType([](const QString& unitName, display::Element& owner) {
        return make<InterstitialAdNetworkHandler>(unitName, owner);
    });
    InterstitialAdNetworkHandler::setInternalAds(std::move(options.houseAdverts));

    // A reference to the slot itself, so instance() already gives the new connector while start()
    // runs.
    auto& provider = processWide<ProviderSlot>().provider;
    if (options.network == AdNetwork::PRIMARY)
        provider = make<primary::AdNetworkProvider>();
    else
        provider = make<secondary::AdNetworkProvider>();
    provider->start(options.appId);
    // The flag is read at each lookup and not when the table is filled, so it can be changed later
    // without another start().
    provider->testAdsEnabled = options.testAds;
}

// A product that is not listed leaves the table empty, and lookups then give an empty id.
void AdProvider::start(unsigned appId) {
    for (const auto& [product, units] : UNITS_OF_PRODUCTS) {
        if (product != appId)
            continue;
        const QStringList ids = QString(units).split(u',');
        for (int index = 0; const Placement& placement : PLACEMENTS) {
            // The test formats differ by product: "GameAbort" tests with a plain interstitial in
            // Quillo and with an interstitial video in the others.
            const auto testId = appId == AppAppearance::QUILLO_ID ? placement.quilloTestId : placement.testId;
            // value() gives an empty string past the end of the list, so a list that is too short
            // yields empty ids and no crash.
            adUnits_.push_back({placement.name, ids.value(index++), testId});
        }
    }
}

std::optional<AdUnit> AdProvider::getAdUnitOf(const QString& placement) const {
    const auto unit = std::ranges::find(adUnits_, placement, &AdUnit::name);
    return unit == adUnits_.end() ? std::nullopt : std::optional(*unit);
}

QString AdProvider::getAdUnitIdOf(const QString& placement) const {
    const AdUnit unit = getAdUnitOf(placement).value_or(AdUnit{});
    return testAdsEnabled ? unit.testId : unit.id;
}

// The factory is called even for an unknown placement, then with an empty id.
std::shared_ptr<IBannerAd> AdProvider::newBannerAdInstance(const QString& placement) const {
    return classTypeBannerAd(getAdUnitIdOf(placement));
}

std::shared_ptr<IInterstitialAd> AdProvider::newInterstitialAdInstance(const QString& placement) const {
    return classTypeInterstitialAd(getAdUnitIdOf(placement));
}

std::shared_ptr<IVideoAd> AdProvider::newVideoAdInstance(const QString& placement) const {
    return classTypeVideoAd(getAdUnitIdOf(placement));
}

// Data that is not a string is logged with an empty text, so that the topic at least is recorded.
// A connector can override this to write out more.
void AdProvider::addSystemLoggingEntry(const platform::AdData& data, const QString& topic) const {
    const auto* text = std::get_if<QString>(&data);
    foundation::SystemLogging::addEntry(text ? *text : QString(), topic);
}

// Catches the extension's own error type alone; other exceptions pass on to the caller. An error
// with number 3 and the text "no fill" is logged as "3: no fill".
bool AdProvider::attempt(const QString& topic, const std::function<void()>& call) const {
    try {
        call();
        return true;
    } catch (const platform::AdExtensionError& error) {
        addSystemLoggingEntry(QString::number(error.number) + ": " + error.what(), topic);
        return false;
    }
}

} // namespace fennick::ads
