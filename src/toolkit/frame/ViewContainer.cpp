/*
 * Puts the top bar, the background and the banner strip together, and decides when the ad may be
 * seen. The calls that affect the ad, such as darkening, leaving the screen or hiding it on
 * request, change one condition and then go through updateAd(), which compares the result with
 * adShown_ and tells the handler only about a change.
 */
#include "toolkit/frame/ViewContainer.h"

#include "display/elements/Shapes.h"
#include "display/navigation/ViewNavigator.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "toolkit/frame/HBannerBar.h"
#include "toolkit/frame/TopBar.h"
#include "toolkit/placements/BannerAdHandler.h"
#include "toolkit/shapes/BackgroundFill.h"

namespace fennick::toolkit {

using namespace display;

void ViewContainer::initialize() {
    topBar_ = add<TopBar>(QString(), Task<>{this, &ViewContainer::popScreen});
}

void ViewContainer::popScreen() {
    if (const View* view = parentView(); view && view->navigator())
        view->navigator()->popView();
}

void ViewContainer::setTopBarClick(Task<> task) {
    topBar_->taskClick = std::move(task);
}

void ViewContainer::setTitle(const QString& id) {
    title_ = id;
    // An empty id clears the title without being looked up.
    setTranslatedTitle(id.isEmpty() ? id : translate(id));
}

void ViewContainer::setTranslatedTitle(const QString& text) {
    topBar_->setTitle(text);
}

void ViewContainer::updateTitleTranslation() {
    if (!title_.isEmpty())
        setTranslatedTitle(translate(title_));
}

void ViewContainer::createBackground() {
    // The layers go into the view at index 0 and 1, and so end up behind the frame, with the
    // half-transparent one over the other.
    const auto addLayer = [this](Fill fill, int index) {
        auto layer = parentView()->addElementAt(make<Rect>(std::move(fill)), index);
        layer->setFullSize();
        return layer;
    };
    if (shadedBackground_) {
        addLayer(BackgroundFill::defaultView(true), 0);
        addLayer(BackgroundFill::defaultView(false), 1)->setAlpha(0.5);
    } else {
        addLayer(SolidColor{foundation::BaseColors::WHITE}, 0);
    }
}

bool ViewContainer::showsBannerStrip() const {
    // Asks the handler instead of bannerBar_, so the answer does not depend on the strip having
    // been made yet.
    return hasAdBanner_ && !BannerAdHandler::instance().ignoreAds();
}

void ViewContainer::onCreationComplete() {
    if (!hasAdBanner_)
        return;
    bannerBar_ = BannerAdHandler::addTo(*this);
    // addTo() has already shown the ad. Recording that first lets updateAd() take it away again if
    // the screen is darkened or the ad was hidden meanwhile.
    adShown_ = bannerBar_ != nullptr;
    updateAd();
}

void ViewContainer::onRemovedFromStage() {
    hideAdBanner();
}

void ViewContainer::hideAdBanner() {
    adWanted_ = false;
    updateAd();
}

void ViewContainer::showAdBanner() {
    // False for a screen that was created and has left the stage, so a late call cannot bring its
    // ad back.
    adWanted_ = stage() || !created();
    updateAd();
}

void ViewContainer::darkenView() {
    ViewContainerBase::darkenView();
    updateAd();
}

void ViewContainer::undoDarkenView() {
    // Without a darkening to undo, this merely asks for the ad.
    if (!darkened())
        return showAdBanner();
    ViewContainerBase::undoDarkenView();
    updateAd();
}

void ViewContainer::updateAd() {
    const bool show = bannerBar_ && adWanted_ && !darkened();
    // With the ad showing, two nested darkenings hide it once; the first undo changes nothing, and
    // the second shows it again.
    if (std::exchange(adShown_, show) == show)
        return;
    if (show)
        BannerAdHandler::show();
    else
        BannerAdHandler::hide();
}

void ViewContainer::updateVerticalPaddingDependingOnNotch() {
    // Has to run first, since it sets the bottom padding that is cleared below.
    ViewContainerBase::updateVerticalPaddingDependingOnNotch();
    // The strip covers a cut-out at the bottom by itself.
    if (showsBannerStrip())
        setPaddingBottom(0);
}

void ViewContainer::resize() {
    ViewContainerBase::resize();
    topBar_->resize();
    if (bannerBar_)
        bannerBar_->resize();
}

double ViewContainer::heightToBeSubtracted() const {
    return topBar_->height() + padding().top + padding().bottom + (showsBannerStrip() ? HBannerBar::outerHeight() : 0);
}

// With a view of 800, a bar of 56, a top padding of 24 and a strip of 60, the result is 800 + 1 -
// 140 = 661.
double ViewContainer::minHeightToEnsureViewIsScrollable(double viewHeight) const {
    return topBar_->addedToStage() ? viewHeight + 1 - heightToBeSubtracted() : 0;
}

} // namespace fennick::toolkit
