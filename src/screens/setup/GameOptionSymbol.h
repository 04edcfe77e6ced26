#pragma once

// A badge: a small rounded tile that shows the value of one rule option as a picture. There is a class for each layer
// of the rules, which draws its own types and inherits the others. A type that a class does not know leaves the tile
// empty.

#include "display/elements/Group.h"
#include "game/GameOptions.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::screens {

/// Knows the number of players.
class GameOptionSymbol : public display::Group {
public:
    enum Type {
        TYPE_NUM_PLAYERS,
        TYPE_NUM_RESERVE_CARDS,
        TYPE_PLACING_JOKER_ON_TOP_OF_JOKER,
        /// The four building piles, each with the rank that it starts with.
        TYPE_ASCENDING_AND_DESCENDING_SEQUENCES,
        /// The extra jokers and the kings, dimmed where they are not in play as jokers.
        TYPE_NUM_JOKERS,
        /// The ranks of a complete building pile.
        TYPE_SEQUENCE,
    };

    GameOptionSymbol(Type type, const game::GameOptions& options, double scale = toolkit::Symbols::SCALE_FACTOR_L)
        : type_(type), options_(options), pictureScale_(scale) {}

    [[nodiscard]] Type type() const { return type_; }
    /// Draws the badge anew.
    void update(const game::GameOptions& options);

protected:
    void initialize() override { create(); }
    /// A subclass calls its base first.
    virtual void create();

    [[nodiscard]] const game::GameOptions& options() const { return options_; }
    [[nodiscard]] Group& pictures() const { return *pictures_; }
    display::ElementPtr addPicture(const QString& name);
    /// The corner is given in pixels of the unscaled picture.
    void addCardLabel(const QString& text, QPointF corner);

private:
    void drawPlayers();

    Type type_;
    game::GameOptions options_;
    double pictureScale_;
    std::shared_ptr<Group> pictures_;
};

/// Adds the size of the stock pile, joker on joker, and the directions of the building piles.
class RanvelOptionSymbol : public GameOptionSymbol {
public:
    /// Whether the building piles start with "A" and "Q", or with "1" and "12".
    enum LabelingStyle { LETTERS_STYLE, NUMBERS_STYLE };

    static void setLabelingStyle(LabelingStyle style);
    /// "4 ascending building piles"
    [[nodiscard]] static QString ascAndDescSequencesCaption(bool descending);

    using GameOptionSymbol::GameOptionSymbol;

protected:
    struct PileLabels {
        QString ascending;
        QString descending;
    };

    void create() override;
    [[nodiscard]] virtual PileLabels pileLabels() const;

private:
    void drawSequences();
};

/// Adds the jokers in play and the ranks of a building pile. Its piles are always labelled with letters.
class FennickOptionSymbol : public RanvelOptionSymbol {
public:
    /// "Ace · 2 · … · Jack · Queen"
    [[nodiscard]] static QString sequenceTypeCaption(bool kingAsJoker);

    using RanvelOptionSymbol::RanvelOptionSymbol;

protected:
    void create() override;
    [[nodiscard]] PileLabels pileLabels() const override;

private:
    void drawJokers();
};

} // namespace fennick::screens
