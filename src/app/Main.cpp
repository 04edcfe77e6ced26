#include "app/Main.h"

#include "app/MainInitialization.h"
#include "display/stage/Stage.h"
#include "foundation/BaseColors.h"
#include "theme/StyleSheet.h"

namespace fennick::app {

void Main::initialize() {
    ViewNavigatorApplication::initialize();
    theme::applyStyleSheet();
    MainInitialization::initialize();
    start(MainInitialization::firstView());
}

void Main::onAddedToStage() {
    stage()->setBackgroundColor(foundation::BaseColors::FENNICK_PRIMARY);
}

} // namespace fennick::app
