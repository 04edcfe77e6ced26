#include "app/MainInitialization.h"

#include "display/style/StyleManager.h"
#include "display/style/StylesheetSet.h"
#include "foundation/AppAppearance.h"

namespace fennick::app {

using foundation::AppAppearance;

display::ViewFactory MainInitialization::firstView() {
    return display::viewFactory<display::View>();
}

void MainInitialization::initialize() {
    display::StylesheetSet::adjustStylesheetProperties(display::StyleManager::instance());
    AppAppearance::setAppId(AppAppearance::FENNICK_ID);
    AppAppearance::determineColors();
    AppAppearance::setPremiumEdition(false);
    AppAppearance::determineCoverAndIcon();
}

} // namespace fennick::app
