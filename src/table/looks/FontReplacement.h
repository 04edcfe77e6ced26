#pragma once

// How a rank is written for a front design: on a joker that stands for it, and in an empty building pile's frame.

#include "display/style/Fonts.h"
#include "foundation/appearance/BaseColors.h"

#include <optional>
#include <vector>

namespace fennick::table {

struct FontReplacement {
    /// One record for each front design, by the design's number. Holds the game's own records from the start.
    static std::vector<FontReplacement>& instances();
    /// Null for a design without a record.
    [[nodiscard]] static const FontReplacement* getInstance(int index);
    /// The record of the selected front design, or the usual one if that has none.
    [[nodiscard]] static FontReplacement ofFrontDesign();

    [[nodiscard]] double fontSizeInRelationTo(double cardHeight) const;
    /// None for a rank beyond the three bands of a design that has them.
    [[nodiscard]] std::optional<Rgb> colorOf(int rank) const;

    QString fontFace = display::FontFamily::CARD_RANK_SERIF;
    /// One colour, or one each for the ranks 1 to 4, 5 to 8 and 9 to 12.
    std::vector<Rgb> fontColor{foundation::BaseColors::SAPPHIRE_BLUE};
    /// In degrees.
    double rotationZ = 0;

    // The joker's rank, in shares of the card's size.
    double fontSizeRatio = 0.49;
    double horizontalOffsetRatio = 0;
    double verticalOffsetRatio = 0.05;

    // The starting rank, in shares of the heights of its box and of its frame.
    double fontSizeRatio2 = 0.9;
    double verticalOffsetRatio2 = 0;
};

} // namespace fennick::table
