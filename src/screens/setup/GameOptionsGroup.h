// The summary of a set of rule options as five badges. It never changes: to show other options, replace it.
#pragma once

#include "display/elements/Group.h"
#include "game/GameOptions.h"

namespace fennick::screens {

class GameOptionsGroup : public display::VGroup {
public:
    /// Three rows, or one.
    enum Layout { COMPACT, HORIZONTAL };

    [[nodiscard]] static std::shared_ptr<GameOptionsGroup>
    newInstanceDependingOnAspectRatio(bool landscape, const game::GameOptions& options);
    /// Whether a screen of this width is in landscape and has room for one row, which a small window has not.
    [[nodiscard]] static bool suitsOneRow(double screenWidth);

    GameOptionsGroup(Layout layout, const game::GameOptions& options);

    [[nodiscard]] const game::GameOptions& options() const { return options_; }

private:
    game::GameOptions options_;
};

} // namespace fennick::screens
