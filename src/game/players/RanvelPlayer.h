#pragma once

// A player with its piles: how they are dealt, and the four moves. A silent move changes the piles and nothing else:
// it is not logged or announced, and a building pile that it completes stays where it is.

#include "game/Activity.h"
#include "game/cards/Deck.h"
#include "game/players/Player.h"

namespace fennick::game {

class RanvelPlayer : public Player {
public:
    /// Deals this stock pile and those of the following seats, up to the player set's GAME_IS_READY.
    void fillReserveFromTalon();
    /// Draws one card (CARD_READY_TO_MOVE); call it again once that is shown. A full hand is sorted and reported
    /// (HANDCARDS_COMPLETE).
    void fillHandCardsFromTalon();

    /// The card that the move would take, or null if there is none.
    [[nodiscard]] CardPtr cardOf(const Move& move) const;
    /// The whole test of a move, for any numbers at all: its type, its card and its target exist, and the rule holds.
    [[nodiscard]] bool canPlay(const Move& move) const;
    /// Makes a move that canPlay() allows, and hands its activity to completeAfterDiscarding().
    void play(const Move& move);
    /// Makes it silently. Returns the activity, for a caller that completes it itself.
    Activity playSilently(const Move& move);

    [[nodiscard]] bool reserveCardMatchesSequence(int sequence) const;
    [[nodiscard]] bool handCardMatchesSequence(int handIndex, int sequence) const;
    [[nodiscard]] bool helpCardMatchesSequence(int helpDeck, int sequence) const;

    void discardReserveCardToSequence(int sequence);
    void discardHandCardToSequence(int handIndex, int sequence);
    void discardHelpCardToSequence(int helpDeck, int sequence);
    void discardHandCardToHelpDeck(int handIndex, int helpDeck);

    PlayerRepository repository;

protected:
    /// Receive each dealt card and each move that is not silent. Both complete the activity at once; an online player
    /// sends its move to the server first.
    virtual void completeAfterDealing(const Activity& activity);
    virtual void completeAfterDiscarding(const Activity& activity);

private:
    CardPtr takeCardOf(const Move& move);
};

} // namespace fennick::game
