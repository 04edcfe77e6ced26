#pragma once

// The list of the installed languages. A choice applies at once; leaving by the top bar also stores it.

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
    void onTopBarClick() override;
    void onResize() override;

private:
    void applySelection();

    QString previousLanguageCode_;
    std::shared_ptr<display::RadioButtonGroup> languages_;
};

} // namespace fennick::screens
