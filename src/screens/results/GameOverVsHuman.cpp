/*
 * Books the finished game into the tally of each seat, shows the tallies in a table, and puts the
 * winner or the draw in the headline. The table has to exist before the loop fills its rows, and
 * the headline reads the winner's tally after it.
 */
#include "screens/results/GameOverVsHuman.h"

#include "foundation/localization/Localization.h"
#include "game/players/PlayerSet.h"
#include "screens/results/ResultBoxes.h"
#include "screens/results/ResultTable.h"
#include "table/controllers/GameMode.h"
#include "table/looks/PlayerLookSet.h"
#include "toolkit/tables/ValueRows.h"

namespace fennick::screens {

using toolkit::BoxRow;

void GameOverVsHuman::createResult() {
    const game::PlayerSet& players = game::PlayerSet::instance();
    // Null means a draw: no row is selected, each tally counts a draw, and the early return below
    // keeps the pointer from being used.
    const auto* winner = players.determinePlayerWhoWon();

    const auto resultTable = page().add<ResultTable>();
    resultTable->createAll(players.length(), winner ? winner->order : ResultTable::NO_ROW);
    for (const auto& player : players.players()) {
        // A reference, so the seat's own tally grows from game to game. Booking the same game
        // twice would count it twice.
        accounts::Score& tally = player->userAccount.offlineScore;
        tally.addAt(players.determineActualPointsAt(player->order, winner), 0, winner == nullptr);
        resultTable->updateRowAt(player->order, tally);
    }

    if (!winner)
        return announce(translate("The game ends in a draw!"), colorOf(Outcome::DRAW));
    const table::PlayerLook& look = table::lookOfSeat(winner->order);
    headline().addBox(make<PlayersResult>(look.activatedColors(), winner->userAccount.offlineScore.actualPoints),
                      BoxRow::Width::NATURAL);
    announce(translate("{0} won!", {look.playerName}), look.labelColor());
}

void GameOverVsHuman::announce(const QString& message, Rgb color) {
    display::Label& label = headline().addBox(make<toolkit::BorderedMessage>())->label();
    label.setFullWidth();
    label.setStyleName("lTextBold center");
    label.setColor(color);
    label.setText(message);
}

void GameOverVsHuman::playAgain() {
    table::GameMode::navigateToGame(table::GameMode::RESTART_GAME_VS_HUMAN);
}

} // namespace fennick::screens
