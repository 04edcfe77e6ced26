#pragma once

// The coloured button that names a level of difficulty. It is disabled for a level that the player has outgrown.

#include "toolkit/buttons/BitmapButton.h"

namespace fennick::screens {

class LevelOfDifficultyButton : public toolkit::BitmapButton {
public:
    /// Translated. What is no level counts as the easiest.
    [[nodiscard]] static QString labelAt(unsigned level);
    [[nodiscard]] static QString labelInForce();

    LevelOfDifficultyButton(unsigned level, bool labelBelow);

protected:
    void initialize() override;

private:
    unsigned level_;
};

} // namespace fennick::screens
