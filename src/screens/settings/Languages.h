#pragma once

// The list of the installed languages. A choice applies and is stored at once, as the rule options are, so that no way
// out of the screen (the top bar, the back key, closing the window) forgets it.

#include "toolkit/frame/Screen.h"

namespace fennick::display {
class RadioButtonGroup;
}

namespace fennick::screens {

class Languages : public toolkit::Screen {
public:
    Languages();

protected:
    void createContent() override;
    void onResize() override;

private:
    void applySelection();

    std::shared_ptr<display::RadioButtonGroup> languages_;
};

} // namespace fennick::screens
