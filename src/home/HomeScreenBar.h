#pragma once

// The home screen's round buttons for language, settings, manual, information and exit: a row along the top in
// portrait, a column at the right in landscape. They start disabled.

#include "toolkit/bars/MenuBarBase.h"
#include "toolkit/buttons/BitmapButton.h"

namespace fennick::home {

class HomeScreenBar : public toolkit::MenuBarBase {
public:
    HomeScreenBar();

    /// The room that the bar takes across its length.
    static double thickness();

    void enableButtons();
    /// Takes the form that suits the screen's orientation.
    void resize();

protected:
    void initialize() override;

private:
    std::shared_ptr<toolkit::BitmapButton> addButton(const QString& id, toolkit::Symbol symbol, Task<> action);
};

} // namespace fennick::home
