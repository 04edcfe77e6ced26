#pragma once

// The screen after a game against the computer. It books the game, and shows the result with the statistics, the
// rating and, once the server has the score, the player's ranks.

#include "screens/results/ResultScreen.h"

namespace fennick::screens {

class MyRanks;
class OfflineBooking;
class PlayersRating;

class GameOverVsNonHuman final : public ResultScreen {
private:
    void createResult() override;
    void playAgain() override;
    void onDeactivate() override;

    void onBooked();
    void requestRanks();
    void showRating();

    std::shared_ptr<OfflineBooking> booking_;
    std::shared_ptr<PlayersRating> playersRating_;
    std::shared_ptr<MyRanks> myRanks_;
};

} // namespace fennick::screens
