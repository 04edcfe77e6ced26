#include "toolkit/frame/HBannerBar.h"

#include "display/stage/Notch.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double DEFAULT_INNER_HEIGHT = 50; // dp

} // namespace

double HBannerBar::innerHeight() {
    return std::max(dp(DEFAULT_INNER_HEIGHT), Notch::offsetBottom());
}

double HBannerBar::outerHeight() {
    return innerHeight() + SolidLine::defaultWeight();
}

HBannerBar::HBannerBar(bool borderOnTheBottom)
    : background_(add<Rect>(SolidColor{DEFAULT_BACKGROUND_COLOR, DEFAULT_BACKGROUND_ALPHA})),
      content_(addRow({.gap = 0, .verticalAlign = VerticalAlign::MIDDLE})),
      border_(add<SolidLine>(DEFAULT_STROKE_COLOR)), borderOnTheBottom_(borderOnTheBottom) {
    setFullWidth();
    background_->setFullSize();
    content_->setFullWidth();
    resize();
}

void HBannerBar::setBackgroundColor(Rgb color) {
    background_->setFill(SolidColor{color, background_->solidFill()->alpha});
}

void HBannerBar::setBackgroundAlpha(double alpha) {
    background_->setFill(SolidColor{background_->solidFill()->color, alpha});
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
    content_->setHeight(innerHeight());
    content_->setY(borderOnTheBottom_ ? 0 : border_->weight());
    border_->setY(borderOnTheBottom_ ? innerHeight() : 0);
}

} // namespace fennick::toolkit
