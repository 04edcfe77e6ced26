/*
 * Builds the table's piles in one group and copies the state of the game into them. create() adds
 * piles, covers and badges in the order in which they lie above each other, and then sizes them.
 * After that, resize() deals with geometry alone, while the update and show methods read the cards
 * from the model. A player's piles are found through the slot in the player's repository, which
 * updateAllPlayers() assigns, so it has to run before a method that takes a player. The building
 * piles and the draw pile belong to no player and are refreshed by updateCommonDecks().
 */
#include "table/skins/GameSkin.h"

#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"
#include "table/layout/CardGeometry.h"
#include "table/layout/GameLayout.h"
#include "table/looks/PlayerLookSet.h"
#include "toolkit/bars/GameBarBase.h"

namespace fennick::table {

using game::RanvelPlayer;

namespace {

constexpr int BUILDING_PILES = game::SequenceSet::MAX_SEQUENCES;
constexpr int DISCARD_PILES = game::HelpDeckSet::MAX_DECKS;

const game::Sequence& sequenceAt(int index) {
    return *game::CommonRepository::sequenceSet().getSequenceAt(index);
}

const game::Deck& helpDeckOf(const RanvelPlayer& player, int index) {
    return *player.repository.helpDecks.getDeckAt(index);
}

} // namespace

// The piles that are enabled and disabled together with their player. The draw pile and the
// building piles are not among them.
std::vector<std::shared_ptr<DeckSkin>> PlayerSkin::piles() const {
    std::vector<std::shared_ptr<DeckSkin>> all{reserve};
    all.insert(all.end(), handCards.begin(), handCards.end());
    all.insert(all.end(), helpDecks.begin(), helpDecks.end());
    return all;
}

// Just the discard piles' badges have separate colors for an active player; the stock pile's badge
// is colored by its count.
void PlayerSkin::activate() const {
    for (const auto& pile : helpDecks)
        pile->deckLabel()->activate();
}

void PlayerSkin::deactivate() const {
    for (const auto& pile : helpDecks)
        pile->deckLabel()->deactivate();
}

void PlayerSkin::enable() const {
    for (const auto& pile : piles())
        pile->setEnabled(true);
}

void PlayerSkin::disable() const {
    for (const auto& pile : piles())
        pile->setEnabled(false);
}

// Skins are appended in the order of the areas but looked up by area index later. The areas must
// therefore come with the indices 0, 1, 2 and so on, or resize() would pair a skin with another
// player's area.
void GameSkin::create(std::shared_ptr<GameLayout> layout) {
    gameLayout_ = std::move(layout);
    createCommonSkin();
    for (const auto& area : gameLayout_->playerLayouts())
        createPlayerSkin(area->index());
    resize();
}

void GameSkin::createCommonSkin() {
    commonSkin_.talon = add<DeckSkin>();
    for (int index = 0; index < BUILDING_PILES; ++index) {
        const auto pile = commonSkin_.sequences.emplace_back(add<SequenceSkin>(index));
        // The cover is added after its pile and before the badge, so it hides the joker but not
        // the direction.
        addElement(pile->jokerReplacementSkin());
        if (pile->deckLabel())
            addElement(pile->deckLabel());
    }
}

void GameSkin::createPlayerSkin(int slot) {
    // The reference holds while this method runs, as nothing else is appended meanwhile. It must
    // not be kept, since a further player may move the elements.
    PlayerSkin& skin = playerSkins_.emplace_back();
    skin.reserve = add<ReserveSkin>();
    addElement(skin.reserve->deckLabel());
    for (int index = 0; index < game::HandCardSet::MAX_CARDS; ++index)
        skin.handCards.push_back(add<HandCardSkin>(slot, index));
    for (int index = 0; index < DISCARD_PILES; ++index)
        addElement(skin.helpDecks.emplace_back(add<HelpDeckSkin>(index))->deckLabel());
}

// The bar is not sized here; that happens with the next resize(), which skips it while there is
// none.
void GameSkin::addGameBar(std::shared_ptr<toolkit::GameBarBase> bar) {
    gameBar_ = addElement(std::move(bar));
}

// This reads nothing of the model, which is ahead of the table while a card travels and has no slots before a deal.
void GameSkin::resize() {
    if (gameBar_)
        gameBar_->resize();

    const CommonLayout& frames = gameLayout_->commonLayout();
    commonSkin_.talon->setSizeAndPosition(frames.talon->place());
    for (const auto& pile : commonSkin_.sequences)
        pile->setSizeAndPosition(frames.sequences[pile->deckIndex()]->place());

    // Each pile gets its place from the area of its own slot. Hand cards have no frame of their
    // own in the area, so their place is calculated from the card's index.
    for (const auto& area : gameLayout_->playerLayouts()) {
        const PlayerSkin& skin = playerSkins_[area->index()];
        skin.reserve->resize(*area);
        for (const auto& card : skin.handCards)
            card->setSizeAndPosition(CardPositions::handCardAt(card->cardIndex(), *area));
        for (const auto& pile : skin.helpDecks)
            pile->resize(*area);
    }
}

// The viewpoint's player gets slot 0, and those who follow in turn get the next slots until all
// skins are used. The slot is stored before updatePlayer() is called, because that method finds
// the skins by it. Without a player at the viewpoint nothing changes.
void GameSkin::updateAllPlayers() {
    RanvelPlayer* player = viewpoint_->playerInDragAndDropArea();
    for (int slot = 0; player && slot < std::ssize(playerSkins_); ++slot) {
        player->repository.index = slot;
        updatePlayer(*player);
        player = game::PlayerSet::instance().getSubsequentPlayerAt(player->order);
    }
}

// The look goes by the player's order and the area by the slot, so players keep their colors when
// the viewpoint moves them to another slot.
void GameSkin::updatePlayer(const RanvelPlayer& player) {
    const int slot = player.repository.index;
    const PlayerLook& look = lookOfSeat(player.order);
    PlayerLayout& area = *gameLayout_->playerLayouts()[slot];
    area.setPlayerLook(look);
    area.updateLabelOf(player);

    const PlayerSkin& skin = playerSkins_[slot];
    // Removes the back that was laid beneath a lifted card. The dark mode must be set before the
    // label is updated, since the badge picks its colors when its number is set.
    skin.reserve->deallocateSubsequentCards();
    skin.reserve->deckLabel()->setDarkMode(look.darkMode());
    showTopmostCardOfReserve(player);
    updateReserveLabelOf(player, false);

    // Goes by the slot alone, unlike showHandCards(), which asks the viewpoint.
    showHandCardsFaceUpOrCovered(player, slot == 0);

    // The look comes before the label: updating with false applies the deactivated colors at once,
    // and they have to be the new ones.
    for (const auto& pile : skin.helpDecks) {
        pile->hideShading();
        pile->deckLabel()->setLook(look);
        showCardsOfHelpDeck(player, pile->deckIndex());
        updateHelpDeckLabelOf(player, pile->deckIndex(), false);
    }
}

void GameSkin::updateCommonDecks() {
    // The picture goes first on the building piles, because a change of picture removes the
    // joker's rank that updateSequenceAt() sets.
    showTopmostCardOfTalon();
    for (int index = 0; index < BUILDING_PILES; ++index) {
        showTopmostCardOfSequence(index);
        updateSequenceAt(index, sequenceAt(index).getCardAtTop().get());
    }
}

display::Picture GameSkin::getCardDrawnFromTheTalon(const RanvelPlayer& player, const game::Card& card) const {
    return viewpoint_->faceUpHandCardsOf(player, false) ? CardSkin::frontOf(card) : CardSkin::back();
}

void GameSkin::showTopmostCardOfSequence(int index) {
    commonSkin_.sequences[index]->setTopmostToFrontOf(sequenceAt(index).getCardAtTop().get());
}

// The card is passed in rather than read from the pile, since a completed pile is empty in the
// model while its last card still shows. In that case the rank and the direction badge are both
// hidden.
void GameSkin::updateSequenceAt(int index, const game::Card* card) {
    const game::Sequence& sequence = sequenceAt(index);
    gameLayout_->commonLayout().sequences[index]->replaceBackgroundImage(sequence);

    // A card that has completed the pile is in the deposit already, where a joker stands for nothing.
    const SequenceSkin& skin = *commonSkin_.sequences[index];
    skin.jokerReplacementSkin()->setRankOf(sequence.empty() ? nullptr : card);
    if (skin.deckLabel())
        skin.deckLabel()->setVisible(!sequence.empty());
}

// Fills a pile that shows nothing with the given card, and leaves another picture as it is. The
// skin is returned in both cases.
std::shared_ptr<SequenceSkin> GameSkin::updateTopmostCardOfSequenceIfNecessary(int index, const game::Card& card) {
    const auto& skin = commonSkin_.sequences[index];
    if (!skin->source())
        skin->setTopmostToFrontOf(&card);
    return skin;
}

void GameSkin::showHandCards(const RanvelPlayer& player, bool turnEnds) {
    showHandCardsFaceUpOrCovered(player, viewpoint_->faceUpHandCardsOf(player, turnEnds));
}

// Each skin asks for the card at its own index, so a gap in the hand stays a gap on the table. The
// glow is switched both ways for face-up cards, so one that is no longer newly dealt loses it at
// the next call.
void GameSkin::showHandCardsFaceUpOrCovered(const RanvelPlayer& player, bool faceUp) {
    for (const auto& skin : skinOf(player).handCards) {
        const game::CardPtr card = player.repository.handCards.getCardAt(skin->cardIndex());
        if (!card) {
            skin->resetSource();
        } else if (faceUp) {
            skin->setTopmostToFrontOf(card.get());
            if (card->justDealt)
                skin->showGlowFilter();
            else
                skin->hideGlowFilter();
        } else {
            skin->setTopmostToBack();
        }
    }
}

void GameSkin::showTopmostCardOfReserve(const RanvelPlayer& player) {
    skinOf(player).reserve->setTopmostToFrontOf(player.repository.reserve.getCardAtTop().get());
}

void GameSkin::showSubsequentCardOfReserve(const RanvelPlayer& player) {
    skinOf(player).reserve->showSubsequentCard(player.repository.reserve.numCards());
}

// The total is the stock size from the game's options, not the cards that are left, so the color
// tells how far the player has come. With 8 of 20 cards left the badge is in phase 4. Without
// animation, a fade that is still running is ended.
void GameSkin::updateReserveLabelOf(const RanvelPlayer& player, bool animated) {
    CountdownDeckLabel& badge = *skinOf(player).reserve->deckLabel();
    const int remaining = player.repository.reserve.numCards();
    const int total = game::GameOptions::instance().numReserveCards;
    if (animated)
        badge.fadeToNumCards(remaining, total);
    else
        badge.setNumCards(remaining, total);
}

void GameSkin::showCardsOfHelpDeck(const RanvelPlayer& player, int deckIndex) {
    skinOf(player).helpDecks[deckIndex]->showCards(helpDeckOf(player, deckIndex));
}

void GameSkin::showSubsequentCardsOfHelpDeck(const RanvelPlayer& player, int deckIndex) {
    skinOf(player).helpDecks[deckIndex]->showSubsequentCards();
}

// The count comes from the model, so it can differ from the cards on the table while a card
// travels. Passing true leaves the badge's colors alone.
void GameSkin::updateHelpDeckLabelOf(const RanvelPlayer& player, int deckIndex, bool active) {
    skinOf(player).helpDecks[deckIndex]->updateLabel(helpDeckOf(player, deckIndex).numCards(), active);
}

// Uses at(), so a slot that create() has not set up throws instead of reading past the end.
const PlayerSkin& GameSkin::skinOf(const RanvelPlayer& player) const {
    return playerSkins_.at(player.repository.index);
}

} // namespace fennick::table
