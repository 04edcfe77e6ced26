/*
 * Hands AdProvider the app id and the two house adverts as classes to make adverts from, then
 * gives MoreFromAd the three icons that its rows can show.
 */
#include "ads/Advertising.h"

#include "ads/house/AppIcon.h"
#include "ads/house/FreeAndPremiumEdition.h"
#include "ads/house/MoreFromBanner.h"
#include "ads/house/PremiumEdition.h"
#include "ads/provider/AdProvider.h"
#include "foundation/appearance/AppAppearance.h"

namespace fennick::ads {

void startFennickAdvertising() {
    AdProvider::initialize({.appId = foundation::AppAppearance::appId(),
                            .houseAdverts = {houseAdvertClass<FennickPE>, houseAdvertClass<Corvell>}});
    MoreFromAd::setAppIcons({AppIcon::fennickPE(), AppIcon::corvell(), AppIcon::corvellPE()});
}

} // namespace fennick::ads
