#pragma once

// The screen after a game on one device: the winner, and each seat's tally. The tallies live with the seats, and
// nothing of them is stored or sent.

#include "screens/results/ResultScreen.h"

namespace fennick::screens {

class GameOverVsHuman final : public ResultScreen {
private:
    void createResult() override;
    void playAgain() override;

    void announce(const QString& message, Rgb color);
};

} // namespace fennick::screens
