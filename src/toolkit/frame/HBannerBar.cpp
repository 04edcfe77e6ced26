#include "toolkit/frame/HBannerBar.h"

#include "display/stage/Notch.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double DEFAULT_INNER_HEIGHT = 50;

} // namespace

double HBannerBar::innerHeight() {
    return std::max(dp(DEFAULT_INNER_HEIGHT), Notch::offsetBottom());
}

double HBannerBar::outerHeight() {
    return innerHeight() + SolidLine::defaultWeight();
}

HBannerBar::HBannerBar(bool borderOnTheBottom)
    : background_(add<SolidLine>(DEFAULT_BACKGROUND_COLOR)),
      content_(addRow({.gap = 0, .verticalAlign = VerticalAlign::MIDDLE})),
      border_(add<SolidLine>(DEFAULT_STROKE_COLOR)), borderOnTheBottom_(borderOnTheBottom) {
    setFullWidth();
    content_->setFullWidth();
    resize();
}

void HBannerBar::setBorderToTheTop() {
    borderOnTheBottom_ = false;
    resize();
}

void HBannerBar::setBorderToTheBottom() {
    borderOnTheBottom_ = true;
    resize();
}

void HBannerBar::resize() {
    setHeight(outerHeight());
    background_->setWeight(outerHeight());
    content_->setHeight(innerHeight());
    content_->setY(borderOnTheBottom_ ? 0 : border_->weight());
    border_->setY(borderOnTheBottom_ ? innerHeight() : 0);
}

} // namespace fennick::toolkit
