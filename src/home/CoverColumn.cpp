#include "home/CoverColumn.h"

#include "ads/house/MoreFromBanner.h"
#include "display/elements/Image.h"
#include "display/stage/AspectRatio.h"
#include "foundation/appearance/AppAppearance.h"
#include "foundation/appearance/Dimensions.h"
#include "toolkit/symbols/SharedPicture.h"

namespace fennick::home {

using namespace display;
using ads::MoreFromBanner;

namespace {

// In dp
constexpr double COVER_PADDING = 24;
constexpr double LEAST_COVER_SIDE = 72;
/// Beyond this side the cover takes only a share of further room, so that it does not dwarf the menu.
constexpr double LARGE_COVER_SIDE = 400;

constexpr double LARGE_COVER_GROWTH = 0.6;
constexpr double LEAST_BANNER_SCALE = 0.75;

} // namespace

double CoverColumn::coverPadding() {
    return dp(COVER_PADDING);
}

void CoverColumn::initialize() {
    coverPicture_ = add<Image>(toolkit::sharedPicture(foundation::AppAppearance::coverPicture()));
    coverPicture_->setId("cover");
}

void CoverColumn::addMoreFromBanner() {
    moreFromBanner_ = add<MoreFromBanner>();
    moreFromBanner_->setBottom(0);
}

QSizeF CoverColumn::adBannerSize() const {
    return moreFromBanner_ ? QSizeF(MoreFromBanner::totalWidthInLandscapeMode(), MoreFromBanner::totalHeight())
                           : QSizeF(0, 0);
}

void CoverColumn::resize(QSizeF room) {
    room = room.expandedTo({0, 0});
    setSize(room);
    if (moreFromBanner_)
        resizeBannerAd(room);
    resizeCoverPicture(room - QSizeF(0, adBannerSize().height()));
}

void CoverColumn::resizeBannerAd(QSizeF room) {
    // A small phone on its side leaves a little less than the banner's width.
    const double scale = std::clamp(room.width() / adBannerSize().width(), LEAST_BANNER_SCALE, 1.0);
    moreFromBanner_->resize();
    moreFromBanner_->setScale(scale);
    moreFromBanner_->setVisible(scale > LEAST_BANNER_SCALE && room.height() >= adBannerSize().height());
}

void CoverColumn::resizeCoverPicture(QSizeF room) {
    // The menu brings its own margin: to the right of the cover in landscape, above it in portrait.
    const double padding = coverPadding();
    const QMarginsF margins = AspectRatio::landscape() ? QMarginsF(padding, padding / 2, 0, padding / 2)
                                                       : QMarginsF(padding, 0, padding, padding);
    const QRectF area = QRectF({}, room).marginsRemoved(margins);
    const double limit = std::max(std::min(area.width(), area.height()), 0.0);
    const double side = std::floor(std::min(limit, std::lerp(dp(LARGE_COVER_SIDE), limit, LARGE_COVER_GROWTH)));
    coverPicture_->setSize(side, side);
    coverPicture_->setPosition((area.center() - QPointF(side, side) / 2).toPoint());
    coverPicture_->setVisible(side >= dp(LEAST_COVER_SIDE));
}

} // namespace fennick::home
