#pragma once

// What the home screen's buttons do. Each task looks for the active home screen at the click, and does nothing when
// another screen is already on its way.
//
//     button->onClick(openScreen<Stats>());

#include "display/navigation/View.h"

namespace fennick::home {

[[nodiscard]] Task<> openScreen(display::ViewFactory screen, std::any data = {});

template <std::derived_from<display::View> T>
[[nodiscard]] Task<> openScreen(std::any data = {}) {
    return openScreen(display::viewFactory<T>(), std::move(data));
}

/// The play buttons pass through the interstitial on their way to the start screens.
struct ShowAdAndStartGameListeners {
    [[nodiscard]] static Task<> gameVsNonHuman();
    [[nodiscard]] static Task<> onlineGame();
};

} // namespace fennick::home
