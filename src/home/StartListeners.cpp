/*
 * Makes the click tasks of the home screen's buttons. A task holds the factory and data of the
 * screen to open, and looks up the home screen only when it runs. The play buttons first pass
 * through an ad request, which receives the opening task to carry on with.
 */
#include "home/StartListeners.h"

#include "display/navigation/ViewNavigator.h"
#include "home/HomeScreen.h"
#include "online/lobby/StartOnlineGame.h"
#include "screens/setup/StartGame.h"
#include "toolkit/placements/InterstitialAdHandler.h"

namespace fennick::home {

using namespace display;
using toolkit::InterstitialAdHandler;

namespace {

constexpr const char* PLACEMENT = "GameOptionsBeforeStart";

// Only a navigator with a single view counts, so a second click finds nothing once a screen has
// been pushed.
HomeScreen* activeHomeScreen() {
    const ViewNavigator* navigator = ViewNavigator::current();
    return navigator && navigator->length() == 1 ? navigator->activeViewAs<HomeScreen>() : nullptr;
}

Task<> showAdAndOpen(ViewFactory screen, std::any data = {}) {
    // The opening task checks for the active home screen again when it runs, since that can have
    // changed since the request.
    const auto showAd = [open = openScreen(std::move(screen), std::move(data))] {
        if (HomeScreen* home = activeHomeScreen())
            InterstitialAdHandler::request(PLACEMENT, *home, {home, &HomeScreen::showBusyIndicator}, open);
    };
    return {processOwner(), showAd};
}

} // namespace

Task<> openScreen(ViewFactory screen, std::any data) {
    // Factory and data are captured by value, because the task runs long after this call has
    // returned.
    const auto push = [screen = std::move(screen), data = std::move(data)] {
        if (const HomeScreen* home = activeHomeScreen())
            home->navigator()->pushView(screen, data);
    };
    return {processOwner(), push};
}

Task<> ShowAdAndStartGameListeners::gameVsNonHuman() {
    constexpr bool ON_ONE_DEVICE = false;
    // The flag travels as a bool in a std::any, so the start screen has to read it as exactly that
    // type.
    return showAdAndOpen(viewFactory<screens::StartGame>(), ON_ONE_DEVICE);
}

Task<> ShowAdAndStartGameListeners::onlineGame() {
    return showAdAndOpen(viewFactory<online::StartOnlineGame>());
}

} // namespace fennick::home
