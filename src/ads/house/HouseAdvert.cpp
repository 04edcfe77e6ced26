/*
 * Builds the frame that the house adverts share and runs their opening. initialize() stacks two
 * gradient rectangles and a body, and has the subclass fill the body through initializeUI(), where
 * elements are queued by fadeInTurn(). onOpen() then fits the advert to its owner and plays the
 * queue, so elements have to be queued before that. Later updates repeat the fitting but not the
 * fading.
 */
#include "ads/house/HouseAdvert.h"

#include "ads/house/AppIcon.h"
#include "display/animation/ElementAnimation.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/stage/Notch.h"
#include "foundation/appearance/BaseColors.h"
#include "theme/SkinStyles.h"
#include "toolkit/buttons/CloseButton.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::ads {

using namespace display;
using foundation::BaseColors;
using toolkit::CloseButton;
using toolkit::Symbols;

void HouseAdvert::initialize() {
    Callout::initialize();
    setStyle(theme::SkinStyle::CONTENT_BACKGROUND_APPEARANCE, theme::BackgroundAppearance::NONE);
    hBackground_ = add<Rect>();
    hBackground_->setFullSize();
    vBackground_ = add<Rect>();
    vBackground_->setFullSize();
    // Half transparent, so that the gradient of the rectangle below shows through and the two mix.
    vBackground_->setAlpha(0.5);

    // Made before initializeUI(), which hands it to the subclass for placing; the countdown in
    // startFadingInAnimation() uses the same object.
    closeButton_ = make<CloseButton>();
    closeButton_->addEventListener(CloseButton::CLICK_BUTTON, this, [this] { close(); });

    const auto body = add<Group>();
    body->setFullSize();
    body->setClipped(true);
    body->setStyle(Style::COLOR, BaseColors::WHITE);
    initializeUI(*body, closeButton_);

    // The screen underneath waits for the advert to close, so the back key must not take that screen away.
    addEventListener(KeyEvent::KEY_DOWN, this, [](const KeyEvent& event) {
        // The handler does not ask which key it is: whatever key event arrives here is swallowed.
        event.preventDefault();
        event.stopPropagation();
    });
}

void HouseAdvert::onOpen() {
    setFocus();
    fitToOwner();
    startFadingInAnimation();
}

void HouseAdvert::onUpdateComplete() {
    fitToOwner();
}

// Sets the gradients even without an owner, but then leaves position and size alone. With an owner
// box of 800 by 400 and a left inset of 40, the advert goes to x = 40 and is 760 wide.
void HouseAdvert::fitToOwner() {
    hBackground_->setFill(gradient(false));
    vBackground_->setFill(gradient(true));
    if (const Element* screen = owner()) {
        const QRectF area = screen->box().marginsRemoved(Notch::insets());
        setPosition(area.topLeft());
        setSize(area.size());
    }
}

void HouseAdvert::startFadingInAnimation() {
    const auto fadeIn = [](const ElementPtr& element, Milliseconds delay, Milliseconds duration) {
        const auto fade = make<Fade>(element, duration, 0, 1);
        fade->setStartDelay(delay);
        fade->play();
    };
    // Each fade starts as the one before it ends: at 300 ms a fade, the third element starts at
    // 600 ms.
    for (int turn = 0; const auto& element : fadingIn_)
        fadeIn(element, fadingInDuration * turn++, fadingInDuration);

    // The button shows its countdown from the start, and fades in anew as the wait ends.
    if (closableAfter > 0ms) {
        // The fade ends exactly when the wait does. With a wait of 5000 ms and a fade of 300 ms it
        // starts at 4700 ms; a wait of 200 ms gives a fade of 200 ms that starts at once.
        fadeIn(closeButton_, std::max(closableAfter - fadingInDuration, 0ms),
               std::min(closableAfter, fadingInDuration));
        closeButton_->startCounter();
    }
}

// Made invisible at once, so that the element does not show before its turn. One queued after
// onOpen() would stay invisible, as the queue is played there.
void HouseAdvert::fadeInTurn(ElementPtr element) {
    element->setAlpha(0);
    fadingIn_.push_back(std::move(element));
}

void HouseAdvert::addTickedRow(Group& column, const QString& text, const QString& style, toolkit::ScaleStep tickScale) {
    const auto row = column.addRow({.gap = dp(8), .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    row->addElement(Symbols::createAndScale(Symbols::FLASH_SUCCESS, tickScale, BaseColors::GOLD));
    row->add<Label>(text, style)->setFullWidth();
    // The row is queued as a whole, so tick and text share one turn.
    fadeInTurn(row);
}

// Does not queue the icon for fading; a caller that wants this calls fadeInTurn() itself.
void HouseAdvert::addAppIcon(Group& row, const std::shared_ptr<AppIcon>& icon, double scale) {
    icon->create(scale);
    icon->setFilters({DropShadow{.alpha = 0.2, .blur = dp(4), .angle = 90, .distance = 3, .strength = 4}});
    row.addElement(icon);
}

} // namespace fennick::ads
