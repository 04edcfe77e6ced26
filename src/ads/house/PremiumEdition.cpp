/*
 * Fills the house advert's body with a top bar, three ticked advantages and the app's icon, one
 * below the other. The base class calls initializeUI() once and gradient() at each fitting. The
 * advantages and then the icon are queued for fading in, while the top bar with the close button
 * is not.
 */
#include "ads/house/PremiumEdition.h"

#include "ads/house/AppIcon.h"
#include "display/elements/Label.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "toolkit/buttons/CloseButton.h"
#include "toolkit/shapes/BackgroundFill.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::ads {

namespace {

using namespace display;
using toolkit::Symbols;

constexpr double HORIZONTAL_GAP = 8;
constexpr double VERTICAL_GAP = 16;
constexpr double PADDING_HORIZONTAL = 24;
constexpr double PADDING_VERTICAL = 16;
// Keeps the ticked rows from spreading over the full width of a wide screen; the column that holds
// them is centred by the body.
constexpr double MAX_ROW_WIDTH = 480;

} // namespace

PremiumEdition::PremiumEdition(std::shared_ptr<AppIcon> appIcon, Rgb color) : appIcon_(std::move(appIcon)) {
    backgroundColor = color;
}

void PremiumEdition::initializeUI(Group& body, std::shared_ptr<toolkit::CloseButton> closeButton) {
    body.setColumnLayout({.gap = 0,
                          .padding = Padding::symmetric(dp(PADDING_HORIZONTAL), dp(PADDING_VERTICAL)),
                          .horizontalAlign = HorizontalAlign::CENTER});

    const auto topBar = body.addRow({.gap = dp(HORIZONTAL_GAP), .verticalAlign = VerticalAlign::MIDDLE});
    topBar->setFullWidth();
    // The caption takes the width that is left, which pushes the close button to the end of the
    // bar.
    topBar->add<Label>(translate("ADVANTAGES OF THE PREMIUM EDITION"), "lTextBold")->setFullWidth();
    topBar->addElement(std::move(closeButton));

    // This is the first of three stretches, which share the spare height above the advantages,
    // between them and the icon, and below the icon.
    body.addStretch();
    const auto advantages = body.addColumn({.gap = dp(VERTICAL_GAP)});
    advantages->setFullWidth();
    advantages->setMaxWidth(dp(MAX_ROW_WIDTH));
    for (const QString& text :
         {translate("Remove all ads"), translate("Access to additional playing card decks and card backs"),
          translate("Unlimited number of «Undo last move»")})
        addTickedRow(*advantages, text, "lTextNormal", Symbols::SCALE_FACTOR_S);
    body.addStretch();

    addAppIcon(*body.addRow(), appIcon_, Symbols::SCALE_FACTOR_M);
    // Fourth in turn, after the three rows. The fade works on the icon as a whole and the dimming
    // on press on the picture inside it, so neither overwrites the other's alpha.
    fadeInTurn(appIcon_);
    body.addStretch();
}

LinearGradient PremiumEdition::gradient(bool vertical) const {
    return toolkit::BackgroundFill::adPremiumEdition(backgroundColor, vertical);
}

FennickPE::FennickPE() : PremiumEdition(AppIcon::fennickPE(), foundation::BaseColors::FENNICK_PRIMARY) {}

} // namespace fennick::ads
