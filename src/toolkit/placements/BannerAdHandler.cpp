/*
 * Keeps the current handler and a weak reference to the latest strip in one process-wide slot,
 * which the static calls go through.
 */
#include "toolkit/placements/BannerAdHandler.h"

#include "platform/core/ProcessWide.h"
#include "toolkit/frame/HBannerBar.h"

namespace fennick::toolkit {

namespace {

struct BannerSlot {
    std::shared_ptr<BannerAdHandler> handler = make<BannerAdHandler>();
    std::weak_ptr<HBannerBar> bannerBar;
};

} // namespace

BannerAdHandler& BannerAdHandler::instance() {
    return *processWide<BannerSlot>().handler;
}

// Must not be null, as instance() dereferences it.
void BannerAdHandler::setInstance(std::shared_ptr<BannerAdHandler> handler) {
    processWide<BannerSlot>().handler = std::move(handler);
}

std::shared_ptr<HBannerBar> BannerAdHandler::addTo(display::Group& container) {
    if (instance().ignoreAds())
        return nullptr;
    auto strip = container.add<HBannerBar>();
    // Stored before show(), so that the handler can already find the strip through bannerBar().
    processWide<BannerSlot>().bannerBar = strip;
    show();
    return strip;
}

HBannerBar* BannerAdHandler::bannerBar() {
    return processWide<BannerSlot>().bannerBar.lock().get();
}

} // namespace fennick::toolkit
