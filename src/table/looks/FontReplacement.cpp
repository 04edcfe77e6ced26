/*
 * Finds the rank style of a front design and works out its font size and colour. The design's name
 * is read as a number that indexes process-wide records, which callers can change through
 * instances().
 */
#include "table/looks/FontReplacement.h"

#include "platform/core/ProcessWide.h"
#include "table/media/CardSupplier.h"

namespace fennick::table {

namespace {

constexpr int NUM_RANK_BANDS = 3;
constexpr int RANKS_PER_BAND = 4;

struct Records {
    std::vector<FontReplacement> byDesign{{}, {}, {.fontColor = {foundation::BaseColors::WHITE}}, {}, {}, {}};
};

} // namespace

std::vector<FontReplacement>& FontReplacement::instances() {
    return processWide<Records>().byDesign;
}

const FontReplacement* FontReplacement::getInstance(int index) {
    return index >= 0 && index < std::ssize(instances()) ? &instances()[index] : nullptr;
}

FontReplacement FontReplacement::ofFrontDesign() {
    // toInt() gives 0 for a name that is not a number, so such a design uses record 0.
    const FontReplacement* record = getInstance(CardSupplier::instance().frontDesign.name.toInt());
    return record ? *record : FontReplacement();
}

double FontReplacement::fontSizeInRelationTo(double cardHeight) const {
    return std::floor(cardHeight * fontSizeRatio);
}

std::optional<Rgb> FontReplacement::colorOf(int rank) const {
    // With fewer than three colours the first serves every rank, so the list must not be empty.
    if (std::ssize(fontColor) < NUM_RANK_BANDS)
        return fontColor.front();
    if (rank < 1 || rank > NUM_RANK_BANDS * RANKS_PER_BAND)
        return std::nullopt;
    // Rank 4 gives 3 / 4 = 0, rank 5 gives 1 and rank 12 gives 11 / 4 = 2.
    return fontColor[(rank - 1) / RANKS_PER_BAND];
}

} // namespace fennick::table
