// A badge: a small rounded tile that shows the value of one rule option as a picture.
#pragma once

#include "display/elements/Group.h"
#include "game/GameOptions.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::screens {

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

    static constexpr Rgb BACKGROUND_COLOR = 0xE0E0E0;
    static constexpr double DIMMED_ALPHA = 0.3;

    /// "4 ascending building piles"
    [[nodiscard]] static QString ascAndDescSequencesCaption(bool descending);
    /// "Ace · 2 · … · Jack · Queen"
    [[nodiscard]] static QString sequenceTypeCaption(bool kingAsJoker);

    GameOptionSymbol(Type type, const game::GameOptions& options, double scale = toolkit::Symbols::SCALE_FACTOR_L);

    [[nodiscard]] Type type() const { return type_; }
    /// Draws the badge anew.
    void update(const game::GameOptions& options);

private:
    void drawPlayers(int numPlayers);
    void drawSequences(const game::GameOptions& options);
    void drawJokers(const game::GameOptions& options);
    display::ElementPtr addPicture(const QString& name);
    /// The corner is given in pixels of the unscaled picture.
    void addCardLabel(const QString& text, QPointF corner);

    Type type_;
    double pictureScale_;
    std::shared_ptr<Group> pictures_;
};

} // namespace fennick::screens
