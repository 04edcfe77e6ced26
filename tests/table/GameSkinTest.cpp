/*
 * Checks that the drawn cards, badges, shadings and glows agree with the game model and change at
 * the right moment. Many tests alter the model through seat or buildingPile, which leaves the
 * table as it was, then call the skin method that should redraw it and read the result from the
 * skins. The string from differences compares the whole table with the model and is empty when
 * they agree. Fades are followed by waiting up to a point within them and again past their end.
 */
#include "display/animation/Animation.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "table/SampleTableFixture.h"

namespace fennick::table {
namespace {

using foundation::BaseColors;
using testing::ElementsAre;
using testing::HasSubstr;

class GameSkinTest : public test::SampleTableFixture {
protected:
    // This is the pile in the game model, and buildingSkin gives its drawn counterpart for the
    // same index. Changing one does not touch the other until the skin is updated.
    static game::Sequence& buildingPile(int index) {
        return *game::CommonRepository::sequenceSet().getSequenceAt(index);
    }
    SequenceSkin& buildingSkin(int index) const { return *skin().commonSkin().sequences[index]; }

    // Works for a badge with a single fill colour. The active badge of a discard pile has no solid
    // fill, so it must not be passed here.
    static Rgb fillOf(const DeckLabel& badge) { return badge.background().solidFill()->color; }

