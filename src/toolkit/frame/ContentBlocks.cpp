#include "toolkit/frame/ContentBlocks.h"

#include "display/elements/Events.h"
#include "display/elements/Label.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

constexpr double HORIZONTAL_GAP = 4; // dp

} // namespace

ContentBlock::ContentBlock(Arrangement arrangement, const QString& styleName) {
    setStyleName(styleName);
    setFullWidth();
    forwardElementsTo(contentGroup_);
    if (arrangement == Arrangement::ROW)
        setRowLayout({.verticalAlign = VerticalAlign::MIDDLE});
    else
        setColumnLayout();
    setDefaultPadding();

    background_->setConstraints(Constraints::edges());
    spacer_->setBottom(0);
    contentGroup_->setConstraints(Constraints::edges());
    contentGroup_->setBottom(spacerHeight());
    appendChild(background_);
    appendChild(spacer_);
    appendChild(contentGroup_);
}

void ContentBlock::setBackgroundColor(Rgb color) {
    backgroundColor_ = color;
    background_->setFill(SolidColor{color});
}

void ContentBlock::setSpacerColor(Rgb color) {
    spacerColor_ = color;
    spacer_->setFillColor(color);
}

void ContentBlock::setSpacerHeight(double height) {
    spacer_->setWeight(height);
    contentGroup_->setBottom(height);
}

HContentBar::HContentBar(const QString& text, const QString& preview)
    : label_(add<Label>(text, "mTextNormal", BaseColors::BLACK)),
      preview_(add<Label>(preview, "sTextHContentBar", BaseColors::GREY)), symbol_(addElement(Symbols::greaterThan())) {
    setGap(dp(HORIZONTAL_GAP));
    label_->setFullWidth();
}

void HContentBar::onClick(Task<> task) {
    addEventListener(PointerEvent::CLICK, this, std::move(task));
}

void HContentBar::replaceSymbol(ElementPtr symbol) {
    const int index = indexOf(symbol_.get());
    removeElement(symbol_);
    symbol_ = addElementAt(std::move(symbol), index);
}

} // namespace fennick::toolkit
