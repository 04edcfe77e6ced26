// The product's square cover picture, with the house banner at the foot. It takes the room that bar and menu leave.
#pragma once

#include "display/elements/Group.h"

namespace fennick::ads {
class MoreFromBanner;
}

namespace fennick::home {

class CoverColumn : public display::Group {
public:
    static double coverPadding();

    /// Takes this size. What has no room in it is left out.
    void resize(QSizeF room);

protected:
    void initialize() override;

private:
    display::ElementPtr coverPicture_;
    std::shared_ptr<ads::MoreFromBanner> moreFromBanner_;
};

} // namespace fennick::home
