/*
 * Adds the adverts to the gallery: two house adverts, each opened on a page of its own, and an
 * empty screen with a banner.
 */
#include "ads/Advertising.h"
#include "ads/house/FreeAndPremiumEdition.h"
#include "ads/house/PremiumEdition.h"
#include "gallery/Scene.h"
#include "toolkit/frame/Screen.h"

namespace fennick::gallery {

namespace {

template <class Advert>
void showAdvert(Studio& studio) {
    make<Advert>()->open(*studio.addPage(), true);
    studio.wait(3600ms);
}

struct ScreenWithBanner : toolkit::Screen {
    ScreenWithBanner() : Screen({.hasAdBanner = true}) {}
    void createContent() override {}
};

const Scene premium("advert-premium", showAdvert<ads::FennickPE>);
const Scene sibling("advert-sibling", showAdvert<ads::Corvell>);

const Scene banner("advert-banner", [](Studio& studio) {
    // Advertising is started before the screen that asks for a banner is shown.
    ads::startFennickAdvertising();
    studio.show<ScreenWithBanner>();
});

} // namespace

} // namespace fennick::gallery