    /// The texts of a badge that can be seen, with their opacities.
    std::map<QString, double> numbersOn(DeckLabel& badge) const {
        std::map<QString, double> numbers;
        for (const auto& label : findAll<display::Label>(&badge)) {
            // A label that has faded to 0 but kept its text is still listed. Comparing the whole
            // map therefore also shows that a label no longer in use has been emptied.
            if (!label->text().isEmpty())
                numbers[label->text()] = label->alpha();
        }
        return numbers;
    }
};

TEST_F(GameSkinTest, ShowsTheModelThroughoutAGame) {
    const auto game = game::ScreenlessGame::deal({.numPlayers = 3, .descendingSequences = true}, 5);
    showRunningGame();
    for (int move = 0; !game->over(); ++move) {
        game->playMove();
        // The seat at the foot follows the active player, so the open hand and the slots of all
        // seats change throughout the game.
        sample().setSeatAtFoot(game::PlayerSet::instance().activePlayer()->order);
        if (move % 25 == 0)
            rotate();
        // Stopping at the first difference keeps the message on the move that caused it, as later
        // moves would repeat it.
        ASSERT_EQ(differences(), "") << "after move " << move;
    }
}

TEST_F(GameSkinTest, TheCheckNoticesATableThatIsWrong) {
    showCrowdedGame();
    // One change to the model gives two faults. The table still draws the removed card, and the
    // badge still reads +1 for five cards although four would need no badge.
    seat(1).repository.helpDecks.getDeckAt(1)->removeCardFromTop();
    ownSkin().handCards[2]->setX(0);
    buildingSkin(0).showShading();
    // A loose card that belongs to no pile must be noticed too, or cards left behind by an
    // animation would go unseen.
    skin().add<CardSkin>(CardSkin::back());
    for (const char* fault : {"seat 1: discard pile 1 shows", "pile 1's badge shows [+1]", "hand card 2 is out of",
                              "building pile 0 is shaded", "[back] is part of no pile"})
        EXPECT_THAT(differences().toStdString(), HasSubstr(fault));
}

TEST_F(GameSkinTest, TheSeatsFollowThePlayerAtTheFootWhoseHandAloneIsOpen) {
    showCrowdedGame({.numPlayers = 3});
    // Both changes are made while seat 2 is not at the foot, so they become visible in the open
    // hand when the seats move on.
    seat(2).repository.handCards.removeCardFromTop();
    seat(2).repository.handCards.getCardAt(0)->justDealt = true;
    sample().setSeatAtFoot(2);
    // The slot of a seat is its distance from the seat at the foot: (0 - 2 + 3) % 3 = 1 for seat
    // 0, then 2 for seat 1 and 0 for seat 2.
    EXPECT_THAT((std::array{seat(0).repository.index, seat(1).repository.index, seat(2).repository.index}),
                ElementsAre(1, 2, 0));
    EXPECT_EQ(differences(), "");

    const game::Card& card = *seat(2).repository.handCards.getCardAt(0);
    EXPECT_EQ(ownSkin().handCards[0]->source(), CardSkin::frontOf(card));
    EXPECT_EQ(skin().getCardDrawnFromTheTalon(seat(2), card), CardSkin::frontOf(card));
    EXPECT_EQ(skin().getCardDrawnFromTheTalon(seat(0), card), CardSkin::back());

    // Seat 0 has a card that was just dealt too, but only the hand at the foot glows.
    skin().showHandCardsFaceUpOrCovered(seat(0), true);
    EXPECT_TRUE(ownSkin().handCards[0]->glowing());
    EXPECT_FALSE(ownSkin().handCards[1]->glowing());
    EXPECT_FALSE(skin().skinOf(seat(0)).handCards[1]->glowing());
}

TEST_F(GameSkinTest, OnlyEnabledPilesTakeThePointerAndABadgeLetsItThrough) {
    showCrowdedGame();
    // The badge lies on top of its pile, so this point tests whether the pointer passes through
    // the badge to the pile.
    const QPointF onBadge = centerOf(*ownSkin().reserve->deckLabel());
    const QImage disabled = grab();
    EXPECT_NE(stage().elementUnder(onBadge), ownSkin().reserve.get());

    ownSkin().enable();
    EXPECT_EQ(stage().elementUnder(onBadge), ownSkin().reserve.get());
    for (const auto& pile : ownSkin().piles())
        EXPECT_EQ(stage().elementUnder(centerOf(*pile)), pile.get());
    // Enabling may change how piles react but not how they look.
    EXPECT_TRUE(grab() == disabled);

    ownSkin().disable();
    EXPECT_NE(stage().elementUnder(onBadge), ownSkin().reserve.get());
}

TEST_F(GameSkinTest, LiftingATopCardShowsWhatLiesBeneathIt) {
    showCrowdedGame();
    const HelpDeckSkin& fiveCards = *ownSkin().helpDecks[1];
    skin().showSubsequentCardsOfHelpDeck(seat(0), 1);
    EXPECT_EQ(fiveCards.drawnCards().size(), 5);
    // The first card beneath takes the very place of the top card, so that it shows as soon as the
    // top card is dragged away.
    EXPECT_EQ(fiveCards.subsequentCards().front()->place(), fiveCards.place());

    // This lifts the pile above its own badge, and showing the cards afterwards has to restore the
    // order.
    skin().bringToFront(&fiveCards);
    skin().showCardsOfHelpDeck(seat(0), 1);
    EXPECT_EQ(differences(), "");
    // A higher index lies further in front, so from badge to pile to the cards beneath the indices
    // have to fall.
    std::vector<int> frontToBack{skin().indexOf(fiveCards.deckLabel().get()), skin().indexOf(&fiveCards)};
    for (const auto& card : fiveCards.subsequentCards())
        frontToBack.push_back(skin().indexOf(card.get()));
    EXPECT_TRUE(std::ranges::is_sorted(frontToBack, std::greater()));

    game::Deck& stock = seat(0).repository.reserve;
    skin().showSubsequentCardOfReserve(seat(0));
    // Beneath the open top card a covered one shows, since the rest of the stock is not known to
    // the players.
    EXPECT_THAT(ownSkin().reserve->drawnCards(),
                ElementsAre(CardSkin::frontOf(*stock.getCardAtTop()), CardSkin::back()));
    // The argument is built before the stock is replaced, so its top card stays as the one card
    // left, and nothing may show beneath it.
    stock.restore({stock.getCardAtTop()});
    skin().showSubsequentCardOfReserve(seat(0));
    EXPECT_EQ(ownSkin().reserve->drawnCards().size(), 1);
}

TEST_F(GameSkinTest, ResizingNeedsNoSlotsAndDoesNotRunAheadOfATravellingCard) {
    showCrowdedGame();
    const auto shown = ownSkin().helpDecks[0]->drawnCards();
    // The move changes the model without redrawing. Were the pile read anew on a resize, the
    // discarded card would appear before it has arrived.
    seat(0).playSilently({game::ActivityType::PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, 0, 0});
    seat(1).repository.reset();
    rotate();
    EXPECT_EQ(ownSkin().helpDecks[0]->drawnCards(), shown);
}

TEST_F(GameSkinTest, ADiscardPilesBadgeCountsTheHiddenCards) {
    showCrowdedGame();
    HelpDeckSkin& pile = *ownSkin().helpDecks[0];
    // A badge counts the cards beyond four, so 5 gives +1 and 13 gives +9. From 14 on the number
    // would need two digits and becomes >9.
    for (const auto& [cards, text] : std::map<int, QString>{{0, ""}, {4, ""}, {5, "+1"}, {13, "+9"}, {14, ">9"}}) {
        pile.updateLabel(cards, true);
        EXPECT_EQ(pile.deckLabel()->text(), text);
        EXPECT_EQ(pile.deckLabel()->visible(), !text.isEmpty());
    }
    EXPECT_FALSE(pile.deckLabel()->background().solidFill()) << "the active badge has two colours";
    pile.updateLabel(5, false);
    EXPECT_EQ(fillOf(*pile.deckLabel()), BaseColors::BLACK);
}

TEST_F(GameSkinTest, TheStockBadgeChangesColourWithEachFifthOfThePile) {
    const auto badge = show<CountdownDeckLabel>();
    badge->resize({0, 0, 50, 70}, DeckLabel::LARGE_CARD);
    // A share that falls exactly on a fifth belongs to the lower band: 16 / 20 = 0.8 has the
    // second colour and 17 / 20 = 0.85 still the first. In the same way 12, 8 and 4 open the
    // third, fourth and last band.
    const std::map<int, Rgb> fills{{17, 0x278200}, {16, 0x87A100}, {13, 0x87A100}, {12, 0xC59F00},
                                   {8, 0xE4610A},  {5, 0xE4610A},  {4, 0xE40513}};
    for (const auto& [remaining, fill] : fills) {
        badge->setNumCards(remaining, 20);
        EXPECT_EQ(fillOf(*badge), fill) << remaining;
    }
    // The badge sits in the lower left corner of the card: 70 - 16.5 = 53.5.
    EXPECT_EQ(badge->stageBounds(), QRectF(0, 53.5, 16.5, 16.5));
    // The map is walked in ascending order, so 17 is the number that was set last.
    const auto number = std::dynamic_pointer_cast<display::Label>(findText("17"));
    EXPECT_EQ(number->fontSize(), 11);
    EXPECT_EQ(number->y(), 4.125);

    badge->setDarkMode(false);
    // 24 / 30 is 0.8 again and falls into the second band, this time with the colours of the light
    // mode.
    badge->setNumCards(24, 30);
    EXPECT_EQ(fillOf(*badge), 0xD1DB9F);
    EXPECT_EQ(number->color(), 0x577100);
    EXPECT_EQ(badge->background().solidStroke()->color, 0x577100);
}

TEST_F(GameSkinTest, TheStockBadgeFadesToItsNewNumberUnlessAnotherSeatTakesItOver) {
    using Numbers = std::map<QString, double>;
    showCrowdedGame();
    CountdownDeckLabel& badge = *ownSkin().reserve->deckLabel();
    badge.fadeToNumCards(15, 20);
    wait(450ms);
    // Halfway through, the old and the new number are both drawn, each at less than half its
    // opacity.
    EXPECT_NEAR(numbersOn(badge)["16"], 0.4, 0.05);
    EXPECT_NEAR(numbersOn(badge)["15"], 0.4, 0.05);
    wait(450ms);
    EXPECT_EQ(numbersOn(badge), (Numbers{{"15", 1}}));

    badge.fadeToNumCards(0, 20);
    wait(400ms);
    // Going to zero fades the badge as a whole instead of exchanging numbers, and it ends up
    // hidden.
    EXPECT_NEAR(badge.alpha(), 0.5, 0.05);
    wait(400ms);
    EXPECT_FALSE(badge.visible());

    badge.setNumCards(1, 20);
    badge.fadeToNumCards(0, 20);
    wait(400ms);
    // The seats change halfway through the fade. The badge now belongs to seat 1 with 12 cards,
    // and the wait of a second shows that the old fade does not go on to hide it.
    sample().setSeatAtFoot(1);
    wait(1s);
    EXPECT_EQ(badge.alpha(), 1);
    EXPECT_EQ(numbersOn(badge), (Numbers{{"12", 1}}));
}

TEST_F(GameSkinTest, AJokerShowsItsRankUntilItIsCoveredOrHasCompletedThePile) {
    showCrowdedGame({.descendingSequences = true});
    // Copying the pointer keeps the joker alive when the pile is emptied further down.
    const game::CardPtr joker = buildingPile(0).getCardAtTop();
    const JokerReplacementSkin& overlay = *buildingSkin(0).jokerReplacementSkin();
    EXPECT_EQ(overlay.label().text(), "10");
    EXPECT_FALSE(overlay.label().isTruncated());
    EXPECT_TRUE(buildingSkin(0).deckLabel()->visible());

    // A dropped card lies there before the move is confirmed.
    buildingSkin(0).showShading();
    EXPECT_TRUE(overlay.shaded());
    // Another picture on the pile stands for a card dropped on the joker, whose rank must then
    // disappear along with its shading.
    buildingSkin(0).setSource(ownSkin().reserve->source());
    buildingSkin(0).hideShading();
    EXPECT_FALSE(overlay.visible());
    EXPECT_FALSE(overlay.shaded());

    buildingPile(0).restore({});
    // An empty pile that was completed by a joker still receives that joker, yet neither rank nor
    // badge may show.
    buildingPile(0).completeWithJoker = true;
    skin().updateSequenceAt(0, joker.get());
    EXPECT_FALSE(overlay.visible());
    EXPECT_FALSE(buildingSkin(0).deckLabel()->visible());

    buildingSkin(0).resetSource();
    EXPECT_EQ(skin().updateTopmostCardOfSequenceIfNecessary(0, *joker)->source(), CardSkin::frontOf(*joker));
    // Pile 2 must not take on the picture of a joker that was played elsewhere.
    EXPECT_NE(skin().updateTopmostCardOfSequenceIfNecessary(2, *joker)->source(), CardSkin::frontOf(*joker));
}

TEST_F(GameSkinTest, AnEmptyDiscardPileIsShadedInTheColourOfItsSeat) {
    tools::layOutCrowdedGame({});
    // The pile is emptied before the table is built, so it is drawn empty from the start.
    seat(1).repository.helpDecks.getDeckAt(0)->restore({});
    showRunningGame();
    sample().setSeatAtFoot(1);
    const auto shadeOf = [this](int pile) {
        ownSkin().helpDecks[pile]->showShading();
        return *find<display::Rect>(ownSkin().helpDecks[pile].get())->solidFill();
    };
    EXPECT_EQ(shadeOf(0), (display::SolidColor{BaseColors::CINNAMON, 0.3}));
    // A pile that holds cards is shaded in black, whichever seat it belongs to.
    EXPECT_EQ(shadeOf(1), (display::SolidColor{BaseColors::BLACK, 0.3}));
}

TEST_F(GameSkinTest, ALiftedCardLosesItsShadowAsItLandsAndTheTableThenRests) {
    showCrowdedGame();
    const QImage atRest = grab();
    HandCardSkin& glowingCard = *ownSkin().handCards[1];
    glowingCard.showMovingCardShadow();
    glowingCard.setScale(1.1);
    glowingCard.setPosition(100, 100);
    glowingCard.fadingOutAnimation().play();
    wait(150ms);
    // The shadow is faded out but still attached as a filter, and the glow of the card must
    // survive beside it.
    EXPECT_EQ(glowingCard.filter<display::DropShadow>()->alpha, 0);
    EXPECT_TRUE(glowingCard.glowing());

    glowingCard.hideMovingCardShadow();
    glowingCard.returnToPlace();
    // Scale, position and shadow all have to be back at their old values for the pictures to be
    // equal.
    EXPECT_TRUE(grab() == atRest);
    wait(10s);
    // Nothing is left to repaint after ten seconds, so no animation keeps running, not even for
    // the glowing card.
    EXPECT_TRUE(stage().render().isEmpty());
}

} // namespace
} // namespace fennick::table
