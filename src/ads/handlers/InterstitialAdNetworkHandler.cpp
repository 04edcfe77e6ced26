/*
 * Runs one full-screen showing from load to completion. The handler starts a loader, which shows
 * the interstitial once it is loaded and then runs the completion, or runs the load failure, which
 * opens a random house advert instead. If that cannot be opened either, the showing completes at
 * once. The list of house adverts is shared by all handlers in the process.
 */
#include "ads/handlers/InterstitialAdNetworkHandler.h"

#include "ads/provider/AdProvider.h"
#include "display/navigation/Callout.h"
#include "foundation/MathExtension.h"
#include "platform/core/KeepAlive.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>

namespace fennick::ads {

namespace {

struct InternalAds {
    std::vector<HouseAdvertClass> classes;
};

} // namespace

InterstitialAdNetworkLoader::InterstitialAdNetworkLoader(QString placement, Task<> loadFailure, Task<> completion)
    : placement_(std::move(placement)), loadFailure_(std::move(loadFailure)), completion_(std::move(completion)) {}

void InterstitialAdNetworkLoader::startLoading() {
    auto& provider = AdProvider::instance();
    provider.resetInterstitialCache();
    if (!provider.supported())
        return loadFailure_();

    ad_ = provider.newInterstitialAdInstance(placement_);
    // Both listeners are attached before load(), because a connector can report the outcome inside
    // that call.
    ad_->addEventListener(AdNetworkEvent::INTERSTITIAL_LOAD_SUCCESS, this, &InterstitialAdNetworkLoader::showAd);
    ad_->addEventListener(AdNetworkEvent::INTERSTITIAL_LOAD_FAILED, this, [this] { finish(loadFailure_); });
    ad_->load();
}

void InterstitialAdNetworkLoader::showAd() {
    // The load listeners go first: a late load report must neither show the ad twice nor start a
    // house advert over it.
    ad_->removeEventListeners(this);
    // Leaving the app ends the showing as well. Whichever of the three comes first wins, since
    // finish() removes the listeners for the others.
    for (const auto* end : {&AdNetworkEvent::INTERSTITIAL_CLOSED, &AdNetworkEvent::INTERSTITIAL_LEAVE_APPLICATION,
                            &AdNetworkEvent::INTERSTITIAL_SHOW_FAILED})
        ad_->addEventListener(*end, this, [this] { finish(completion_); });
    ad_->show();
}

void InterstitialAdNetworkLoader::finish(const Task<>& task) {
    // Listeners and ad are cleared before the task, which may lead straight into the next showing.
    ad_->removeEventListeners(this);
    ad_->dispose();
    task();
}

void InterstitialAdNetworkHandler::setInternalAds(std::vector<HouseAdvertClass> classes) {
    processWide<InternalAds>().classes = std::move(classes);
}

bool InterstitialAdNetworkHandler::hasInternalAd(HouseAdvertClass advertClass) {
    return std::ranges::count(processWide<InternalAds>().classes, advertClass) > 0;
}

HouseAdvertClass InterstitialAdNetworkHandler::getPreferredInternalAd() {
    const auto& classes = processWide<InternalAds>().classes;
    // front() needs an element, so an empty list is answered with null.
    return classes.empty() ? nullptr : classes.front();
}

HouseAdvertClass InterstitialAdNetworkHandler::getRandomInternalAd() {
    const auto& classes = processWide<InternalAds>().classes;
    return classes.empty() ? nullptr : classes[foundation::MathExtension::randomInt(classes.size())];
}

void InterstitialAdNetworkHandler::showOrIgnoreAd() {
    // The load can fail and the showing complete inside startLoading(), which releases
    // keepAlive(). This pointer keeps the handler until the function returns.
    const auto self = shared(this);
    keepAlive(this);
    // Set before the loader is made, as the loader is given this task in its constructor.
    taskLoadFailure = {this, &InterstitialAdNetworkHandler::showRandomInternalAd};
    taskBeforeLoading();
    loader_ = make<InterstitialAdNetworkLoader>(unitName(), taskLoadFailure,
                                                Task<>{this, &InterstitialAdNetworkHandler::complete});
    loader_->startLoading();
}

void InterstitialAdNetworkHandler::showRandomInternalAd() {
    const auto advertClass = getRandomInternalAd();
    // Without an advert or a screen on stage to open it on, no close event would ever come, so the
    // completion runs now.
    if (!advertClass || !owner() || !owner()->stage())
        return complete();

    const auto advert = advertClass();
    advert->addEventListener(display::PopUpEvent::CLOSE, this, &InterstitialAdNetworkHandler::complete);
    // An advert that goes with its screen reports no close, and leaves nothing to move on from.
    advert->addEventListener(display::ElementEvent::REMOVED_FROM_STAGE, this,
                             [this] { std::ignore = releaseKeptAlive(this); });
    openInternalAd(advert, *owner())();
}

void InterstitialAdNetworkHandler::complete() {
    // The kept pointer serves as the once-only mark: the first end takes it, and a later one finds
    // null and skips the task. It also holds the handler while the task runs.
    if (const auto self = releaseKeptAlive(this))
        taskCompletion();
}

} // namespace fennick::ads
