/*
 * Fills a message callout with the question and two buttons, whose data is the answer:
 * Game::openAbortOrContinueGame() reads it on closing and exits the game only on true.
 */
#include "table/popups/AbortOrContinueGame.h"

#include "foundation/localization/Localization.h"

namespace fennick::table {

namespace {

// In dp.
constexpr double LEFT_BUTTON_WIDTH = 120;
constexpr double RIGHT_BUTTON_WIDTH = 160;

} // namespace

AbortOrContinueGame::AbortOrContinueGame() : MessageCallout(translate("Are you sure you want to abort the game?")) {
    addButton(translate("Continue"), dp(LEFT_BUTTON_WIDTH), {.commit = false, .data = false}, "plainLight");
    addButton(translate("Abort game"), dp(RIGHT_BUTTON_WIDTH), {.commit = false, .data = true}, "plainWarn");
}

} // namespace fennick::table
