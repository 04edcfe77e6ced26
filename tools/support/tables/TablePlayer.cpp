/*
 * Drives a shown game through pointer input alone and compares the table with the model as it
 * goes. awaitTurn lets time pass until a card can be dragged, play drags it and waits for the
 * outcome, and playToEnd alternates the two. Both the waits and the stage's MOVE_COMPLETE event
 * lead to check. The first problem found is kept and ends the loop.
 */
#include "tables/TablePlayer.h"

#include "display/controls/Button.h"
#include "display/navigation/ViewNavigator.h"
#include "game/computer/LevelOfDifficulty.h"
#include "game/computer/MoveSearch.h"
#include "game/players/PlayerSet.h"
#include "table/play/Game.h"
#include "table/play/GameTable.h"
#include "table/popups/NextPlayer.h"
#include "tables/TableCheck.h"

namespace fennick::tools {

using namespace table;

namespace {

/// Where a card is held, in shares of its size: at the left, which shows even where the cards of a hand overlap.
constexpr QPointF GRIP{0.15, 0.5};

// Needs a game in which some player is active.
game::RanvelPlayer& activePlayer() {
    return *game::PlayerSet::instance().activePlayer();
}

bool running() {
    const Game* view = TablePlayer::game();
    return view && !view->stopped();
}

std::shared_ptr<NextPlayer> openHandOver(const StageDriver& driver) {
    const auto popup = driver.find<NextPlayer>(&driver.stage().popUpLayer());
    return popup && popup->isOpen() ? popup : nullptr;
}

} // namespace

Game* TablePlayer::game() {
    const auto* navigator = display::ViewNavigator::current();
    return navigator ? navigator->activeViewAs<Game>() : nullptr;
}

bool TablePlayer::myTurn() {
    // running() comes first because game() is null while another screen is shown.
    return running() && game()->table().inputEnabled() && !game()->viewContainerBase().darkened();
}

bool TablePlayer::awaitTurn() {
    checkEachMove();
    while (problem_.isEmpty()) {
        // The wait ends in one of three ways: the game is over, a card can be dragged, or the
        // device is to be handed on. A hand-over is tapped away and the loop waits again, since
        // the next player may not be able to move yet.
        if (!waitUntil([this] { return !running() || myTurn() || openHandOver(driver_); })) {
            report("The game has stalled.");
        } else if (!running()) {
            return false;
        } else {
            check();
            const auto handOver = openHandOver(driver_);
            if (!handOver)
                return problem_.isEmpty();
            const game::RanvelPlayer* former = &activePlayer();
            driver_.tap(driver_.find<display::Button>(handOver.get()));
            if (&activePlayer() == former)
                report("The turn does not pass to the next player.");
        }
    }
    return false;
}

game::Move TablePlayer::nextMove() {
    return game::chooseMove(activePlayer(), game::LevelOfDifficulty::HARD_LEVEL);
}

TablePlayer::Stroke TablePlayer::strokeOf(const game::Move& move) {
    const GameTable& table = game()->table();
    const QRectF card = table.startOf(move, activePlayer())->stageBounds();
    const QRectF target = table.endOf(move, activePlayer())->stageBounds();
    const QPointF grip = card.topLeft() + QPointF(card.width() * GRIP.x(), card.height() * GRIP.y());
    // The pointer travels as far as the card's centre has to. A card of 100 by 140 at (0, 0) is
    // held at (15, 70); for a target centred on (400, 300) the pointer moves by (350, 230) and is
    // released at (365, 300).
    return {grip, grip + target.center() - card.center()};
}

void TablePlayer::play(const game::Move& move) {
    const game::RanvelPlayer& player = activePlayer();
    const game::CardPtr card = player.cardOf(move);
    const Stroke stroke = strokeOf(move);
    driver_.drag(stroke.from, stroke.to);
    // The move counts as taken once its source no longer yields the card that was there before the
    // drag.
    const auto played = [&] { return player.cardOf(move) != card; };
    waitUntil([&] { return played() || myTurn() || !running(); });
    // A game that has stopped meanwhile is not a problem, even if the card still seems to be in
    // its place.
    if (!played() && running()) {
        report(u"The table did not take the move of type %1 from %2 to %3."_qs.arg(static_cast<int>(move.type))
                   .arg(move.fromIndex)
                   .arg(move.toIndex));
    }
}

bool TablePlayer::playToEnd() {
    while (awaitTurn())
        play(nextMove());
    return problem_.isEmpty();
}

void TablePlayer::checkEachMove() {
    // The stage hears of every table, but may have been replaced.
    driver_.stage().removeEventListeners(lifetime_.get());
    driver_.stage().addEventListener(GameTable::MOVE_COMPLETE, lifetime_, [this] {
        ++numCheckedMoves_;
        check();
    });
}

void TablePlayer::check() {
    report(differencesFromModel(game()->table().skin()).join(u'\n'));
}

void TablePlayer::report(const QString& problem) {
    // An empty text leaves things as they are, so check can pass on its result even when nothing
    // differs.
    if (problem_.isEmpty())
        problem_ = problem;
}

} // namespace fennick::tools
