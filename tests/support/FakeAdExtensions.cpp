/*
 * Logs the calls made on either ad extension in one shared script and sends a test's outcomes back
 * as events. Both extensions forward to call(), which logs first and then throws or runs the
 * test's action. report() goes the other way and dispatches through both. They hold a plain
 * reference to the network, so it must outlive every call on them.
 */
#include "support/FakeAdExtensions.h"

namespace fennick::test {

class FakeAdNetwork::Primary final : public platform::PrimaryAdExtension {
public:
    explicit Primary(FakeAdNetwork& network) : network_(network) {}

    // The queries answer from the test's flags and are not logged, so polling them leaves calls
    // unchanged.
    [[nodiscard]] bool supported() const override { return network_.supported; }
    void start(const platform::AdParameters& parameters) override {
        // Stored before call(), so the parameters are there even when "start" is set to throw.
        network_.parameters = parameters;
        network_.call("start");
    }
    void release() override { network_.call("release"); }
    void showBanner(const Banner& banner) override { network_.call("showBanner", banner.unitId); }
    void hideBanner(const QString& name) override { network_.call("hideBanner", name); }
    void cacheInterstitial(const QString& unitId) override { network_.call("cacheInterstitial", unitId); }
    [[nodiscard]] bool interstitialReady() const override { return network_.ready; }
    void showInterstitial() override { network_.call("showInterstitial"); }
    void cacheVideo(const QString& unitId) override { network_.call("cacheVideo", unitId); }
    [[nodiscard]] bool videoReady() const override { return network_.ready; }
    void showVideo() override { network_.call("showVideo"); }

private:
    FakeAdNetwork& network_;
};

class FakeAdNetwork::Secondary final : public platform::SecondaryAdExtension {
public:
    explicit Secondary(FakeAdNetwork& network) : network_(network) {}

    void start() override { network_.call("start"); }
    void showBanner(const QString& unitId, const QString&) override { network_.call("showBanner", unitId); }
    void hideBanner() override { network_.call("hideBanner"); }
    void cacheInterstitial(const QString& unitId) override { network_.call("cacheInterstitial", unitId); }
    void showInterstitial() override {
        network_.call("showInterstitial");
        // With ready false, the failure is reported from inside showInterstitial(), after the call
        // is logged. If the call is set to throw, no event follows.
        if (!network_.ready)
            network_.report(platform::AdExtensionEvent::INTERSTITIAL, AdOutcome::SHOW_FAILED);
    }
    void cacheVideo(const QString& unitId, const QString&) override { network_.call("cacheVideo", unitId); }
    void showVideo() override { network_.call("showVideo"); }

private:
    FakeAdNetwork& network_;
};

FakeAdNetwork::FakeAdNetwork() {
    auto& extensions = processWide<platform::AdExtensions>();
    const auto secondary = make<Secondary>(*this);
    extensions.primary = make<Primary>(*this);
    // Hands out the same object each time, the one that extensions_ holds, so report() reaches
    // whoever listens to it.
    extensions.createSecondary = [secondary] { return secondary; };
    extensions_ = {extensions.primary, secondary};
}

void FakeAdNetwork::report(const EventType<platform::AdExtensionEvent>& about, AdOutcome outcome,
                           platform::AdData data) {
    for (const auto& extension : extensions_)
        extension->dispatchEvent(about, {.outcome = outcome, .data = data});
}

void FakeAdNetwork::call(const QString& name, const QString& argument) {
    // Logged before the throw, so a failing call is in the list too.
    calls.append(argument.isEmpty() ? name : name + ' ' + argument);
    if (failing.contains(name))
        throw platform::AdExtensionError(7, "broken");
    // An unknown name gives an empty function, which is skipped. value() returns a copy, so the
    // action may itself change during.
    if (const auto action = during.value(name))
        action();
}

} // namespace fennick::test
