/*
 * Lets the active player drag a card from the reserve, the hand or a help pile and drop it on
 * another pile. One optional drag record carries the state: a press creates it, moves shift the
 * card and shade the pile beneath, and a release plays a move or sends the card back. While the
 * card fades out, the record is marked as released and pointer input is ignored. Every ending goes
 * through endDrag(), which clears the record and so permits the next drag.
 */
#include "table/play/DragAndDrop.h"

#include "display/animation/Animation.h"
#include "display/stage/Overlapping.h"
#include "game/cards/Sequence.h"
#include "game/players/PlayerSet.h"
#include "table/controllers/IGameView.h"
#include "table/media/CardSoundSet.h"
#include "table/skins/GameSkin.h"

namespace fennick::table {

using namespace display;
using enum game::ActivityType;
using game::INDEX_OUT_OF_RANGE;

namespace {

constexpr double SCALING_DRAG = 1.1;
/// The stock pile's card is larger than the others already.
constexpr double SCALING_DRAG_OF_RESERVE = 1.01;
constexpr int BUILDING_PILES = game::SequenceSet::MAX_SEQUENCES;

game::RanvelPlayer& activePlayer() {
    return *game::PlayerSet::instance().activePlayer();
}

} // namespace

// Each source pile gets a move without a target, which onRelease() fills in.
void DragAndDrop::initialize() {
    const PlayerSkin& skins = gameSkin_.playerSkins().front();
    listenTo(*skins.reserve, {PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE});
    for (const auto& card : skins.handCards)
        listenTo(*card, {PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, card->cardIndex()});
    for (const auto& pile : skins.helpDecks)
        listenTo(*pile, {PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE, pile->deckIndex()});
}

// The press listener holds a reference to the pile, so the pile must outlive it or lose its
// listeners first, as in dispose().
void DragAndDrop::listenTo(DeckSkin& pile, const game::Move& move) {
    pile.addEventListener(PointerEvent::PRESS, this,
                          [this, &pile, move](const PointerEvent& event) { onPress(pile, move, event); });
    pile.addEventListener(PointerEvent::MOVE, this, &DragAndDrop::onMove);
    pile.addEventListener(PointerEvent::RELEASE, this, &DragAndDrop::onRelease);
    pile.addEventListener(PointerEvent::RELEASE_OUTSIDE, this, &DragAndDrop::onReleaseOutside);
}

void DragAndDrop::cancelDrag() {
    // A released card is left to its animation, whose end completes the drop or the return.
    if (drag_ && !drag_->released)
        putBack();
}

void DragAndDrop::dispose() {
    // Unlike cancelDrag(), this also puts back a card that is still fading out.
    if (drag_)
        putBack();
    for (const auto& pile : gameSkin_.playerSkins().front().piles())
        pile->removeEventListeners(this);
}

void DragAndDrop::onPress(DeckSkin& pile, const game::Move& move, const PointerEvent& event) {
    if (drag_)
        return;
    uncoverCardsBeneath(move);
    if (!pile.source())
        return;

    // The depth must be read before bringToFront() changes it, because endDrag() returns the card
    // to that index.
    drag_ = Drag{.card = &pile, .move = move, .grip = event.localPoint, .depth = gameSkin_.indexOf(&pile)};
    pile.showMovingCardShadow();
    pile.setScale(move.type == PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE ? SCALING_DRAG_OF_RESERVE : SCALING_DRAG);
    gameSkin_.bringToFront(&pile);
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAG_AND_DROP);
}

void DragAndDrop::uncoverCardsBeneath(const game::Move& move) {
    game::RanvelPlayer& player = activePlayer();
    if (move.type == PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE) {
        gameSkin_.showSubsequentCardOfReserve(player);
    } else if (move.type == PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE) {
        gameSkin_.showSubsequentCardsOfHelpDeck(player, move.fromIndex);
    } else if (player.repository.handCards.justDealt()) {
        // Nothing lies beneath a hand card, but the new cards have been seen and stop glowing.
        player.repository.handCards.resetJustDealt();
        gameSkin_.showHandCardsFaceUpOrCovered(player, true);
    }
}

// All source piles send their events here, so those that do not belong to the dragged card are
// dropped.
bool DragAndDrop::holds(const PointerEvent& event) const {
    return drag_ && !drag_->released && event.currentElement() == drag_->card;
}

void DragAndDrop::onMove(const PointerEvent& event) {
    if (!holds(event))
        return;
    DeckSkin& card = *drag_->card;
    // Keeps the gripped point under the pointer: a pointer at (300, 200) with a grip of (40, 50)
    // puts the card's corner at (260, 150).
    const QPointF wanted = gameSkin_.stageToLocal(event.stagePoint) - drag_->grip;
    // A card 100 wide at scale 1.1 has 800 - 110 = 690 to move in on a table 800 wide. The floor
    // of 0 matters because std::clamp is undefined when its upper bound is below the lower.
    const QSizeF room = (gameSkin_.size() - card.size() * card.scaleX()).expandedTo({0, 0});
    card.setPosition(std::clamp(wanted.x(), 0.0, room.width()), std::clamp(wanted.y(), 0.0, room.height()));
    highlight(candidateUnderCard(event));
}

