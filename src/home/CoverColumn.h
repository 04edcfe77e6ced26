#pragma once

// The product's square cover picture, and a banner at the foot if it has one. It takes the room that bar and menu
// leave.

#include "display/elements/Group.h"

namespace fennick::ads {
class MoreFromBanner;
}

namespace fennick::home {

class CoverColumn : public display::Group {
public:
    static double coverPadding();

    void addMoreFromBanner();
    /// The room that the banner asks for in landscape; none without one.
    [[nodiscard]] QSizeF adBannerSize() const;

    /// Takes this size. What has no room in it is left out.
    void resize(QSizeF room);

protected:
    void initialize() override;

private:
    void resizeBannerAd(QSizeF room);
    void resizeCoverPicture(QSizeF room);

    display::ElementPtr coverPicture_;
    std::shared_ptr<ads::MoreFromBanner> moreFromBanner_;
};

} // namespace fennick::home
