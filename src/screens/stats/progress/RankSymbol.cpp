#include "screens/stats/progress/RankSymbol.h"

#include "accounts/AwardSet.h"
#include "display/elements/Label.h"
#include "foundation/BaseColors.h"
#include "foundation/Dimensions.h"
#include "foundation/Localization.h"

namespace fennick::screens {

using namespace display;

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
    // White on gold or silver needs an edge.
    label->setFilters({DropShadow{.alpha = 0.6, .blur = dp(3), .strength = 2}});
}

} // namespace fennick::screens
