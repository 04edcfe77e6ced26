#pragma once

// The app's own banner: "More from" the maker, and the icons of the maker's other apps. It stands under the cover on
// the home screen, and in the banner strip where the ad network is not supported.

#include "display/elements/Group.h"

namespace fennick::display {
class Label;
class Rect;
} // namespace fennick::display

namespace fennick::ads {

class AppIcon;

/// "More from Orvane", in the user's language.
QString moreFromCaption();

/// The row of caption and icons.
class MoreFromAd final : public display::HGroup {
public:
    /// In design pixels.
    static constexpr double MIN_WIDTH = 280;

    /// At most five. All rows share these objects, so only the newest row shows them.
    static void setAppIcons(std::vector<std::shared_ptr<AppIcon>> icons);

    void switchToDarkFont();
    void switchToLightFont();
    void setFontColor(Rgb color);

private:
    void initialize() override;

    std::shared_ptr<display::Label> caption_;
};

class MoreFromBanner final : public display::Group {
public:
    /// The width in the banner strip, in design pixels.
    static constexpr double WIDTH = 320;

    static double totalHeight();
    static double totalWidthInLandscapeMode();
    static bool hasLeftBorder();
    static bool hasRightBorder();

    /// Fits the banner to the orientation and to the cut-out.
    void resize();

    [[nodiscard]] MoreFromAd& ad() const { return *ad_; }
    [[nodiscard]] display::Rect& background() const { return *background_; }

private:
    void initialize() override;

    std::shared_ptr<display::Rect> border_;
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<MoreFromAd> ad_;
};

} // namespace fennick::ads
