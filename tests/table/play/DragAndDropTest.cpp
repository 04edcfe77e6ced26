/*
 * Drags cards over a prepared table and checks that the model, the shown piles and the input agree
 * afterwards. hold() picks up the card of a Move and returns the point over its target, moveTo()
 * and release() continue from there, and waiting lets the landing finish. An empty result of
 * differences() means that the table shows what the model holds.
 */
#include "display/elements/Image.h"
#include "table/layout/GameLayout.h"
#include "table/layout/PlayerLabel.h"
#include "table/looks/PlayerSymbol.h"
#include "table/play/PlayFixture.h"

namespace fennick::table {
namespace {

using namespace game;
using enum ActivityType;
using ::testing::ElementsAre;
using toolkit::Symbols;

/// The active player holds an ace and four fives, has fives on the stock pile and on a discard pile of six cards, and
/// faces empty building piles.
struct DragAndDropTest : test::PlayFixture {
    static constexpr Move ACE_TO_PILE{PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, 0, 2};
    // One refused move for each place a card can come from: hand, discard pile and stock pile.
    // Each offers a five to an empty building pile, and the stock has no index, hence -1.
    static constexpr std::array<Move, 3> REFUSED{{{PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, 1, 2},
                                                  {PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE, 0, 1},
                                                  {PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE, -1, 3}}};

    // The order matters: the game must exist before its piles are replaced, the view learns of the
    // change only through redraw(), and the sounds of the start are dropped last so that tests see
    // just their own. The last card given to restore() lies on top, here the five.
    DragAndDropTest() {
        start(Mode::START_GAME_VS_HUMAN);
        PlayerRepository& own = active().repository;
        own.handCards.restore({card(1), card(5), card(5), card(5), card(5)});
        own.reserve.addCard(card(5));
        own.helpDecks.getDeckAt(0)->restore({card(10), card(9), card(8), card(7), card(6), card(5)});
        view().table().redraw();
        sounds.played.clear();
    }

    // Takes the card out of the talon, so that it is not in the game twice. The talon must still
    // hold a card of that rank, as the search result is used unchecked.
    static CardPtr card(int rank) {
        Talon& talon = CommonRepository::talon();
        return talon.removeCard(**std::ranges::find(talon.cards(), rank, &Card::rank));
    }

