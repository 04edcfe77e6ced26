#include "toolkit/frame/ContentContainer.h"

#include "display/controls/Scroller.h"
#include "display/navigation/View.h"
#include "display/stage/Notch.h"
#include "toolkit/frame/ViewContainerBase.h"

namespace fennick::toolkit {

using namespace display;

ContentContainer::ContentContainer() {
    setFullSize();
    setColumnLayout();
}

void ContentContainer::placeIn(ViewContainerBase& frame) {
    frame.addElement(shared(this));
}

ViewContainerBase* ContentContainer::viewContainer() const {
    return ancestor<ViewContainerBase>();
}

double ContentContainer::safeWidth() const {
    const View* view = ancestor<View>();
    return std::max((view ? view->width() : width()) - padding().left - padding().right, 0.0);
}

void ContentContainer::setVerticalLayout() {
    if (arrangement() != Arrangement::COLUMN)
        setColumnLayout();
}

void ContentContainer::setHorizontalLayout() {
    if (arrangement() != Arrangement::ROW)
        setRowLayout();
}

void ContentContainer::updateHorizontalPaddingDependingOnNotch() {
    setPaddingLeft(Notch::offsetLeft());
    setPaddingRight(Notch::offsetRight());
}

void ScrollableContentContainer::placeIn(ViewContainerBase& frame) {
    frame.add<Scroller>(shared(this))->setFullSize();
}

Scroller* ScrollableContentContainer::scroller() const {
    return dynamic_cast<Scroller*>(parent());
}

void ScrollableContentContainer::scrollAfterSoftKeyboardIsDeactivated() {
    if (Scroller* around = scroller())
        around->clampScrollPosition();
}

void ScrollableContentContainer::scrollToTheTop() {
    if (Scroller* around = scroller())
        around->setVerticalScrollPosition(0);
}

void ScrollableContentContainer::scrollToTheBottom() {
    if (Scroller* around = scroller())
        around->setVerticalScrollPosition(around->maxScrollPosition().y());
}

} // namespace fennick::toolkit
