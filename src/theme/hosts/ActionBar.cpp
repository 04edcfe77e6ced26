/*
 * Derives the bar's skin state from which of its three content lists are filled.
 */
#include "theme/hosts/ActionBar.h"

namespace fennick::theme {

std::string_view ActionBar::skinState() const {
    static constexpr std::string_view STATES[2][2][2]{
        {{"title", "titleWithNavigation"}, {"titleWithAction", "titleWithActionAndNavigation"}},
        {{"titleContent", "titleContentWithNavigation"},
         {"titleContentWithAction", "titleContentWithActionAndNavigation"}},
    };
    // With action content alone, the indices 0, 1, 0 give "titleWithAction".
    return STATES[!titleContent_.empty()][!actionContent_.empty()][!navigationContent_.empty()];
}

} // namespace fennick::theme
