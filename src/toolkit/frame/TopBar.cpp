/*
 * Builds the back button with the title in it, keeps it clear of a cut-out at the sides, and hangs
 * a shadow below the bar. initialize() makes the ground, the column and the button;
 * onAddedToStage() then puts the shadow into the view, and resize() places it and fits the title
 * into the width left over. As the shadow is not a child of the bar, it has to be moved, hidden
 * and removed separately. A click passes a double-tap check, whose state the bars share, before
 * taskClick runs.
 */
#include "toolkit/frame/TopBar.h"

#include "display/navigation/View.h"
#include "display/stage/Notch.h"
#include "foundation/appearance/BaseColors.h"
#include "platform/core/Clock.h"
#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/frame/TabBar.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double BUTTON_OUTER_PADDING = 2;
constexpr double BUTTON_INNER_HORIZONTAL_PADDING = 22;
constexpr double BUTTON_INNER_VERTICAL_PADDING = 8;
constexpr double BUTTON_INNER_GAP = 16;
constexpr double BUTTON_RADIUS = 4;

constexpr double BUTTON_PRESSED_ALPHA = 0.3;
constexpr double SHADOW_ALPHA = 0.3;

constexpr Milliseconds DOUBLE_TAP_TIME = 300ms;

// Shared by the bars, because the two halves of a double tap can land on two of them. Empty until
// the first click that counts.
struct LastBackClick {
    std::optional<Milliseconds> time;
};

/// The screen below appears at once, with its own back button under the finger.
bool isSecondTapOn(const View* view) {
    // With a click at 1000 ms that pops a screen, a tap on the screen below is dropped at 1200 ms,
    // since 200 < 300, and counts again from 1300 ms on. On a screen that was not popped back to,
    // the time does not matter.
    const auto last = processWide<LastBackClick>().time;
    return view && view->arrival() == Arrival::POPPED_BACK_TO && last &&
           service<Clock>().now() - *last < DOUBLE_TAP_TIME;
}

void stretchAcross(Element& element, bool overNotch) {
    element.setLeft(overNotch ? 0 : Notch::offsetLeft());
    element.setRight(overNotch ? 0 : Notch::offsetRight());
}

} // namespace

TopBarShadow::TopBarShadow(bool expandToNotch) : expandToNotch_(expandToNotch) {
    setStyleName("topBarShadow");
    setFill(LinearGradient{.stops = {{BaseColors::BLACK, 0, SHADOW_ALPHA}, {BaseColors::BLACK, 1, 0}}, .rotation = 90});
    setHitArea(HitArea::NONE);
    setHeight(defaultHeight());
    resize();
}

void TopBarShadow::resize() {
    stretchAcross(*this, expandToNotch_);
}

TopBar::TopBar(QString title, Task<> onClick, TopBarOptions options)
    : taskClick(std::move(onClick)), title_(std::move(title)), options_(options) {}

void TopBar::initialize() {
    setFullWidth();
    background_ = add<Rect>(SolidColor{backgroundColor()});
    background_->setConstraints(Constraints::edges());
    contentGroup_ = addColumn({.gap = 0});
    contentGroup_->setFullSize();
    createButton();
}

void TopBar::createButton() {
    const auto row = contentGroup_->addRow({.gap = 0, .padding = Padding::all(dp(BUTTON_OUTER_PADDING))});
    button_ = row->add<BitmapButton>(Symbols::leftArrow(),
                                     ButtonOptions{.labelPosition = LabelPosition::RIGHT,
                                                   .radius = dp(BUTTON_RADIUS),
                                                   .horizontalPadding = dp(BUTTON_INNER_HORIZONTAL_PADDING),
                                                   .verticalPadding = dp(BUTTON_INNER_VERTICAL_PADDING)});
    button_->setId("back");
    button_->look()->alphaBackgroundMouseOver = BUTTON_PRESSED_ALPHA;
    button_->setColors(BaseColors::WHITE, backgroundColor());
    button_->contentGroup()->setGap(dp(BUTTON_INNER_GAP));
    button_->label()->setStyleName("mTextTopBar");
    button_->label()->setMaxDisplayedLines(1);
    button_->label()->setText(title_);
    button_->onClick(this, &TopBar::onButtonClick);
}

void TopBar::onButtonClick() {
    // Returns before the time is stored, so a dropped tap does not prolong the waiting time.
    if (isSecondTapOn(ancestor<View>()))
        return;
    processWide<LastBackClick>().time = service<Clock>().now();
    // Must come before the task: disabling afterwards would undo a task that enables the button
    // again.
    button_->setEnabled(false);
    taskClick();
}

void TopBar::setTitle(const QString& title) {
    title_ = title;
    button_->label()->setText(title);
}

Rgb TopBar::backgroundColor() const {
    return BaseColors::darkColor();
}

void TopBar::addTabBar(const std::shared_ptr<TabBar>& tabBar) {
    if (!tabBar_)
        tabBar_ = contentGroup_->addElement(tabBar);
}

void TopBar::hideShadow() {
    if (shadow_)
        shadow_->setVisible(false);
}

void TopBar::showShadow() {
    if (shadow_)
        shadow_->setVisible(true);
}

void TopBar::remove() {
    // The shadow lives in the view and would stay behind if only the bar went. Clearing the
    // pointer lets onAddedToStage() make a new one if the bar is added again.
    if (shadow_)
        std::exchange(shadow_, nullptr)->removeFromParent();
    removeFromParent();
}

// The check for an existing shadow keeps a bar that comes onto the stage again from getting a
// second one.
void TopBar::onAddedToStage() {
    View* view = ancestor<View>();
    if (options_.plain || shadow_ || !view)
        return;
    // In the view, since the content that follows the bar would paint over a shadow of the bar's own.
    shadow_ = view->addElementAt(make<TopBarShadow>(options_.expandToNotch), view->indexOf(parent()) + 1);
    // Places the new shadow now instead of waiting for the next change of size.
    resize();
}

void TopBar::resize() {
    if (!options_.plain) {
        stretchAcross(*background_, options_.expandToNotch);
        contentGroup_->setPaddingLeft(Notch::offsetLeft());
        contentGroup_->setPaddingRight(Notch::offsetRight());
    }
    // The shadow's position counts from the top of the view, so the frame's padding is added: with
    // a padding of 24 and a bar 56 high it sits at 80.
    if (const auto* frame = ancestor<Group>(); frame && shadow_) {
        shadow_->setY(frame->padding().top + height());
        shadow_->resize();
    }
    // Before the first layout the width is 0, which would leave the title no room at all.
    if (width() > 0)
        button_->label()->setMaxWidth(roomForTitle());
}

double TopBar::roomForTitle() const {
    const double arrow = button_->symbol()->preferredSize().width() * button_->symbol()->scaleX();
    // The constants add up to dp(2 * (2 + 22) + 16) = dp(64). If dp(1) is one pixel, a bar 360
    // wide with an arrow of 24 and no side paddings leaves 360 - 24 - 64 = 272 for the title.
    const double taken = contentGroup_->padding().left + contentGroup_->padding().right + arrow +
                         dp(2 * (BUTTON_OUTER_PADDING + BUTTON_INNER_HORIZONTAL_PADDING) + BUTTON_INNER_GAP);
    return std::max(width() - taken, 0.0);
}

} // namespace fennick::toolkit
