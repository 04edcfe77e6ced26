/*
 * Fills a dealt game with cards and shows it as a still table. crowdRunningGame moves cards from
 * the draw pile and the stock piles straight to where they are wanted, without playing moves.
 * SampleTable reads the same shared game: initialize adds the layout and the skin, the first
 * onResize builds them, and redraw brings them up to the model's present state. Nothing here
 * listens to the model, so call redraw after changing it.
 */
#include "tables/SampleTable.h"

#include "driver/StageDriver.h"
#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"
#include "game/selfplay/ScreenlessGame.h"
#include "table/bars/GameBar.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/looks/PlayerLookSet.h"
#include "table/media/CardSupplier.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::tools {

using namespace game;
using namespace table;
using toolkit::Symbols;

namespace {

constexpr int SEED_OF_CROWDED_GAME = 11;

/// Takes the first card of the draw pile that passes a test.
CardPtr takeFromTalon(const std::function<bool(const Card&)>& wanted) {
    // Some card in the draw pile must pass the test, because the search result is turned into an
    // index as it is.
    Talon& talon = CommonRepository::talon();
    const auto found = std::ranges::find_if(talon.cards(), [&](const CardPtr& card) { return wanted(*card); });
    return talon.removeCardAt(static_cast<int>(found - talon.cards().begin()));
}

// Jokers are left in the draw pile, so crowdRunningGame can still find one to lay on top. A pile
// that already has the height is left alone.
void buildUp(int pile, int height) {
    SequenceSet& piles = CommonRepository::sequenceSet();
    while (piles.getSequenceAt(pile)->numCards() < height) {
        const auto fits = [&](const Card& card) { return !card.isJoker() && piles.matchesRankOf(card, pile); };
        piles.addCardTo(takeFromTalon(fits), pile);
    }
}

void fillDiscardPilesOf(RanvelPlayer& player) {
    // The last pile of seat 0 has more cards than its badge counts.
    const std::array<int, HelpDeckSet::MAX_DECKS> heights{4, 5, 4, player.order == 0 ? 14 : 7};
    for (int index = 0; Deck & pile : player.repository.helpDecks) {
        for (const int height = heights[index++]; pile.numCards() < height;)
            pile.addCard(CommonRepository::talon().draw());
    }
}

void nameSeats(int humanSeat) {
    // Seats are counted in the order of the active looks, so humanSeat is a position in that list.
    for (int seat = 0; PlayerLook & look : PlayerLookSet::activePlayerLooks()) {
        look.playerName = look.name();
        look.symbol = Symbols::picture(seat++ == humanSeat ? Symbols::PLAYER : Symbols::ROBOT);
    }
}

} // namespace

void loadCardDesign(StageDriver& driver, const QString& name) {
    CardSupplier& cards = CardSupplier::instance();
    cards.frontDesign = cards.backDesign = {name};
    cards.startLoading();
    driver.settle();
}

void layOutCrowdedGame(const GameOptions& options) {
    ScreenlessGame::deal(options, SEED_OF_CROWDED_GAME);
    crowdRunningGame();
}

void crowdRunningGame() {
    SequenceSet& piles = CommonRepository::sequenceSet();
    buildUp(0, 9);
    // Nine cards lie on the pile by now, so the joker becomes the tenth and stands for a ten.
    piles.addCardTo(takeFromTalon(&Card::isJoker), 0);
    piles.getSequenceAt(1)->completeWithJoker = true;
    buildUp(2, 2);

    PlayerSet& players = PlayerSet::instance();
    for (const auto& player : players.players()) {
        fillDiscardPilesOf(*player);
        // Each stock pile's badge is in another phase.
        const int played = GameOptions::instance().numReserveCards * (player->order + 1) / 5;
        // With 20 cards in each stock pile, seat 0 gives up 20 * 1 / 5 = 4 of them and seat 3
        // gives up 20 * 4 / 5 = 16.
        for (int count = 0; count < played; ++count)
            CommonRepository::deposit().addCard(player->repository.reserve.removeCardFromTop());
        player->repository.handCards.resetJustDealt();
    }
    players.setActivePlayer(*players.getPlayerAt(0));
    // Has to follow the loop, which clears this mark in every hand; one card is then left marked
    // as just dealt.
    players.getPlayerAt(0)->repository.handCards.getCardAt(1)->justDealt = true;
}

// One seat number decides both who sits at the foot and whose hand is face up. The skin is given
// this same object, so a new seat needs no more than a redraw.
class SampleTable::Viewpoint final : public TableViewpoint {
public:
    RanvelPlayer* playerInDragAndDropArea() const override { return PlayerSet::instance().getPlayerAt(seat); }
    bool faceUpHandCardsOf(const RanvelPlayer& player, bool) const override { return player.order == seat; }

    int seat = 0;
};

void SampleTable::initialize() {
    setFullSize();
    addElement(GamblingTableColorSet::createBackgroundGroup());
    viewpoint_ = std::make_shared<Viewpoint>();
    layout_ = add<GameLayout>();
    layout_->setFullSize();
    skin_ = add<GameSkin>(viewpoint_);
    skin_->setFullSize();
}

void SampleTable::onResize() {
    // The skin has no layout until the first call has built it. From then on a change of size
    // moves what exists, the layout before the skin that is placed by it.
    if (skin_->gameLayout()) {
        layout_->resize();
        skin_->resize();
        return;
    }
    layout_->create();
    skin_->create(layout_);
    const auto bar = make<GameBarVsNonHuman>();
    bar->enableItemsPermanently();
    bar->enablePermittedItems(true);
    skin_->addGameBar(bar);
    redraw();
}

void SampleTable::setSeatAtFoot(int seat) {
    viewpoint_->seat = seat;
    redraw();
}

void SampleTable::redraw() {
    nameSeats(viewpoint_->seat);
    skin_->updateAllPlayers();
    skin_->updateCommonDecks();
    // Clearing all areas first leaves at most one active, even when the turn or the seat at the
    // foot has changed since the last drawing. The area is looked up by the player's slot at the
    // table, not by the seat's order.
    for (const auto& area : layout_->playerLayouts())
        area->deactivate();

    if (const RanvelPlayer* active = PlayerSet::instance().activePlayer()) {
        layout_->playerLayouts()[active->repository.index]->activate();
        skin_->skinOf(*active).activate();
    }
}

} // namespace fennick::tools
