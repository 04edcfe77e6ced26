/*
 * Flies temporary card skins over the table by changing their position, size and rotation along
 * the paths of one animation. A subclass's create() stores the piles, plans the duration and adds
 * the paths; its play() then makes the travelling card and passes it to setOut(), which puts it
 * into the container and starts the journey. The end of the journey reaches onJourneyEnd(), which
 * leads to complete() directly or by way of arrive(). create() has to run before play(), because
 * play() and the paths read the piles stored there.
 */
#include "table/animations/CardAnimations.h"

#include "foundation/settings/SettingsKeys.h"
#include "table/media/CardSoundSet.h"

namespace fennick::table {

using namespace display;

namespace {

constexpr double HALF_TURN = 180;
/// Beyond this, a stored speed is taken for damage: the game would seem to stand still.
constexpr double SLOWEST_SPEED = 10;

// The setting is a factor on the duration, so a larger one is slower: at 0.5, 600 ms become 300
// ms, at 2 they become 1200 ms. Zero, a negative factor, or one above SLOWEST_SPEED leaves the
// duration as it is.
Milliseconds atChosenSpeed(Milliseconds duration) {
    const double speed = foundation::Settings::get(foundation::SettingsKeys::PLAYING_CARD_SPEED);
    return speed > 0 && speed <= SLOWEST_SPEED ? std::chrono::round<Milliseconds>(duration * speed) : duration;
}

template <class T>
T between(const T& from, const T& to, double share) {
    return from + (to - from) * share;
}

} // namespace

void CardAnimation::initialize() {
    journey_->addEventListener(Animation::END, this, &CardAnimation::onJourneyEnd);
}

// Old paths are dropped so that a second create() does not add to those of the first. The duration
// is set before the subclass adds paths, since some of them are timed from journey().duration().
void CardAnimation::planJourney(Milliseconds duration) {
    journey_->clearPaths();
    journey_->setDuration(atChosenSpeed(duration));
}

void CardAnimation::setOut(std::shared_ptr<CardSkin> card, int soundIndex) {
    card_ = container_.addElement(std::move(card));
    CardSoundSet::playSoundDependingOnSettings(soundIndex);
    journey_->play();
}

// card_ is emptied before the card leaves the container, so a second stop() finds nothing to
// remove, and a complete() that comes later returns without an event.
void CardAnimation::stop() {
    journey_->stop();
    if (const auto card = std::exchange(card_, nullptr))
        card->removeFromParent();
}

void CardAnimation::complete() {
    if (!card_)
        return;
    // The card goes before the event is sent. A listener may start the next play at once, and a
    // later stop() would take away that new card.
    stop();
    dispatchEvent(COMPLETE);
}

void MoveAndTransformBase::createMove(std::shared_ptr<CardSkin> start, std::shared_ptr<CardSkin> end,
                                      Milliseconds duration) {
    start_ = std::move(start);
    end_ = std::move(end);
    planJourney(duration);

    // moveImage_ does not exist yet while the paths are planned; the lambda reaches it through
    // `this` at each step, after playWithSound() has made it.
    const auto move = [this](double share) {
        moveImage_->setPosition(between(start_->place().topLeft(), end_->place().topLeft(), share));
    };
    journey().addPath(Task<double>(this, move), 0, 1);

    const auto transform = [this](double share) {
        moveImage_->setSize(between(start_->place().size(), end_->place().size(), share));
    };
    const Milliseconds length = atChosenSpeed(DURATION_OF_TRANSFORMING);
    // A growing card changes size from 0 on, any other at the end of the journey. With 600 ms for
    // the journey and 200 ms for the change, a shrinking card keeps its size until 400 ms. Both
    // times are stretched by the same factor, so the change still fits.
    const Milliseconds from = start_->place().width() < end_->place().width() ? 0ms : journey().duration() - length;
    journey().addPath(Task<double>(this, transform), {{from, 0}, {from + length, 1}});
}

void MoveAndTransformBase::playWithSound(const Picture& picture, int soundIndex) {
    moveImage_ = make<ShadedCardSkin>(picture);
    moveImage_->setSizeAndPosition(start_->place());
    moveImage_->showMovingCardShadow();
    setOut(moveImage_, soundIndex);
}

// The end pile takes over the picture before complete() removes the travelling card, so the card
// does not vanish in between.
void MoveAndTransformBase::arrive() {
    // A card that was stopped while it landed has left the table.
    if (moveImage_->parent())
        end_->setSource(moveImage_->source());
    complete();
}

void DrawCard::create(std::shared_ptr<CardSkin> start, std::shared_ptr<CardSkin> end) {
    createMove(std::move(start), std::move(end), DURATION_OF_DRAWING);
}

void DrawCard::play(const Picture& picture) {
    playWithSound(picture, CardSoundSet::INDEX_DRAWING);
}

void DiscardCard::create(std::shared_ptr<CardSkin> start, std::shared_ptr<CardSkin> end) {
    createMove(std::move(start), std::move(end), DURATION_OF_DISCARDING);
}

void DiscardCard::play(const Picture& picture) {
    playWithSound(picture, CardSoundSet::INDEX_START_DISCARDING);
}

void DiscardCard::onJourneyEnd() {
    if (CardSoundSet::mutedSound())
        return arrive();
    // The travelling card stays on the table during this second animation, because complete() is
    // not reached until arrive() runs at its end. The listener is added to a card made for this
    // play, so listeners do not pile up over several plays.
    Animation& landing = moveImage_->fadingOutAnimation();
    landing.addEventListener(Animation::END, this, &DiscardCard::arrive);
    landing.play();
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DISCARDING);
}

void ClearingSequence::create(std::shared_ptr<CardSkin> pile, Direction direction) {
    pile_ = std::move(pile);
    direction_ = direction;
    planJourney(DURATION_OF_CLEARING_SEQUENCE);

    const auto fly = [this](double share) {
        flyingCard_->setSize(pile_->place().size());
        flyingCard_->setPosition(between(pile_->place().topLeft(), destination(), share));
    };
    journey().addPath(Task<double>(this, fly), 0, 1);

    const double angle = direction == Direction::TO_THE_LEFT ? -HALF_TURN : HALF_TURN;
    // DURATION_OFFSET is not stretched by the speed: 1000 ms give a turn of 960 ms, 2000 ms one of
    // 1960 ms. Very short journeys would give a negative time, hence the lower bound of 0.
    const Milliseconds turnEnd = std::max(journey().duration() - DURATION_OFFSET, 0ms);
    journey().addPath(Task<double>(this, [this](double degrees) { flyingCard_->setRotation(degrees); }),
                      {{0ms, 0}, {turnEnd, angle}});
}

// The top left corner of the card at the end of the flight, wholly beside the container. For a
// pile of 100 x 150 at y = 200 in a container 800 wide, this is (-100, 350) on the left and (900,
// 125) on the right.
QPointF ClearingSequence::destination() const {
    const QRectF& place = pile_->place();
    if (direction_ == Direction::TO_THE_LEFT)
        return {-place.width(), place.y() + place.height()};
    return {container().width() + place.width(), place.y() - place.height() / 2};
}

void ClearingSequence::play() {
    flyingCard_ = make<CardSkin>(pile_->source());
    flyingCard_->setSizeAndPosition(pile_->place());
    flyingCard_->setRotationCenter({0.5, 0.5});
    // The pile may be emptied only after the flying card has been made from its source.
    pile_->resetSource();
    setOut(flyingCard_, CardSoundSet::INDEX_DRAWING);
}

} // namespace fennick::table