    static SequenceSkin& buildingPile(int index) { return *skin().commonSkin().sequences[index]; }
    static int cardsOn(int index) { return CommonRepository::sequenceSet().getSequenceAt(index)->numCards(); }
};

TEST_F(DragAndDropTest, ADroppedCardLandsWithTheInputOffAndIsThenPlayed) {
    release(hold(ACE_TO_PILE));
    EXPECT_THAT(sounds.played, ElementsAre("drag_and_drop_128.mp3", "discarding_128.mp3"));
    wait(149ms);
    // One millisecond before the 150 ms of the landing are over, a press on the stock pile must
    // still pick up nothing.
    press(centerOf(*ownSkin().reserve));
    EXPECT_EQ(cardsOn(2), 0);
    wait(1ms);
    EXPECT_EQ(cardsOn(2), 1);
    EXPECT_TRUE(player.myTurn());
    EXPECT_EQ(differences(), "");
}

TEST_F(DragAndDropTest, MutedADropIsPlayedAtOnce) {
    CardSoundSet::setMutedSound(true);
    release(hold(ACE_TO_PILE));
    EXPECT_EQ(cardsOn(2), 1);
    EXPECT_EQ(differences(), "");
}

TEST_F(DragAndDropTest, TheFlashAfterAStockCardAndTheRefillOfAnEmptiedHandKeepTheInputOff) {
    // Redraws first, because the callers change the piles behind the view's back, then pins the
    // wait to the millisecond: input off and hourglass shown at length - 1, both reversed at
    // length.
    const auto expectWaitAfter = [&](const Move& move, Milliseconds length) {
        const auto& pictogram = view().table().layout().playerLayouts()[0]->playerLabel().playerSymbol().image();
        view().table().redraw();
        release(hold(move));
        wait(length - 1ms);
        EXPECT_FALSE(player.myTurn());
        EXPECT_EQ(pictogram.source(), Symbols::picture(Symbols::HOURGLASS));
        wait(1ms);
        EXPECT_TRUE(player.myTurn());
        EXPECT_EQ(pictogram.source(), Symbols::picture(Symbols::PLAYER));
    };
    CardSoundSet::setMutedSound(true);
    // The speed shortens the draws, but not the flash.
    foundation::Settings::set(foundation::SettingsKeys::PLAYING_CARD_SPEED, 0.75);
    PlayerRepository& own = active().repository;

    own.reserve.addCard(card(1));
    expectWaitAfter({PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE, -1, 0}, 900ms);
    own.handCards.restore({own.handCards.getCardAt(0)});
    // The ace is now the only hand card, so playing it brings five draws. Each takes 600 ms times
    // 0.75, which is 450, and 2250 in all.
    expectWaitAfter(ACE_TO_PILE, 5 * 450ms);
    EXPECT_TRUE(own.handCards.filled());
}

TEST_F(DragAndDropTest, HoweverADragFailsTheTableIsAsBeforeToThePixel) {
    // Three endings, three moves and both sound settings make 18 drags. Turning twice restores the
    // size of the stage, so the picture can be compared although the drag was interrupted.
    const std::map<std::string, std::function<void(QPointF)>> endings{
        {"refused", [&](QPointF point) { release(point); }},
        {"outside",
         [&](QPointF) {
             release({1, 1});
         }},
        {"resized", [&](QPointF point) { rotate(), rotate(), release(point); }},
    };
    const auto before = piles();
    const QImage picture = grab();

    for (const bool muted : {false, true}) {
        CardSoundSet::setMutedSound(muted);
        for (const auto& [name, end] : endings) {
            for (const Move& move : REFUSED) {
                SCOPED_TRACE(name + ", type " + std::to_string(static_cast<int>(move.type)));
                const QPointF point = hold(move);
                // Shading marks the pile under the card even if it will refuse it.
                EXPECT_TRUE(buildingPile(move.toIndex).shaded());
                end(point);
                wait(muted ? 0ms : 150ms);
                EXPECT_TRUE(player.myTurn());
                EXPECT_EQ(differences(), "");
                EXPECT_TRUE(grab() == picture);
            }
        }
    }
    EXPECT_EQ(piles(), before);
}

TEST_F(DragAndDropTest, OnlyThePileThatIsCoveredMostIsShadedAndTested) {
    CommonRepository::sequenceSet().addCardTo(card(1), 1);
    view().table().redraw();
    // Seven tenths of the way from pile 2 to pile 1 the card touches both but covers pile 1 more.
    // That pile already has its ace and refuses a second one, while the empty pile 2 would take
    // it, so five hand cards at the end prove that no other pile was tried.
    const QPointF point = hold(ACE_TO_PILE) + (centerOf(buildingPile(1)) - centerOf(buildingPile(2))) * 0.7;
    moveTo(point);
    ASSERT_TRUE(ownSkin().handCards[0]->stageBounds().intersects(buildingPile(2).stageBounds()));
    EXPECT_TRUE(buildingPile(1).shaded());
    EXPECT_FALSE(buildingPile(2).shaded());
    release(point);
    awaitTurn();
    EXPECT_EQ(active().repository.handCards.numCards(), 5);
}

TEST_F(DragAndDropTest, OnlyAHandCardGoesOnADiscardPile) {
    const auto before = piles();
    for (const auto& pile : {ownSkin().piles().front(), ownSkin().piles().at(6)}) {
        drag(centerOf(*pile), centerOf(*ownSkin().helpDecks[2]));
        awaitTurn();
    }
    EXPECT_EQ(piles(), before);
}

TEST_F(DragAndDropTest, TheCardStaysOnTheTableHoweverFarThePointerGoes) {
    hold(ACE_TO_PILE);
    for (const QPointF point : {QPointF(-500, -500), QPointF(5000, 5000)}) {
        moveTo(point);
        // The hundredth at the right and bottom allows for rounding in the bounds.
        EXPECT_TRUE(stage().box().adjusted(0, 0, 0.01, 0.01).contains(ownSkin().handCards[0]->stageBounds()));
    }
}

TEST_F(DragAndDropTest, APressOnAnEmptyPlaceInTheHandEndsTheGlowAndDragsNothing) {
    // Four cards remain, which leaves the fifth place empty. The flag set on the first card shows
    // as a glow only after the redraw.
    active().repository.handCards.removeCardFromTop();
    active().repository.handCards.getCardAt(0)->justDealt = true;
    view().table().redraw();
    ASSERT_TRUE(ownSkin().handCards[0]->glowing());
    press(centerOf(*ownSkin().handCards[4]));
    moveTo(centerOf(buildingPile(0)));
    EXPECT_FALSE(ownSkin().handCards[0]->glowing());
    EXPECT_EQ(differences(), "");
}

} // namespace
} // namespace fennick::table
