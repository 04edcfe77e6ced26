#pragma once

// The banner at the foot of a screen; one handler for the whole run. The screen's frame drives it.

#include "toolkit/placements/BaseAdHandler.h"

namespace fennick::display {
class Group;
}

namespace fennick::toolkit {

class HBannerBar;

class BannerAdHandler : public BaseAdHandler {
public:
    static constexpr auto AD_UNIT_NAME = "Banner";

    /// The handler in use; one that skips its ads until another is set.
    [[nodiscard]] static BannerAdHandler& instance();
    static void setInstance(std::shared_ptr<BannerAdHandler> handler);

    /// Appends a new strip, shows the ad and returns the strip. Does nothing, and returns null, if ads are ignored.
    static std::shared_ptr<HBannerBar> addTo(display::Group& container);
    /// The strip of the last addTo(), or null once it is gone.
    [[nodiscard]] static HBannerBar* bannerBar();

    static void show() { instance().showOrIgnoreAd(); }
    static void hide() { instance().disposeAd(); }

    explicit BannerAdHandler(QString unitName = AD_UNIT_NAME) : BaseAdHandler(std::move(unitName)) {}

    virtual void showOrIgnoreAd() {}
    virtual void disposeAd() {}
};

} // namespace fennick::toolkit
