#pragma once

// The cards that travel over the table. Each play makes a card of its own, and takes it away on arrival. A card heads
// for where its pile lies at each moment, so a resize in mid-flight neither ends the journey nor leads it astray.

#include "display/animation/Animation.h"
#include "table/skins/CardSkin.h"

namespace fennick::table {

class CardAnimation : public EventDispatcher {
public:
    /// Once per play, when the travelling card has gone. Never after a stop.
    static constexpr EventType<> COMPLETE{"cardAnimationComplete"};

    /// The container must outlive the animation.
    explicit CardAnimation(display::Group& container) : container_(container) {}

    void stop();

protected:
    [[nodiscard]] display::Group& container() const { return container_; }
    [[nodiscard]] display::Animation& journey() const { return *journey_; }

    /// Lays the card over all others, and sets out with a sound. A subclass adds its paths to journey() first.
    void setOut(std::shared_ptr<CardSkin> card, int soundIndex);
    /// Gives journey() a duration, which the player's choice of speed stretches, and no paths.
    void planJourney(Milliseconds duration);
    virtual void onJourneyEnd() { complete(); }
    void complete();

    void initialize() override;

private:
    display::Group& container_;
    std::shared_ptr<display::Animation> journey_ = make<display::Animation>(0ms);
    std::shared_ptr<CardSkin> card_;
};

/// From one pile to another, which then shows the card. A card grows as it starts, and shrinks as it arrives.
class MoveAndTransformBase : public CardAnimation {
public:
    static constexpr Milliseconds DURATION_OF_TRANSFORMING{200};

    using CardAnimation::CardAnimation;

protected:
    void createMove(std::shared_ptr<CardSkin> start, std::shared_ptr<CardSkin> end, Milliseconds duration);
    void playWithSound(const display::Picture& picture, int soundIndex);
    void onJourneyEnd() override { arrive(); }
    void arrive();

    std::shared_ptr<ShadedCardSkin> moveImage_;

private:
    std::shared_ptr<CardSkin> start_;
    std::shared_ptr<CardSkin> end_;
};

/// From the draw pile into a hand.
class DrawCard final : public MoveAndTransformBase {
public:
    static constexpr Milliseconds DURATION_OF_DRAWING{600};

    using MoveAndTransformBase::MoveAndTransformBase;

    void create(std::shared_ptr<CardSkin> start, std::shared_ptr<CardSkin> end);
    void play(const display::Picture& picture);
};

/// A move of a player who is not local. Unless the sound is muted, the card's shadow fades as it is heard to land.
class DiscardCard final : public MoveAndTransformBase {
public:
    static constexpr Milliseconds DURATION_OF_DISCARDING{1200};

    using MoveAndTransformBase::MoveAndTransformBase;

    void create(std::shared_ptr<CardSkin> start, std::shared_ptr<CardSkin> end);
    void play(const display::Picture& picture);

private:
    void onJourneyEnd() override;
};

/// The top card of a completed building pile flies off the table with a half turn.
class ClearingSequence final : public CardAnimation {
public:
    static constexpr Milliseconds DURATION_OF_CLEARING_SEQUENCE{1000};
    /// The turn ends so much before the flight.
    static constexpr Milliseconds DURATION_OFFSET{40};

    enum class Direction { TO_THE_LEFT, TO_THE_RIGHT };

    using CardAnimation::CardAnimation;

    void create(std::shared_ptr<CardSkin> pile, Direction direction);
    /// The pile is empty from now on.
    void play();

private:
    [[nodiscard]] QPointF destination() const;

    std::shared_ptr<CardSkin> pile_;
    Direction direction_ = Direction::TO_THE_LEFT;
    std::shared_ptr<CardSkin> flyingCard_;
};

} // namespace fennick::table
