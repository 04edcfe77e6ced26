#include "toolkit/frame/Screen.h"

#include "foundation/appearance/Dimensions.h"
#include "toolkit/animations/BusyIndicatorGroup.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/popups/Warning.h"

namespace fennick::toolkit {

using namespace display;

ScreenBase::ScreenBase(std::shared_ptr<ViewContainerBase> frame, Ground ground,
                       std::shared_ptr<ContentContainer> contentContainer)
    : frame_(addElement(std::move(frame))), contentContainer_(std::move(contentContainer)),
      content_(contentContainer_->addColumn({.gap = 0})), ground_(ground) {
    contentContainer_->placeIn(*frame_);
    contentContainer_->setGap(0);
    content_->setFullSize();
}

void ScreenBase::openPopup(const std::shared_ptr<Callout>& popup, CloseHandler onClose, bool modal) {
    frame_->openPopup(popup, std::move(onClose), modal);
}

void ScreenBase::showWarning(const QString& message, CloseHandler onClose) {
    openPopup(make<Warning>(message), std::move(onClose));
}

void ScreenBase::showBusyIndicator() {
    if (created() && !stage())
        return;
    setShown(*content_, false);
    contentContainer_->setScrollPosition({});
    busyIndicator_ = BusyIndicatorGroup::addTo(*contentContainer_, ground_ == Ground::DARK);
}

void ScreenBase::hideBusyIndicator() {
    if (std::exchange(busyIndicator_, nullptr).get() == BusyIndicatorGroup::instance())
        BusyIndicatorGroup::removeAndDeallocate();
    setShown(*content_, true);
}

void ScreenBase::setBusyText(const QString& text) {
    if (busyIndicator_)
        busyIndicator_->label().setText(text);
}

Screen::Screen(const ScreenOptions& options)
    : ScreenBase(make<ViewContainer>(), Ground::LIGHT, make<ScrollableContentContainer>()),
      alwaysScrollable_(options.alwaysScrollable) {
    auto& frame = Screen::viewContainer();
    frame.setTitle(options.title);
    frame.setHasAdBanner(options.hasAdBanner);
    frame.setShadedBackground(options.shadedBackground);
    content().setHeight(std::nullopt);
}

void Screen::initialize() {
    viewContainer().setTopBarClick({this, &Screen::onTopBarClick});
    contentContainer().addEventListener(ElementEvent::RESIZE, this, &Screen::fitContent);
    createContent();
}

ViewContainer& Screen::viewContainer() const {
    return static_cast<ViewContainer&>(viewContainerBase());
}

ScrollableContentContainer& Screen::contentContainer() const {
    return static_cast<ScrollableContentContainer&>(ScreenBase::contentContainer());
}

void Screen::showBusyIndicator() {
    ScreenBase::showBusyIndicator();
    viewContainer().hideAdBanner();
}

void Screen::hideBusyIndicator() {
    ScreenBase::hideBusyIndicator();
    viewContainer().showAdBanner();
}

void Screen::onTopBarClick() {
    viewContainer().popScreen();
}

void Screen::limitContentWidth() {
    constexpr double WIDEST = 800;
    content().setMaxWidth(dp(WIDEST));
    contentContainer().setHorizontalAlign(HorizontalAlign::CENTER);
}

double Screen::contentWidth() const {
    return content().widthRule().limit(contentContainer().safeWidth());
}

void Screen::fitContent() {
    content().setMinHeight(alwaysScrollable_ ? viewContainer().minHeightToEnsureViewIsScrollable(height())
                                             : contentContainer().height());
}

} // namespace fennick::toolkit
