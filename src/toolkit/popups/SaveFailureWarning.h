#pragma once

// Tells the player, with a Warning over whichever screen is up, that the game or the settings could not be saved; one
// after the other if both could not. Most saves come just before a change of screen, so a screen that goes while the
// warning is open hands it on to the next one: the player sees it until it is closed.

#include "foundation/settings/SaveFailures.h"

#include <set>

namespace fennick::display {
class Callout;
}

namespace fennick::toolkit {

class SaveFailureWarning final : public Object {
public:
    /// Once, when the app starts.
    static void install();

private:
    void onFailure(const foundation::SaveFailureEvent& event);
    void show();

    /// Those to tell of, until the player has closed the warning.
    std::set<foundation::SavedFile> untold_;
    std::weak_ptr<display::Callout> open_;
};

} // namespace fennick::toolkit
