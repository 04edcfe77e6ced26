/*
 * Sets process-wide values and fills factory slots, then names the home screen as the first view.
 * Main applies the style sheets, runs initialize() and only then asks for firstView().
 */
#include "app/MainInitialization.h"

#include "accounts/UndoLastMoveSet.h"
#include "ads/Advertising.h"
#include "foundation/appearance/AppAppearance.h"
#include "game/cards/FennickCardController.h"
#include "home/HomeScreenFE.h"
#include "online/play/OnlineGameController.h"
#include "screens/help/HtmlManual.h"
#include "screens/results/GameOverVsHuman.h"
#include "screens/results/GameOverVsNonHuman.h"
#include "table/controllers/GameMode.h"
#include "table/media/CardSupplier.h"
#include "toolkit/popups/SaveFailureWarning.h"

namespace fennick::app {

using foundation::AppAppearance;

namespace {

constexpr unsigned UNDO_LIMIT = 3;

} // namespace

display::ViewFactory MainInitialization::firstView() {
    return display::viewFactory<home::HomeScreenFE>();
}

void MainInitialization::initialize() {
    AppAppearance::setAppId(AppAppearance::FENNICK_ID);
    AppAppearance::determineColors();
    AppAppearance::setPremiumEdition(false);
    AppAppearance::determineCoverAndIcon();
    accounts::UndoLastMoveSet::setMaxItems(UNDO_LIMIT);
    ads::startFennickAdvertising();
    toolkit::SaveFailureWarning::install();
    screens::FennickManual::embedAndInstantiate();
    // The slot holds a function, so a controller is made on each call of it and none here.
    table::GameMode::factories().onlineController = [] { return make<online::OnlineGameController>(); };
    table::GameMode::factories().gameOverVsNonHuman = display::viewFactory<screens::GameOverVsNonHuman>();
    table::GameMode::factories().gameOverVsHuman = display::viewFactory<screens::GameOverVsHuman>();
    // The function reads the size of the front design's image list on each call, so its answer
    // follows a later change of that design. The cast turns the unsigned size into an int.
    game::FennickCardController::setNumFrontPictures(
        [] { return static_cast<int>(table::CardSupplier::instance().frontDesign.images.size()); });
}

} // namespace fennick::app
