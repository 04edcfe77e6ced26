/*
 * Connects the app's banner, interstitial and video ads to one extension that the whole process
 * shares. The ads call it through attempt(), which turns a failed call into a result or an event,
 * and its reports come back through ConnectedAd, where accept() can note or drop them. The ids of
 * cached ads are kept in the provider, so they outlast the single ad object. The ads do nothing on
 * an unsupported device, so callers check supported() before they wait for an event.
 */
#include "ads/connectors/PrimaryAdNetwork.h"

#include "ads/connectors/ConnectedAd.h"
#include "foundation/StringOperation.h"
#include "platform/core/ProcessWide.h"

namespace fennick::ads::primary {

namespace {

using platform::AdExtensionEvent;
using platform::PrimaryAdExtension;
using Outcome = AdExtensionEvent::Outcome;

class BannerAd final : public ConnectedAd<IBannerAd, AdNetworkProvider> {
public:
    using ConnectedAd::ConnectedAd;

    void showAbsolute(QPointF position, QSizeF size) override {
        show("BannerAd.showAbsolute", {id(), name(), size, position});
    }

    void showRelative(int position, QSizeF size) override {
        show("BannerAd.showRelative", {id(), name(), size, PrimaryAdExtension::RelativePosition{position}});
    }

    void hide() override {
        // Goes through the provider's attempt(), not the ad's own, so a failed hide is not
        // reported as an event.
        if (supported())
            provider().attempt("BannerAd.hide", [&] { extension().hideBanner(name()); });
        // Runs on an unsupported device too, and after a failed hide: a hidden banner must hear
        // nothing more.
        dispose();
    }

private:
    void show(const QString& topic, const PrimaryAdExtension::Banner& banner) {
        if (!supported())
            return;
        // Reset before listening, so that each show can report one receipt and one failure of its
        // own.
        heardReceipt_ = heardFailure_ = false;
        listenTo(AdExtensionEvent::BANNER);
        // A failed call counts as a closed banner, not as BANNER_SHOW_FAILED, which stands for a
        // failure that the extension reports.
        attempt(topic, AdNetworkEvent::BANNER_CLOSED, [&] { extension().showBanner(banner); });
    }

    // The extension refreshes a banner by itself and reports each time.
    bool accept(Outcome outcome) override {
        // The flag's old value decides: of READY, READY, FAILED, READY after one show, only the
        // first READY and the FAILED are passed on. The others are not logged either.
        if (outcome == Outcome::READY)
            return !std::exchange(heardReceipt_, true);
        if (outcome == Outcome::FAILED)
            return !std::exchange(heardFailure_, true);
        return true;
    }

    bool heardReceipt_ = false;
    bool heardFailure_ = false;
};

class InterstitialAd final : public ConnectedAd<IInterstitialAd, AdNetworkProvider> {
public:
    using ConnectedAd::ConnectedAd;

    void load() override {
        if (!supported())
            return;
        listenTo(AdExtensionEvent::INTERSTITIAL);
        // A cached ad is reported at once, inside load(), so listeners must be attached before the
        // call. An empty id never counts as cached.
        if (!id().isEmpty() && provider().cachedInterstitialId == id())
            dispatchEvent(AdNetworkEvent::INTERSTITIAL_LOAD_SUCCESS);
        else
            attempt("InterstitialAd.load", AdNetworkEvent::INTERSTITIAL_LOAD_FAILED,
                    [&] { extension().cacheInterstitial(id()); });
    }

    void show() override {
        if (!supported())
            return;
        attempt("InterstitialAd.show", AdNetworkEvent::INTERSTITIAL_CLOSED, [&] {
            // An interstitial that is not ready ends as closed, just like a failed call, so
            // whoever waits for the end can move on.
            if (extension().interstitialReady())
                extension().showInterstitial();
            else
                dispatchEvent(AdNetworkEvent::INTERSTITIAL_CLOSED);
        });
    }

private:
    bool accept(Outcome outcome) override {
        // Noted only when the extension reports the ad ready, not when it is asked for, so a
        // failed load leaves no id behind.
        if (outcome == Outcome::READY)
            provider().cachedInterstitialId = id();
        return true;
    }
};

class VideoAd final : public ConnectedAd<IVideoAd, AdNetworkProvider> {
public:
    using ConnectedAd::ConnectedAd;

    // Success only says that the extension was asked. Whether it has a video shows in show().
    void load() override {
        if (!supported())
            return;
        const QString topic = "VideoAd.load";
        const bool cached = !id().isEmpty() && provider().cachedVideoId == id();
        if (cached || attempt(topic, AdNetworkEvent::VIDEO_LOAD_FAILED, [&] { extension().cacheVideo(id()); })) {
            provider().addSystemLoggingEntry(cached ? u"Video already cached"_qs : u"Video successfully cached"_qs,
                                             topic);
            dispatchEvent(AdNetworkEvent::VIDEO_LOAD_SUCCESS);
        }
    }

    bool show() override {
        if (!supported())
            return false;
        const QString topic = "VideoAd.show";
        // Listening starts here and not in load(), which reports success itself: the extension's
        // READY would be a second VIDEO_LOAD_SUCCESS.
        listenTo(AdExtensionEvent::VIDEO);
        // Stays false if the query itself fails, so a failure and a video that is not ready both
        // end in false. No event follows from here, and the caller has to act on the result.
        bool ready = false;
        provider().attempt(topic, [&] { ready = extension().videoReady(); });
        if (!ready)
            provider().addSystemLoggingEntry(u"Video is not ready!"_qs, topic);
        return ready && provider().attempt(topic, [&] { extension().showVideo(); });
    }

private:
    bool accept(Outcome outcome) override {
        if (outcome == Outcome::READY)
            provider().cachedVideoId = id();
        return true;
    }
};

} // namespace

std::shared_ptr<PrimaryAdExtension> AdNetworkProvider::adNetworkInstance() {
    return processWide<platform::AdExtensions>().primary;
}

bool AdNetworkProvider::supported() const {
    return adNetworkInstance()->supported();
}

void AdNetworkProvider::start(unsigned appId) {
    if (!supported() || initializationDone_)
        return;
    AdProvider::start(appId);
    // Takes the result of the attempt, so a failed start can be tried again by the next call,
    // while a successful one makes later calls return early.
    initializationDone_ = attempt("AdNetworkProvider.initialize", [] {
        adNetworkInstance()->start({.nonPersonalizedAds = true, .childDirected = true});
    });
}

void AdNetworkProvider::dispose() {
    attempt("AdNetworkProvider.dispose", [] { adNetworkInstance()->release(); });
    // The remembered ids must go with the extension's ads: a leftover id would let load() report
    // success without asking the extension.
    resetInterstitialCache();
    resetVideoCache();
}

void AdNetworkProvider::determineAdClassTypes() {
    classTypeBannerAd = classType<BannerAd>(this);
    classTypeInterstitialAd = classType<InterstitialAd>(this);
    classTypeVideoAd = classType<VideoAd>(this);
}

void AdNetworkProvider::addSystemLoggingEntry(const platform::AdData& data, const QString& topic) const {
    const auto* size = std::get_if<QSizeF>(&data);
    // Only a size is turned into text; other data is passed on as it is.
    AdProvider::addSystemLoggingEntry(
        size ? foundation::StringOperation::formattedResolutionInPixels(size->width(), size->height()) : data, topic);
}

} // namespace fennick::ads::primary
