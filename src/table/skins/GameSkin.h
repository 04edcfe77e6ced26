#pragma once

// Draws the cards of the running game: it lies over the game layout, with a pile skin on each of its frames, and holds
// the game bar. It reads the model when it is told to, and changes nothing in it but the players' slots.

#include "table/skins/DeckSkin.h"
#include "table/skins/TableViewpoint.h"

namespace fennick::toolkit {
class GameBarBase;
}

namespace fennick::table {

class GameLayout;

/// The skins of the piles that belong to no player.
struct CommonSkin {
    std::shared_ptr<DeckSkin> talon;
    std::vector<std::shared_ptr<SequenceSkin>> sequences;
};

/// The skins of the piles in one slot.
struct PlayerSkin {
    /// Every pile from which a card can be dragged.
    [[nodiscard]] std::vector<std::shared_ptr<DeckSkin>> piles() const;

    // Whether the badges have the colours of the player whose turn it is.
    void activate() const;
    void deactivate() const;

    // Whether the piles take the pointer.
    void enable() const;
    void disable() const;

    std::shared_ptr<ReserveSkin> reserve;
    std::vector<std::shared_ptr<HandCardSkin>> handCards;
    std::vector<std::shared_ptr<HelpDeckSkin>> helpDecks;
};

class GameSkin final : public display::Group {
public:
    explicit GameSkin(std::shared_ptr<const TableViewpoint> viewpoint) : viewpoint_(std::move(viewpoint)) {}

    /// Builds the pile skins, all empty, over a layout that has been created. Call it once.
    void create(std::shared_ptr<GameLayout> layout);
    void addGameBar(std::shared_ptr<toolkit::GameBarBase> bar);
    /// Follows the layout after its resize(). Every pile keeps the cards that it shows.
    void resize();

    // The whole table

    /// Gives each player its slot, and redraws all their piles and name plates.
    void updateAllPlayers();
    /// Redraws the draw pile and the building piles.
    void updateCommonDecks();

    // The common piles

    void showTopmostCardOfTalon() { commonSkin_.talon->setTopmostToBack(); }
    /// The side of a drawn card that is seen on its way to the player's hand.
    [[nodiscard]] display::Picture getCardDrawnFromTheTalon(const game::RanvelPlayer& player,
                                                            const game::Card& card) const;

    void showTopmostCardOfSequence(int index);
    /// Renews the frame, the joker's rank and the badge once a card has arrived. The pile's picture stays.
    void updateSequenceAt(int index, const game::Card* card);
    /// Shows the card on a building pile that shows none, as after a clearing, and returns the pile's skin.
    std::shared_ptr<SequenceSkin> updateTopmostCardOfSequenceIfNecessary(int index, const game::Card& card);

    // The piles of a player, who must have a slot

    void showHandCards(const game::RanvelPlayer& player, bool turnEnds);
    void showHandCardsFaceUpOrCovered(const game::RanvelPlayer& player, bool faceUp);

    void showTopmostCardOfReserve(const game::RanvelPlayer& player);
    void showSubsequentCardOfReserve(const game::RanvelPlayer& player);
    void updateReserveLabelOf(const game::RanvelPlayer& player, bool animated);

    void showCardsOfHelpDeck(const game::RanvelPlayer& player, int deckIndex);
    void showSubsequentCardsOfHelpDeck(const game::RanvelPlayer& player, int deckIndex);
    void updateHelpDeckLabelOf(const game::RanvelPlayer& player, int deckIndex, bool active);

    // The parts

    /// Null until create() and addGameBar().
    [[nodiscard]] const std::shared_ptr<GameLayout>& gameLayout() const { return gameLayout_; }
    [[nodiscard]] const std::shared_ptr<toolkit::GameBarBase>& gameBar() const { return gameBar_; }
    [[nodiscard]] const CommonSkin& commonSkin() const { return commonSkin_; }
    /// By slot.
    [[nodiscard]] const std::vector<PlayerSkin>& playerSkins() const { return playerSkins_; }
    [[nodiscard]] const PlayerSkin& skinOf(const game::RanvelPlayer& player) const;

private:
    void createCommonSkin();
    void createPlayerSkin(int slot);
    void updatePlayer(const game::RanvelPlayer& player);

    std::shared_ptr<const TableViewpoint> viewpoint_;
    std::shared_ptr<GameLayout> gameLayout_;
    std::shared_ptr<toolkit::GameBarBase> gameBar_;
    CommonSkin commonSkin_;
    std::vector<PlayerSkin> playerSkins_;
};

} // namespace fennick::table
