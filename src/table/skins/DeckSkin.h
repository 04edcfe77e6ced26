#pragma once

// The skins of the piles. Each is the pile's top card; its badge and the cards beneath it are its siblings in the
// game skin. A pile takes the pointer only while it is enabled, and it is disabled at first.

#include "table/skins/CardSkin.h"
#include "table/skins/DeckLabel.h"

namespace fennick::game {
class Deck;
}

namespace fennick::table {

class PlayerLayout;

/// Used as it is for the draw pile.
class DeckSkin : public ShadedCardSkin {
public:
    void setTopmostToBack() { setSource(back()); }
    /// Shows nothing for no card.
    void setTopmostToFrontOf(const game::Card* card);

    /// The pictures that the pile draws, from the top card down.
    [[nodiscard]] std::vector<display::Picture> drawnCards() const;

    /// The cards beneath the top card, the nearest first.
    [[nodiscard]] const std::vector<std::shared_ptr<CardSkin>>& subsequentCards() const { return subsequentCards_; }
    void deallocateSubsequentCards();

protected:
    void initialize() override;
    /// Lays a card beneath those that the pile has.
    CardSkin& addSubsequentCard(const display::Picture& picture);
    [[nodiscard]] display::Group& table() const;

private:
    std::vector<std::shared_ptr<CardSkin>> subsequentCards_;
};

/// One place in a hand.
class HandCardSkin final : public DeckSkin {
public:
    HandCardSkin(int slot, int cardIndex) : slot_(slot), cardIndex_(cardIndex) {}

    [[nodiscard]] int cardIndex() const { return cardIndex_; }

    /// Marks a card that was just dealt. Only the hand in slot 0 can glow.
    void showGlowFilter();
    void hideGlowFilter();
    [[nodiscard]] bool glowing() const;

private:
    void initialize() override;

    int slot_;
    int cardIndex_;
};

/// A discard pile.
class HelpDeckSkin final : public DeckSkin {
public:
    explicit HelpDeckSkin(int deckIndex) : deckIndex_(deckIndex) {}

    [[nodiscard]] int deckIndex() const { return deckIndex_; }
    [[nodiscard]] const std::shared_ptr<NumberedDeckLabel>& deckLabel() const { return deckLabel_; }

    void resize(const PlayerLayout& area);

    /// Shows the top card, with the next three fanned out beneath it.
    void showCards(const game::Deck& deck);
    /// For when the top card is picked up: the fan moves up one step, and shows one more card.
    void showSubsequentCards() { spreadFan(0); }
    /// Dims the badge unless the player is active.
    void updateLabel(int numCards, bool active);

    /// An empty pile is shaded in the seat's colour.
    void showShading() override;

private:
    void spreadFan(int firstStep);

    int deckIndex_;
    QPointF fanStep_;
    std::shared_ptr<NumberedDeckLabel> deckLabel_ = make<NumberedDeckLabel>();
};

/// A stock pile.
class ReserveSkin final : public DeckSkin {
public:
    [[nodiscard]] const std::shared_ptr<CountdownDeckLabel>& deckLabel() const { return deckLabel_; }

    void resize(const PlayerLayout& area);

    /// For when the top card is picked up: lays a card's back beneath it, if the pile has another card.
    void showSubsequentCard(int numCards);

private:
    std::shared_ptr<CountdownDeckLabel> deckLabel_ = make<CountdownDeckLabel>();
};

/// A building pile.
class SequenceSkin final : public DeckSkin {
public:
    explicit SequenceSkin(int deckIndex) : deckIndex_(deckIndex) {}

    [[nodiscard]] int deckIndex() const { return deckIndex_; }
    /// Shows the pile's direction. Null in a game without descending piles.
    [[nodiscard]] const std::shared_ptr<DeckLabel>& deckLabel() const { return deckLabel_; }
    [[nodiscard]] const std::shared_ptr<JokerReplacementSkin>& jokerReplacementSkin() const {
        return jokerReplacementSkin_;
    }

    /// A joker's rank goes with the joker.
    void setSource(const display::Picture& source) override;
    void setSizeAndPosition(const QRectF& place) override;

    /// The shading falls on a joker's rank while that is shown.
    void showShading() override;
    void hideShading() override;
    [[nodiscard]] bool shaded() const override;

private:
    void initialize() override;

    int deckIndex_;
    std::shared_ptr<DeckLabel> deckLabel_;
    std::shared_ptr<JokerReplacementSkin> jokerReplacementSkin_ = make<JokerReplacementSkin>();
};

} // namespace fennick::table
