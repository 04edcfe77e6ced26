/*
 * Lays a one-line centred label with the place and a full stop over a rectangle in the colour of
 * that place. Rectangle and label both stretch to the group's full size, so the parent alone
 * decides the dimensions.
 */
#include "screens/stats/progress/RankSymbol.h"

#include "accounts/AwardSet.h"
#include "display/elements/Label.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"

namespace fennick::screens {

using namespace display;

namespace {

constexpr std::uint32_t LAST_RANK_ON_METAL = 3;
/// Added to each channel of the plate's colour.
constexpr int OUTLINE_SHADE = -150;

} // namespace

// The plate is added in the initialiser list, ahead of the label, and so lies beneath it.
RankSymbol::RankSymbol(std::uint32_t rank, const CornerRadii& radii)
    : background_(add<Rect>(SolidColor{accounts::colorOfPlace(rank)})) {
    setFullSize();
    background_->setFullSize();
    background_->setRadii(radii);

    const auto label =
        add<Label>(translate("{0}.", {QString::number(rank)}), "mTextCondensed center", foundation::BaseColors::WHITE);
    label->setFullSize();
    label->setMaxDisplayedLines(1);
    label->setVerticalAlign(VerticalAlign::MIDDLE);
    // White on gold, silver or bronze needs an outline.
    if (rank <= LAST_RANK_ON_METAL) {
        // Derived from the plate's own colour, so that each metal gets an outline in a darker tone
        // of itself.
        const Rgb outline = foundation::RGBColor::changeColorByOffsetOf(accounts::colorOfPlace(rank), OUTLINE_SHADE);
        label->setFilters({Glow{.color = outline, .blur = dp(3), .strength = 8}});
    }
}

} // namespace fennick::screens
