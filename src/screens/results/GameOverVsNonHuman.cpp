#include "screens/results/GameOverVsNonHuman.h"

#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "screens/results/OfflineBooking.h"
#include "screens/results/ResultBoxes.h"
#include "screens/stats/StatsRows.h"
#include "screens/stats/StatsTabs.h"
#include "screens/stats/progress/PlayersRating.h"
#include "table/controllers/GameMode.h"
#include "toolkit/frame/TopBar.h"
#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::screens {

using toolkit::BoxRow;

void GameOverVsNonHuman::createResult() {
    showBusyIndicator();
    // The game was booked on the device as it ended. Nothing can come between, but a screen that is built again
    // must not take it over twice; it shows the game from the device instead.
    const auto booked = accounts::PendingOfflineScore::instance().claim().value_or(
        OfflineBooking::Booking{.game = game::PlayerSet::instance().resultOf(0)});
    booking_ = OfflineBooking::start(booked);
    const accounts::FinishedGame& game = booked.game;

    const Outcome outcome = outcomeOf(game.points, game.draw);
    headline().addBox(make<MyResult>(outcome, game.points), BoxRow::Width::NATURAL);
    headline().addBox(make<Streaks>(booking_->score(), outcome));

    const auto row = page().add<BoxRow>();
    playersRating_ = row->addBox(OfflinePlayersRating::newInstance(), BoxRow::Width::NATURAL);
    const auto figures = row->addStack();
    figures->add<NumPlayersTabsControl>(booking_->score())->setFullHeight();
    myRanks_ = figures->add<MyRanks>();

    booking_->whenSettled({this, &GameOverVsNonHuman::onBooked});
}

void GameOverVsNonHuman::onBooked() {
    if (!booking_->uploaded())
        showRating();
    else if (OfflinePlayersRating::videoRequired())
        toolkit::VideoAdHandler::instance().preload({this, &GameOverVsNonHuman::requestRanks});
    else
        requestRanks();
}

void GameOverVsNonHuman::requestRanks() {
    const Task<> next{this, &GameOverVsNonHuman::showRating};
    myRanks_->request(accounts::Score::OFFLINE, next, next);
}

void GameOverVsNonHuman::showRating() {
    playersRating_->initializeContent(booking_->pointsBefore(), booking_->pointsAfter());
    playersRating_->hideContent();
    if (OfflinePlayersRating::videoRequired())
        playersRating_->enableOrDisableRefill();
    booking_->grantLevelReward();
    hideBusyIndicator();
    playersRating_->animate();
}

void GameOverVsNonHuman::onDeactivate() {
    // A player who does not wait for the rating has earned the new level all the same.
    booking_->grantLevelReward();
    // Space may have come back since the game ended.
    game::GameLogging::instance().storeUnstoredBooking();
}

void GameOverVsNonHuman::playAgain() {
    topBar().button().setEnabled(false);
    showBusyIndicator();
    game::GameLogging::instance().gameOptions.determineFromSettings();
    table::GameMode::navigateToGame(table::GameMode::PLAY_AGAIN_VS_NON_HUMAN);
}

} // namespace fennick::screens
