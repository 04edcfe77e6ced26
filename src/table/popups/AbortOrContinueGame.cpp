#include "table/popups/AbortOrContinueGame.h"

#include "foundation/Localization.h"

namespace fennick::table {

AbortOrContinueGame::AbortOrContinueGame() : MessageCallout(translate("Are you sure you want to abort the game?")) {
    addButton(translate("Continue"), dp(120), {.commit = false, .data = false}, "plainLight");
    addButton(translate("Abort game"), dp(160), {.commit = false, .data = true}, "plainWarn");
}

} // namespace fennick::table
