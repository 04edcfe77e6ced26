/*
 * Connects the app's ads to an extension that the provider creates in start() and that reports
 * later whether it is usable. Until it reports READY, supported() is false and the ads return
 * before they touch the extension, whose pointer may still be null. Loads are answered by the
 * extension's own reports, or by a failure event if the call fails. The provider also keeps the
 * window state around an interstitial, saved on show and restored on dispose.
 */
#include "ads/connectors/SecondaryAdNetwork.h"

#include "ads/connectors/ConnectedAd.h"
#include "display/stage/Stage.h"
#include "platform/BuildConfiguration.h"

#include <QWidget>

namespace fennick::ads::secondary {

namespace {

using platform::AdExtensionEvent;

/// This extension's banner always has the full width and lies at the bottom.
class BannerAd final : public ConnectedAd<IBannerAd, AdNetworkProvider> {
public:
    using ConnectedAd::ConnectedAd;

    // Shows nothing and reports nothing, so a caller must not wait for an event after it.
    void showAbsolute(QPointF, QSizeF) override {}

    void showRelative(int, QSizeF) override {
        if (!supported())
            return;
        listenTo(AdExtensionEvent::BANNER);
        attempt("BannerAd.showRelative", AdNetworkEvent::BANNER_CLOSED,
                [&] { extension().showBanner(id(), configuration::TEST_BANNER_ID); });
    }

    void hide() override {
        if (supported())
            provider().attempt("BannerAd.hide", [&] { extension().hideBanner(); });
        dispose();
    }
};

class InterstitialAd final : public ConnectedAd<IInterstitialAd, AdNetworkProvider> {
public:
    using ConnectedAd::ConnectedAd;

    void load() override {
        if (!supported())
            return;
        listenTo(AdExtensionEvent::INTERSTITIAL);
        attempt("InterstitialAd.load", AdNetworkEvent::INTERSTITIAL_LOAD_FAILED,
                [&] { extension().cacheInterstitial(id()); });
    }

    void show() override {
        if (!supported())
            return;
        // Must come before the call, since the extension may change the window state as soon as it
        // shows the ad.
        provider().saveStateOfStage();
        attempt("InterstitialAd.show", AdNetworkEvent::INTERSTITIAL_CLOSED, [&] { extension().showInterstitial(); });
    }

    void dispose() override {
        ConnectedAd::dispose();
        // Also runs for an ad that was loaded but never shown, for example after a failed load.
        // Nothing is saved then, and the window stays as it is.
        provider().restoreStateOfStage();
    }
};

class VideoAd final : public ConnectedAd<IVideoAd, AdNetworkProvider> {
public:
    using ConnectedAd::ConnectedAd;

    void load() override {
        if (!supported())
            return;
        // Listens from the load on, because VIDEO_LOAD_SUCCESS comes only from the extension's
        // READY. The same listener then serves show().
        listenTo(AdExtensionEvent::VIDEO);
        attempt("VideoAd.load", AdNetworkEvent::VIDEO_LOAD_FAILED,
                [&] { extension().cacheVideo(id(), configuration::TEST_REWARDED_ID); });
    }

    bool show() override {
        return supported() && provider().attempt("VideoAd.show", [&] { extension().showVideo(); });
    }
};

} // namespace

void AdNetworkProvider::start(unsigned appId) {
    // The flag is set before the attempt, so a failed start is not repeated.
    if (std::exchange(initializationDone_, true))
        return;
    AdProvider::start(appId);
    const bool started = attempt("AdNetworkProvider.initialize", [this] {
        extension_ = processWide<platform::AdExtensions>().createSecondary();
        // Attached before start(), so that a report made during that call is heard too.
        extension_->addEventListener(AdExtensionEvent::INITIALIZATION, this, &AdNetworkProvider::onInitialization);
        extension_->start();
    });
    // The report may already have come inside start(). A failed attempt then overrides its READY,
    // while a successful one leaves the value alone: still false if the report is yet to come.
    supported_ = supported_ && started;
}

void AdNetworkProvider::onInitialization(const AdExtensionEvent& event) {
    addSystemLoggingEntry(event.data, event.kind());
    // Set before the event goes out, so that listeners already find the new value in supported().
    supported_ = event.outcome == AdExtensionEvent::Outcome::READY;
    dispatchEvent(supported_ ? AdNetworkEvent::INIT_SUCCESS : AdNetworkEvent::INIT_FAILED, {.data = event.data});
}

void AdNetworkProvider::determineAdClassTypes() {
    classTypeBannerAd = classType<BannerAd>(this);
    classTypeInterstitialAd = classType<InterstitialAd>(this);
    classTypeVideoAd = classType<VideoAd>(this);
}

void AdNetworkProvider::saveStateOfStage() {
    if (const auto* stage = display::Stage::current())
        displayState_ = stage->widget().windowState();
}

void AdNetworkProvider::restoreStateOfStage() {
    // Taken out as it is read, so one save is restored at most once. Without a stage it is
    // dropped.
    const auto saved = std::exchange(displayState_, std::nullopt);
    if (const auto* stage = display::Stage::current(); stage && saved)
        stage->widget().setWindowState(*saved);
}

} // namespace fennick::ads::secondary
