/*
 * Builds the row of caption and app icons, and the banner that frames it. The icons lie in one
 * process-wide list, which setAppIcons() must fill before a row is initialized, as a row reads it
 * just once. The banner sets its height and layers in initialize(), while its width, side borders
 * and corners come from resize(), which its user calls.
 */
#include "ads/house/MoreFromBanner.h"

#include "ads/house/AppIcon.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "platform/BuildConfiguration.h"

namespace fennick::ads {

namespace {

using namespace display;
using foundation::BaseColors;

// 512 * 0.078125 = 40, the APP_ICON_SIZE from which the caption's width is worked out. Change the
// two together.
constexpr double APP_ICON_SCALE_FACTOR = 0.078125;
constexpr double APP_ICON_SIZE = 40;
constexpr double HORIZONTAL_GAP = 6;

constexpr double CONTENT_HEIGHT = 50;
constexpr double STROKE_WEIGHT = 1;
constexpr double STROKE_ALPHA = 0.5;
constexpr double RADIUS = 4;

// Owns the icons, so they outlive the rows that show them.
struct SharedIcons {
    std::vector<std::shared_ptr<AppIcon>> icons;
};

} // namespace

QString moreFromCaption() {
    return translate("More from {0}", {configuration::COMPANY});
}

void MoreFromAd::setAppIcons(std::vector<std::shared_ptr<AppIcon>> icons) {
    processWide<SharedIcons>().icons = std::move(icons);
}

void MoreFromAd::initialize() {
    setFullWidth();
    setRowLayout({.gap = dp(HORIZONTAL_GAP),
                  .horizontalAlign = HorizontalAlign::CENTER,
                  .verticalAlign = VerticalAlign::MIDDLE});
    const auto& icons = processWide<SharedIcons>().icons;
    // Without icons the row stays empty and caption_ stays null, which is why setFontColor()
    // checks it.
    if (icons.empty())
        return;

    // The caption gets what the icons leave of the 280: two icons take 2 * 46 = 92 and leave 176
    // after the two extra gaps, five take 230 and leave 38. A sixth would make the width negative.
    const double iconsWidth = static_cast<double>(icons.size()) * (APP_ICON_SIZE + HORIZONTAL_GAP);
    caption_ = add<Label>(moreFromCaption(), "sTextCondensed");
    caption_->setWidth(dp(MIN_WIDTH - iconsWidth - 2 * HORIZONTAL_GAP));
    caption_->setTextAlign(HorizontalAlign::CENTER);
    caption_->setMaxDisplayedLines(2);

    // A shared icon may still be pressed in an older row. Ending the press first keeps it from
    // arriving here dimmed.
    AppIcon::clearMouseDown();
    for (const auto& icon : icons)
        addElement(icon)->create(dp(APP_ICON_SCALE_FACTOR));
    switchToLightFont();
}

void MoreFromAd::switchToDarkFont() {
    setFontColor(BaseColors::DARK_GREY);
}

void MoreFromAd::switchToLightFont() {
    setFontColor(BaseColors::paleColor());
}

void MoreFromAd::setFontColor(Rgb color) {
    if (caption_)
        caption_->setColor(color);
}

double MoreFromBanner::totalHeight() {
    return dp(CONTENT_HEIGHT + STROKE_WEIGHT);
}

double MoreFromBanner::totalWidthInLandscapeMode() {
    return dp(MoreFromAd::MIN_WIDTH);
}

// The left side gets a border only beside a cut-out, the right side also in landscape. In portrait
// with no cut-out at the sides there is neither, and the corners stay square.
bool MoreFromBanner::hasLeftBorder() {
    return Notch::onTheLeft();
}

bool MoreFromBanner::hasRightBorder() {
    return AspectRatio::landscape() || Notch::onTheRight();
}

void MoreFromBanner::initialize() {
    setHeight(totalHeight());
    // The border is no outline but a full rectangle under the background. What the background
    // leaves uncovered, a strip of 1 at the top and at the sides chosen in resize(), is seen as
    // the stroke.
    border_ = add<Rect>(SolidColor{BaseColors::WHITE, STROKE_ALPHA});
    border_->setFullSize();
    background_ = add<Rect>(SolidColor{BaseColors::menuBarColor()});
    background_->setConstraints({.left = 0, .top = dp(STROKE_WEIGHT), .right = 0, .bottom = 0});
    ad_ = add<MoreFromAd>();
    ad_->setHeight(dp(CONTENT_HEIGHT));
}

void MoreFromBanner::resize() {
    if (AspectRatio::landscape())
        setWidth(totalWidthInLandscapeMode());
    else
        setFullWidth();

    background_->setLeft(hasLeftBorder() ? dp(STROKE_WEIGHT) : 0);
    background_->setRight(hasRightBorder() ? dp(STROKE_WEIGHT) : 0);
    // Both rectangles get the same radii, so that the border does not stick out at a rounded
    // corner.
    const CornerRadii radii{.topLeft = hasLeftBorder() ? dp(RADIUS) : 0, .topRight = hasRightBorder() ? dp(RADIUS) : 0};
    border_->setRadii(radii);
    background_->setRadii(radii);
}

} // namespace fennick::ads
