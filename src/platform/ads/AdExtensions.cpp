#include "platform/ads/AdExtensions.h"

namespace fennick::platform {

namespace {

[[noreturn]] void refuse() {
    throw AdExtensionError(0, "not supported");
}

class UnsupportedAdExtension final : public PrimaryAdExtension {
public:
    [[nodiscard]] bool supported() const override { return false; }
    void start(const AdParameters&) override { refuse(); }
    void release() override {}
    void showBanner(const Banner&) override { refuse(); }
    void hideBanner(const QString&) override { refuse(); }
    void cacheInterstitial(const QString&) override { refuse(); }
    [[nodiscard]] bool interstitialReady() const override { return false; }
    void showInterstitial() override { refuse(); }
    void cacheVideo(const QString&) override { refuse(); }
    [[nodiscard]] bool videoReady() const override { return false; }
    void showVideo() override { refuse(); }
};

} // namespace

QString AdExtensionEvent::kind() const {
    static constexpr std::array OUTCOME_NAMES{"ready",   "failed",    "shown",    "showFailed",      "opened",
                                              "started", "completed", "rewarded", "leftApplication", "closed"};
    return QLatin1String(type->name.data(), std::ssize(type->name)) + u'.' +
           QLatin1String(OUTCOME_NAMES.at(static_cast<std::size_t>(outcome)));
}

AdExtensions::AdExtensions()
    : primary(make<UnsupportedAdExtension>()),
      createSecondary([]() -> std::shared_ptr<SecondaryAdExtension> { refuse(); }) {}

} // namespace fennick::platform