void DragAndDrop::onRelease(const PointerEvent& event) {
    if (!holds(event))
        return;
    const int candidate = candidateUnderCard(event);
    game::Move move = drag_->move;
    move.toIndex = candidate;
    // Help piles follow the building piles in the list: if there are 4 building piles, candidate 5
    // is help pile 1. Only a hand card gets such candidates, so fromIndex is a hand card's index
    // here.
    if (candidate >= BUILDING_PILES)
        move = {PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, move.fromIndex, candidate - BUILDING_PILES};

    // A release over no pile arrives as INDEX_OUT_OF_RANGE. canPlay() has to refuse it, since the
    // subscript below does not check its range.
    if (activePlayer().canPlay(move))
        dropCard(*candidates()[candidate], move);
    else
        returnCard();
}

void DragAndDrop::onReleaseOutside() {
    if (drag_ && !drag_->released)
        returnCard();
}

// Needs a drag in progress. The order matters, as onRelease() derives the kind of target from the
// position.
std::vector<DeckSkin*> DragAndDrop::candidates() const {
    std::vector<DeckSkin*> piles;
    for (const auto& pile : gameSkin_.commonSkin().sequences)
        piles.push_back(pile.get());
    if (drag_->move.type == PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE) {
        for (const auto& pile : gameSkin_.playerSkins().front().helpDecks)
            piles.push_back(pile.get());
    }
    return piles;
}

int DragAndDrop::candidateUnderCard(const PointerEvent& event) const {
    const auto piles = candidates();
    const std::vector<const Element*> targets(piles.begin(), piles.end());
    return Overlapping::determineHighestOverlapIn(event, INDEX_OUT_OF_RANGE, targets);
}

void DragAndDrop::highlight(int candidate) {
    for (int index = 0; DeckSkin * pile : candidates()) {
        if (index++ == candidate)
            pile->showShading();
        else
            pile->hideShading();
    }
}

void DragAndDrop::dropCard(DeckSkin& target, const game::Move& move) {
    // The move is captured by value, because the fade can end after onRelease() and its local move
    // are gone.
    const auto complete = [this, &target, move] {
        // The picture changes piles while the record still names the card.
        target.setSource(drag_->card->source());
        drag_->card->resetSource();
        endDrag();
        activePlayer().play(move);
    };
    // The input stays off until the move has run its course.
    view_.disablePlayerSkin();
    // Muting also skips the fade, so the move is played at once.
    if (CardSoundSet::mutedSound())
        complete();
    else
        land(CardSoundSet::INDEX_DISCARDING, complete);
}

void DragAndDrop::returnCard() {
    if (CardSoundSet::mutedSound())
        return putBack();
    view_.disablePlayerSkin();
    // Playing the same effect again overwrites its recorded stream, so the sound from the press
    // has to be stopped before that.
    CardSoundSet::stopSound(CardSoundSet::INDEX_DRAG_AND_DROP);
    land(CardSoundSet::INDEX_DRAG_AND_DROP, [this] {
        putBack();
        view_.enablePlayerSkin();
    });
}

void DragAndDrop::land(int soundIndex, const std::function<void()>& next) {
    drag_->released = true;
    Animation& fade = drag_->card->fadingOutAnimation();
    // Added before the fade starts, so that its end cannot be missed.
    fade.addEventListener(Animation::END, this, next);
    fade.play();
    CardSoundSet::playSoundDependingOnSettings(soundIndex);
}

void DragAndDrop::putBack() {
    // Copied because endDrag() clears the record. What the press uncovered is then hidden again; a
    // hand card uncovered nothing and needs no such step.
    const game::Move move = drag_->move;
    endDrag();
    if (move.type == PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE)
        gameSkin_.showCardsOfHelpDeck(activePlayer(), move.fromIndex);
    else if (move.type == PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE)
        gameSkin_.playerSkins().front().reserve->deallocateSubsequentCards();
}

void DragAndDrop::endDrag() {
    // Comes first, because candidates() reads the record that is cleared at the end. The index
    // matches no pile, so all shading goes.
    highlight(INDEX_OUT_OF_RANGE);
    DeckSkin& card = *drag_->card;
    card.fadingOutAnimation().stop();
    card.fadingOutAnimation().removeEventListeners(this);
    card.hideMovingCardShadow();
    card.returnToPlace();
    // This also brings the pile's badge back on top.
    gameSkin_.setElementIndex(&card, drag_->depth);
    drag_.reset();
}

} // namespace fennick::table
