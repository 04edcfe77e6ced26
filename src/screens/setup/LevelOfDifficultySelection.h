#pragma once

// The pop-up that offers the levels of difficulty. It closes with the data `true` once it has stored another level,
// and with `false` when it is cancelled.

#include "toolkit/popups/CenteredCallout.h"

namespace fennick::display {
class Button;
}

namespace fennick::screens {

class LevelOfDifficultySelection : public toolkit::CenteredCallout {
public:
    LevelOfDifficultySelection() : CenteredCallout(Form::FULL) {}

protected:
    void initialize() override;
    void resize() override;

private:
    void createLevels(Group& column);
    void createButtons(Group& column);
    void choose(unsigned level);
    void save();

    std::shared_ptr<display::Button> saveButton_;
    unsigned chosenLevel_ = 0;
};

} // namespace fennick::screens
