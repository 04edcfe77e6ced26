/*
 * Builds a menu of rows, of which one opens a popup and the others push a further screen. The
 * first row also shows the level in force as its preview text, so the popup's close handler writes
 * that text anew.
 */
#include "screens/settings/Admin.h"

#include "display/elements/Label.h"
#include "display/navigation/ViewNavigator.h"
#include "foundation/localization/Localization.h"
#include "screens/personalization/AdminPersonalization.h"
#include "screens/setup/AdminGameOptions.h"
#include "screens/setup/GameOptionsComponent.h"
#include "screens/setup/LevelOfDifficultyButton.h"
#include "screens/setup/LevelOfDifficultySelection.h"
#include "toolkit/frame/ContentBlocks.h"

namespace fennick::screens {

using namespace display;
using toolkit::HContentBar;

Admin::Admin() : Screen({.title = textId("My settings"), .hasAdBanner = true}) {}

void Admin::createContent() {
    limitContentWidth();
    itemLevelOfDifficulty_ =
        content().add<HContentBar>(translate("Level of difficulty"), LevelOfDifficultyButton::labelInForce());
    itemLevelOfDifficulty_->onClick({this, &Admin::selectLevelOfDifficulty});
    // The offline row comes first. The pushed screen expects whether the game is online, but
    // caption() asks whether it is offline, hence the negation.
    for (const bool online : {false, true}) {
        const auto editOptions = [this, online] { navigator()->pushView<AdminGameOptions>(online); };
        content().add<HContentBar>(GameOptionsComponent::caption(!online))->onClick({this, editOptions});
    }
    const auto personalize = [this] { navigator()->pushView<AdminPersonalization>(); };
    content().add<HContentBar>(translate("Personalization"))->onClick({this, personalize});
}

void Admin::selectLevelOfDifficulty() {
    // A popup that closes without data counts as false, and the preview then keeps its text.
    const auto onClose = [this](const PopUpEvent& closed) {
        if (closed.dataOr(false))
            itemLevelOfDifficulty_->preview().setText(LevelOfDifficultyButton::labelInForce());
    };
    openPopup(make<LevelOfDifficultySelection>(), {this, onClose});
}

} // namespace fennick::screens
