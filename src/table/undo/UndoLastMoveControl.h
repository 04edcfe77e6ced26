#pragma once

// A box that shows the current account's undo tokens and offers to refill them for a rewarded video.

#include "display/elements/Group.h"
#include "platform/core/Clock.h"

namespace fennick::display {
struct PopUpEvent;
}

namespace fennick::toolkit {
class SmallRefillButton;
}

namespace fennick::table {

class UndoSymbolsGroup;

class UndoLastMoveControl final : public display::Group {
public:
    static constexpr Milliseconds FADEIN_DURATION = 500ms;

    /// The frame stays.
    void hideContent() { setContentVisible(false); }
    void showContent() { setContentVisible(true); }
    /// Shows the content, one symbol after another.
    void startFadeInAnimation();
    /// For a stock that has just been filled: lets the symbols flash, and then shows the new count.
    void startRefillAnimation();

    /// Lets the refill button work only if there is a video to show.
    void enableOrDisableButton();
    /// Arranges the symbols for the orientation.
    void resize();

private:
    void initialize() override;

    void setContentVisible(bool visible);
    void createRightContent();
    void fadeInRightContent(Milliseconds delayPerSymbol);

    void offerRefill();
    void onClosingPopUp(const display::PopUpEvent& closed);
    void finishRefill();

    std::shared_ptr<UndoSymbolsGroup> symbols_;
    std::shared_ptr<display::Group> rightContent_;
    std::shared_ptr<toolkit::SmallRefillButton> refillButton_;
};

} // namespace fennick::table
