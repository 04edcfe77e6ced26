/*
 * Chains two blinks: each plays the discarding sound, and its END listener starts the next step.
 * The view completes the source before it is asked for the target. Should the controller have no
 * active view when a blink ends, the chain stops there.
 */
#include "table/undo/UndoLastMove.h"

#include "foundation/appearance/Dimensions.h"
#include "table/controllers/IGameController.h"
#include "table/controllers/IGameView.h"
#include "table/media/CardSoundSet.h"
#include "table/skins/CardSkin.h"
#include "toolkit/animations/Fades.h"

namespace fennick::table {

using namespace display;

namespace {

constexpr Milliseconds DURATION{500};
/// Each fade runs the other way, so an odd number ends where the first one does.
constexpr int REPEAT_COUNT = 3;

Glow glowOfUndoneCard() {
    return {.color = 0x00FAFF, .alpha = 1, .blur = dp(7), .strength = 8};
}

} // namespace

void UndoLastMove::startAnimationOfSource() {
    blink(controller_.activeView()->getSourceOfUndoLastMove(), Blink::OUT, [this](IGameView& view) {
        view.completeSourceOfUndoLastMove();
        blink(view.getTargetOfUndoLastMove(), Blink::IN, &IGameView::enablePlayerSkin);
    });
}

void UndoLastMove::blink(const std::shared_ptr<CardSkin>& pile, Blink direction, Step next) {
    const Filters ownFilters = pile->filters();
    Filters glowing = ownFilters;
    glowing.push_back(glowOfUndoneCard());
    pile->setFilters(std::move(glowing));

    // OUT fades 1 to 0, 0 to 1 and 1 to 0 in 1.5 seconds; IN starts at 0 and ends at 1.
    const double alphaFrom = direction == Blink::OUT ? 1 : 0;
    pile->setAlpha(alphaFrom);
    const auto blinking = make<toolkit::BlinkingAnimation>(pile, DURATION, 0ms, alphaFrom, 1 - alphaFrom);
    blinking->setRepeatCount(REPEAT_COUNT);
    blinking->addEventListener(Animation::END, this, [this, pile, ownFilters, next = std::move(next)] {
        pile->setFilters(ownFilters);
        // An OUT blink ends at alpha 0, so without this the pile would stay invisible.
        pile->setAlpha(1);
        if (IGameView* view = controller_.activeView())
            next(*view);
    });
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DISCARDING);
    blinking->play();
}

} // namespace fennick::table
