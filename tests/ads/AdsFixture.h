/*
 * Gives the ad tests a stage with a view navigator, a fake network and a list of the tasks that
 * have run. A test first initializes the provider with start, then pushes a screen, because an
 * interstitial request needs an active view.
 */
#pragma once

#include "ads/house/PremiumEdition.h"
#include "ads/provider/AdProvider.h"
#include "support/FakeAdExtensions.h"
#include "support/gui/StageFixture.h"
#include "toolkit/frame/Screen.h"
#include "toolkit/placements/InterstitialAdHandler.h"

namespace fennick::ads {

using Report = platform::AdExtensionEvent;
using enum test::AdOutcome;

struct ScreenWithBanner : toolkit::Screen {
    ScreenWithBanner() : Screen({.hasAdBanner = true}) {}
    void createContent() override {}
};

struct AdsFixture : test::StageFixture {
    AdsFixture() { loadLanguage(); }

    void start(AdNetwork connector = AdNetwork::PRIMARY) {
        AdProvider::initialize({.appId = 2, .houseAdverts = {houseAdvertClass<FennickPE>}, .network = connector});
        // The provider learns at once whether the network can be used. Clearing the calls
        // afterwards leaves a test with only those it causes itself.
        network.report(Report::INITIALIZATION, network.supported ? READY : FAILED);
        network.calls.clear();
    }

    void pushScreen() {
        navigator->pushView<ScreenWithBanner>();
        settle();
    }

    // The name is captured by value, since the task may run long after the argument is gone.
    Task<> record(const QString& name) {
        return {owner, [this, name] { tasks.append(name); }};
    }

    void requestInterstitial() {
        toolkit::InterstitialAdHandler::request("GameOver", *navigator->activeView(), record("before"), record("done"));
        settle();
    }

    test::FakeAdNetwork network;
    std::shared_ptr<display::ViewNavigator> navigator = [this] {
        auto stack = stage().add<display::ViewNavigator>();
        stack->setFullSize();
        return stack;
    }();
    QStringList tasks;
};

} // namespace fennick::ads
