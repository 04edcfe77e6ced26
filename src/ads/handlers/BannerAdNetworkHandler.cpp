/*
 * Fills the banner place either with the network's banner or, on an unsupported device, with the
 * app's own. The network's ad object is kept until the next show or disposeAd(), while the app's
 * own banner goes into the strip and is not tracked here.
 */
#include "ads/handlers/BannerAdNetworkHandler.h"

#include "ads/house/MoreFromBanner.h"
#include "ads/provider/AdProvider.h"
#include "display/elements/Shapes.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "toolkit/frame/HBannerBar.h"

namespace fennick::ads {

void BannerAdNetworkHandler::showOrIgnoreAd() {
    if (!AdProvider::instance().supported())
        return showInternalBanner();

    // Not hidden: the extension keeps one banner under its name, and the new show addresses that one.
    if (ad_)
        ad_->dispose();
    ad_ = AdProvider::instance().newBannerAdInstance(unitName());
    ad_->showRelative();
}

void BannerAdNetworkHandler::disposeAd() {
    // ad_ is emptied first, so a second call does nothing. It is also null while only the app's
    // own banner shows.
    if (const auto ad = std::exchange(ad_, nullptr))
        ad->hide();
}

void BannerAdNetworkHandler::showInternalBanner() {
    if (!bannerBar())
        return;
    auto& strip = bannerBar()->content();
    // Emptied first, so that showing again replaces the banner instead of adding another.
    strip.removeAllElements();
    strip.setHorizontalAlign(display::HorizontalAlign::CENTER);

    const auto banner = strip.add<MoreFromBanner>();
    banner->setWidth(dp(MoreFromBanner::WIDTH));
    banner->ad().switchToDarkFont();
    banner->background().setFill(display::SolidColor{foundation::BaseColors::LIGHT_GREY});
}

} // namespace fennick::ads
