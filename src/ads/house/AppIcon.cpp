/*
 * Makes the store icons and turns a tap into a visit to the store page. A press enters the icon in
 * one process-wide record and dims it; a release over the same icon empties the record and opens
 * the page. A release elsewhere, or removal from the stage, empties it without opening anything.
 * While the record holds a live icon, further presses are ignored.
 */
#include "ads/house/AppIcon.h"

#include "display/elements/Image.h"
#include "foundation/appearance/AppAppearance.h"
#include "platform/BuildConfiguration.h"
#include "platform/Files.h"
#include "platform/UrlOpener.h"
#include "platform/core/ProcessWide.h"

namespace fennick::ads {

namespace {

using display::PointerEvent;
using foundation::AppAppearance;

constexpr double APP_ICON_ORIGIN_SIZE = 512;

// Held weakly, so the record keeps no icon alive: once the pressed icon is destroyed, mouseDown()
// gives null and the next press is accepted.
struct PressRecord {
    std::weak_ptr<AppIcon> icon;
};

} // namespace

std::shared_ptr<AppIcon> AppIcon::fennick() {
    return make<AppIcon>(AppAppearance::ICON_FENNICK, configuration::URL_STORE_FENNICK);
}

std::shared_ptr<AppIcon> AppIcon::fennickPE() {
    return make<AppIcon>(AppAppearance::ICON_FENNICK_PE, configuration::URL_STORE_FENNICK_PE);
}

std::shared_ptr<AppIcon> AppIcon::corvell() {
    return make<AppIcon>(AppAppearance::ICON_CORVELL, configuration::URL_STORE_CORVELL);
}

std::shared_ptr<AppIcon> AppIcon::corvellPE() {
    return make<AppIcon>(AppAppearance::ICON_CORVELL_PE, configuration::URL_STORE_CORVELL_PE);
}

std::shared_ptr<AppIcon> AppIcon::quillo() {
    return make<AppIcon>(AppAppearance::ICON_QUILLO, configuration::URL_STORE_QUILLO);
}

std::shared_ptr<AppIcon> AppIcon::quilloPE() {
    return make<AppIcon>(AppAppearance::ICON_QUILLO_PE, configuration::URL_STORE_QUILLO_PE);
}

std::shared_ptr<AppIcon> AppIcon::mouseDown() {
    return processWide<PressRecord>().icon.lock();
}

// With nothing pressed this does nothing, so callers need not check first.
void AppIcon::clearMouseDown() {
    if (const auto icon = std::exchange(processWide<PressRecord>().icon, {}).lock())
        icon->hideMouseOverEffect();
}

// A further call reuses the loaded picture and sets its size anew: a scale of 0.25 makes it 128
// wide.
void AppIcon::create(double scale) {
    if (!image_)
        image_ = add<display::Image>(display::Picture::fromFile(platform::installPath(iconClass_)));
    image_->setSize(APP_ICON_ORIGIN_SIZE * scale, APP_ICON_ORIGIN_SIZE * scale);
    addEventListener(PointerEvent::PRESS, this, &AppIcon::onPress);
    addEventListener(PointerEvent::RELEASE, this, &AppIcon::onRelease);
    addEventListener(PointerEvent::RELEASE_OUTSIDE, this, &AppIcon::onReleaseOutside);
    // An icon removed in mid-press would otherwise stay in the record while it lives, and block
    // presses on the others.
    addEventListener(display::ElementEvent::REMOVED_FROM_STAGE, this, &AppIcon::onReleaseOutside);
}

void AppIcon::navigateTo() const {
    platform::openUrl(storeUrl_);
}

void AppIcon::showMouseOverEffect() {
    if (image_)
        image_->setAlpha(ALPHA_IMAGE);
}

void AppIcon::hideMouseOverEffect() {
    if (image_)
        image_->setAlpha(1);
}

void AppIcon::onPress() {
    if (mouseDown())
        return;
    processWide<PressRecord>().icon = weak(this);
    showMouseOverEffect();
}

// A press that began on another icon, or was cleared in the meantime, opens nothing here.
void AppIcon::onRelease() {
    if (mouseDown().get() != this)
        return;
    clearMouseDown();
    navigateTo();
}

void AppIcon::onReleaseOutside() {
    if (mouseDown().get() == this)
        clearMouseDown();
}

} // namespace fennick::ads
