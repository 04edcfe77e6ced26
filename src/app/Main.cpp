#include "app/Main.h"

#include "app/MainInitialization.h"
#include "display/stage/Stage.h"
#include "display/style/StyleManager.h"
#include "display/style/StylesheetSet.h"
#include "foundation/BaseColors.h"
#include "theme/StyleSheet.h"

namespace fennick::app {

void Main::initialize() {
    ViewNavigatorApplication::initialize();
    theme::applyStyleSheet();
    display::StylesheetSet::adjustStylesheetProperties(display::StyleManager::instance());
    MainInitialization::initialize();
    start(MainInitialization::firstView());
}

void Main::onAddedToStage() {
    stage()->setBackgroundColor(foundation::BaseColors::FENNICK_PRIMARY);
}

} // namespace fennick::app
