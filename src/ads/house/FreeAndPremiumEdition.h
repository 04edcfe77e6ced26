#pragma once

// The house advert for another app of the maker: its cover and the icons of both editions, and six features. The two
// halves stand side by side in landscape and one above the other in portrait.

#include "ads/house/HouseAdvert.h"

#include <array>

namespace fennick::ads {

class FreeAndPremiumEdition : public HouseAdvert {
protected:
    /// The free edition first.
    using AppIcons = std::array<std::shared_ptr<AppIcon>, 2>;

    /// The cover is named by its path in the install directory.
    FreeAndPremiumEdition(AppIcons appIcons, Rgb color, QString cover);

private:
    void initializeUI(display::Group& body, std::shared_ptr<toolkit::CloseButton> closeButton) override;
    [[nodiscard]] display::LinearGradient gradient(bool vertical) const override;
    void onUpdateComplete() override;

    void addPresentation();
    void addFeatures();

    AppIcons appIcons_;
    QString cover_;
    std::shared_ptr<display::Group> content_;
};

class Corvell final : public FreeAndPremiumEdition {
public:
    Corvell();
};

} // namespace fennick::ads
