#pragma once

// The choice among the four levels of difficulty, each a radio button and a level button. It starts at the level in
// force, even if the player has outgrown that.

#include "display/elements/Group.h"

namespace fennick::display {
class RadioButtonGroup;
}

namespace fennick::screens {

class LevelOfDifficultyControl : public display::Group {
public:
    /// A hint tells up to which of the player's levels a difficulty can be chosen.
    enum class Form { ROW, COLUMN, COLUMN_WITH_HINTS };

    /// Puts a level in force, or the next selectable one, and writes the settings.
    static void store(unsigned level);

    explicit LevelOfDifficultyControl(Form form) : form_(form) {}

    /// Runs with each other level that the player picks.
    Task<unsigned> taskChange;

protected:
    void initialize() override;

private:
    void addLevel(unsigned level);
    void select(unsigned level);

    Form form_;
    std::shared_ptr<display::RadioButtonGroup> rbGroup_;
};

} // namespace fennick::screens
