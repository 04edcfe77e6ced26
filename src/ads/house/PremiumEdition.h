#pragma once

// The house advert for the premium edition of an app: a caption, three advantages and the app's icon.

#include "ads/house/HouseAdvert.h"

namespace fennick::ads {

class PremiumEdition : public HouseAdvert {
protected:
    PremiumEdition(std::shared_ptr<AppIcon> appIcon, Rgb color);

private:
    void initializeUI(display::Group& body, std::shared_ptr<toolkit::CloseButton> closeButton) override;
    [[nodiscard]] display::LinearGradient gradient(bool vertical) const override;

    std::shared_ptr<AppIcon> appIcon_;
};

class FennickPE final : public PremiumEdition {
public:
    FennickPE();
};

} // namespace fennick::ads
