#pragma once

// What forms do with the soft keyboard and their scroller. Each does nothing without a stage or a scroller.

#include "foundation/appearance/Dimensions.h"

namespace fennick::display {
class Element;
class Scroller;
class Stage;
} // namespace fennick::display

namespace fennick::toolkit {

struct FormUtils {
    // Restrictions of what can be typed
    static constexpr auto DIGITS = "0-9";
    static constexpr auto NO_DOUBLE_QUOTE = "^\"";

    static double paddingTop() { return dp(8); }

    static void hideSoftKeyboard(display::Stage* stage);
    /// Moves the focus to the target if the soft keyboard is still open.
    static void restoreSoftKeyboardIfNecessary(display::Stage* stage, display::Element& target);
    /// Shows the element that is typed into, or that typing leads to. Where a soft keyboard covers the lower part of
    /// the stage, lifts it to the top, clear of the keyboard, even if that scrolls beyond the end of the content.
    /// Elsewhere scrolls the least that shows it, so that a form that fits stays where the pointer aims at it.
    static void bringIntoView(const display::Element& element, display::Scroller* scroller);
};

} // namespace fennick::toolkit
