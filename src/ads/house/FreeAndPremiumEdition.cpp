/*
 * Lays out an advert in two halves, the cover with its icons and the list of features, and
 * arranges them anew whenever an update completes. The constructor stores the icons, the cover
 * path and the colour; initializeUI() builds both halves inside content_; onUpdateComplete() then
 * makes content_ a row or a column to suit the orientation. The caption and rows of the features
 * are queued with the base class, which fades them in on opening.
 */
#include "ads/house/FreeAndPremiumEdition.h"

#include "ads/house/AppIcon.h"
#include "ads/house/MoreFromBanner.h"
#include "display/elements/Label.h"
#include "display/stage/AspectRatio.h"
#include "foundation/appearance/AppAppearance.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "platform/Files.h"
#include "toolkit/buttons/CloseButton.h"
#include "toolkit/shapes/BackgroundFill.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::ads {

namespace {

using namespace display;
using toolkit::Symbols;

constexpr double HORIZONTAL_GAP = 8;
constexpr double VERTICAL_GAP = 8;
constexpr double PADDING = 16;
// The space kept above and below the content when the stretches around it have shrunk to nothing.
constexpr double LEAST_MARGIN = 24;

constexpr auto SCALE_FACTOR = Symbols::SCALE_FACTOR_XS;
// Enters only into the cover's width, 2 * 80 + 8 = 168, which spans two icons and their gap. The
// icons themselves are sized by SCALE_FACTOR, so the two have to be changed together.
constexpr double APP_ICON_SIZE = 80;
constexpr double COVER_WIDTH = 2 * APP_ICON_SIZE + HORIZONTAL_GAP;

constexpr std::array FEATURES{
    textId("Play offline against optionally one to three computer opponents"),
    textId("Play online against friends or players from all over the world"),
    textId("Move up in the rankings"),
    textId("Optionally select the size of the stock piles"),
    textId("Choose whether you play classically with «four ascending building piles» or with «two ascending and two "
           "descending building piles»"),
    textId("Additional options for discarding the joker"),
};

} // namespace

FreeAndPremiumEdition::FreeAndPremiumEdition(AppIcons appIcons, Rgb color, QString cover)
    : appIcons_(std::move(appIcons)), cover_(std::move(cover)) {
    // An inherited member, so it cannot stand in the initializer list. gradient() reads it each
    // time the background is fitted.
    backgroundColor = color;
}

void FreeAndPremiumEdition::initializeUI(Group& body, std::shared_ptr<toolkit::CloseButton> closeButton) {
    // The content is centred, so on a low screen its captions come level with the close button. What does not fit even
    // then is cut off at the bottom.
    const auto column = body.addColumn({.gap = 0, .padding = Padding::symmetric(dp(PADDING), dp(LEAST_MARGIN))});
    column->setFullSize();
    column->addStretch();
    content_ = column->add<Group>();
    content_->setFullWidth();
    column->addStretch();
    // Both calls add to content_, so it must exist by now. Their order puts the presentation
    // first: on top in portrait, at the start of the row in landscape.
    addPresentation();
    addFeatures();
    // Added after the column, so that the button lies over it and keeps its corner whatever the
    // content's height.
    body.addElement(std::move(closeButton))->setConstraints({.top = dp(PADDING), .right = dp(PADDING)});
}

void FreeAndPremiumEdition::addPresentation() {
    const auto half = content_->addColumn({.gap = dp(VERTICAL_GAP), .horizontalAlign = HorizontalAlign::CENTER});
    half->add<Label>(moreFromCaption(), "lTextBold");
    half->add<Image>(Picture::fromFile(platform::installPath(cover_)))->setWidth(dp(COVER_WIDTH));
    const auto iconRow = half->addRow({.gap = dp(HORIZONTAL_GAP)});
    for (const auto& icon : appIcons_)
        addAppIcon(*iconRow, icon, SCALE_FACTOR);
}

void FreeAndPremiumEdition::addFeatures() {
    const auto half = content_->addColumn({.gap = dp(VERTICAL_GAP)});
    // The caption takes the first turn and the six features the next six. The presentation is not
    // queued and shows at once.
    fadeInTurn(half->add<Label>(translate("FEATURES OF THE APP"), "lTextBold"));
    for (const auto& feature : FEATURES)
        addTickedRow(*half, translate(feature), "sTextNormal", SCALE_FACTOR);
}

// The layout is chosen here and not in initializeUI(), because the orientation can change while
// the advert is open.
void FreeAndPremiumEdition::onUpdateComplete() {
    const bool landscape = AspectRatio::landscape();
    if (landscape)
        content_->setRowLayout({.gap = dp(3 * PADDING)});
    else
        content_->setColumnLayout({.gap = dp(2 * PADDING)});
    for (int index = 0; index < content_->numElements(); ++index) {
        const auto half = content_->elementAt<Group>(index);
        half->setVerticalAlign(VerticalAlign::MIDDLE);
        half->setPercentWidth(landscape ? 50 : 100);
        // In portrait the empty value takes back the 100 percent that landscape may have set;
        // otherwise each half would go on claiming the full height.
        half->setPercentHeight(landscape ? std::optional(100.0) : std::nullopt);
    }
    // The base class fits the position, size and gradients to the owner; without this call they
    // would stay as they were on opening.
    HouseAdvert::onUpdateComplete();
}

LinearGradient FreeAndPremiumEdition::gradient(bool vertical) const {
    return toolkit::BackgroundFill::adFreeAndPremiumEdition(backgroundColor, vertical);
}

Corvell::Corvell()
    : FreeAndPremiumEdition({AppIcon::corvell(), AppIcon::corvellPE()}, foundation::BaseColors::CORVELL_PRIMARY,
                            foundation::AppAppearance::COVER_CORVELL) {}

} // namespace fennick::ads
