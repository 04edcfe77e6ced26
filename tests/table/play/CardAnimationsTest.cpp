/*
 * Steps a simulated clock through card flights between two piles in a container and checks the
 * travelling card, the target's picture and the moment of COMPLETE. An animation gets its piles
 * from create() and starts with play(); the same object can then be created and played again for
 * the next flight.
 */
#include "table/animations/CardAnimations.h"
#include "table/play/PlayFixture.h"

namespace fennick::table {
namespace {

using foundation::Settings;
using foundation::SettingsKeys;
using ::testing::ElementsAre;

struct CardAnimationsTest : test::PlayFixture {
    CardAnimationsTest() {
        container->setSize(1000, 1000);
        small->setSizeAndPosition({0, 0, 70, 100});
        large->setSizeAndPosition({400, 200, 140, 200});
    }

    template <class T>
    std::shared_ptr<T> animation() {
        auto made = make<T>(*container);
        made->addEventListener(CardAnimation::COMPLETE, owner, [this] { ++completions; });
        return made;
    }

    // The two piles are children 0 and 1, so a card in flight is child 2, and the result is null
    // when none travels. Adding another child in the fixture would shift this index.
    [[nodiscard]] std::shared_ptr<CardSkin> travellingCard() const { return container->elementAt<CardSkin>(2); }

    std::shared_ptr<display::Group> container = show<display::Group>();
    std::shared_ptr<CardSkin> small = container->add<CardSkin>();
    std::shared_ptr<CardSkin> large = container->add<CardSkin>();
    int completions = 0;
};

TEST_F(CardAnimationsTest, ACardGrowsAsItStartsShrinksAsItArrivesAndFollowsItsPile) {
    const auto draw = animation<DrawCard>();
    draw->create(small, large);
    draw->play(CardSkin::back());
    wait(200ms);
    EXPECT_EQ(travellingCard()->size(), large->size());
    wait(400ms);
    EXPECT_EQ(large->source(), CardSkin::back());

    draw->create(large, small);
    draw->play(CardSkin::back());
    // Kept here because the card leaves the container on landing, while its final place is still
    // to be compared.
    const auto card = travellingCard();
    wait(400ms);
    EXPECT_EQ(card->size(), large->size());
    small->setSizeAndPosition({800, 800, 35, 50});
    wait(200ms);
    EXPECT_EQ(QRectF(card->position(), card->size()), small->place());
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(travellingCard());
}

TEST_F(CardAnimationsTest, ADiscardLastsAsLongAsSpeedAndSoundSay) {
    const auto discard = animation<DiscardCard>();
    // Muted, the length is 1200 ms times the speed: 0.75 gives 900 and 1.33 gives 1596, while -1.0
    // counts as 1. With the sound on, the first round takes 150 ms longer.
    for (const auto& [speed, muted, length] :
         {std::tuple{0.75, false, 1050ms}, {0.75, true, 900ms}, {1.33, true, 1596ms}, {-1.0, true, 1200ms}}) {
        Settings::set(SettingsKeys::PLAYING_CARD_SPEED, speed);
        CardSoundSet::setMutedSound(muted);
        completions = 0;
        discard->create(small, large);
        discard->play(CardSkin::back());
        wait(length - 1ms);
        EXPECT_EQ(completions, 0);
        wait(1ms);
        EXPECT_EQ(completions, 1);
    }
    EXPECT_THAT(sounds.played, ElementsAre("start_discarding_128.mp3", "discarding_128.mp3"));
}

TEST_F(CardAnimationsTest, ACardThatIsStoppedWhileItLandsNeverArrives) {
    const auto discard = animation<DiscardCard>();
    discard->create(small, large);
    discard->play(CardSkin::back());
    // Past the 1200 ms that a muted discard takes at this speed, but before the later end that the
    // sound brings.
    wait(1250ms);
    discard->stop();
    wait(1s);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(large->source());
    EXPECT_FALSE(travellingCard());
}

TEST_F(CardAnimationsTest, AClearedCardLeavesByTheNearerEdgeWithAHalfTurn) {
    using enum ClearingSequence::Direction;
    const auto clearing = animation<ClearingSequence>();
    // The card is 140 wide in a container of 1000, so x ends at 0 - 140 or 1000 + 140. From y 200
    // it goes down to 400 on the left and up to 100 on the right.
    for (const auto& [direction, end, angle] :
         {std::tuple{TO_THE_LEFT, QPointF(-140, 400), -180}, {TO_THE_RIGHT, QPointF(1140, 100), 180}}) {
        large->setSource(CardSkin::back());
        clearing->create(large, direction);
        clearing->play();
        const auto card = travellingCard();
        EXPECT_EQ(card->source(), CardSkin::back());
        EXPECT_FALSE(large->source());
        wait(1s);
        EXPECT_EQ(card->position(), end);
        EXPECT_EQ(card->rotation(), angle);
    }
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace fennick::table
