#include "toolkit/frame/TabItem.h"

#include "display/stage/AspectRatio.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

constexpr double VERTICAL_PADDING = 4; // dp
constexpr double PRESSED_ALPHA = 0.3;
constexpr SolidColor BASE_LINE{BaseColors::BLACK, 0.1};
constexpr SolidColor BASE_LINE_IN_DARK_MODE{BaseColors::WHITE, 0.2};

/// Carries the press over to the tab's two lines.
class TabItemButtonLook : public InvertedButtonLook {
public:
    TabItemButtonLook(BitmapButton& button, TabItem* tabItem) : InvertedButtonLook(button), tabItem_(weak(tabItem)) {
        alphaBackgroundMouseOver = PRESSED_ALPHA;
    }

    void showMouseOverEffect() override {
        InvertedButtonLook::showMouseOverEffect();
        if (const auto tab = tabItem_.lock()) {
            tab->tabLineBackground().setMouseOverEffectLook(alphaBackgroundMouseOver, color);
            tab->tabLine().updateLook(tab->selected(), true);
        }
    }

    void hideMouseOverEffect() override {
        InvertedButtonLook::hideMouseOverEffect();
        if (const auto tab = tabItem_.lock()) {
            tab->tabLineBackground().setDefaultLook();
            tab->tabLine().updateLook(tab->selected());
        }
    }

private:
    std::weak_ptr<TabItem> tabItem_;
};

} // namespace

TabLine::TabLine(Rgb color) : SolidLine(color, defaultWeight()) {
    setRadius(weight() / 2);
    updateLook(false);
}

void TabLine::updateLook(bool selected, bool pressed) {
    const double whenSelected = pressed ? alphaSelectedMouseOver : alphaSelected;
    setFillAlpha(selected ? whenSelected : alphaNotSelected);
}

TabLineBackground::TabLineBackground(double height, bool darkMode)
    : SolidLine(DEFAULT_COLOR, height), darkMode_(darkMode) {
    setBottom(0);
    setDefaultLook();
}

void TabLineBackground::setDefaultLook() {
    setFill(darkMode_ ? BASE_LINE_IN_DARK_MODE : BASE_LINE);
}

TabItem::TabItem(QString text, Symbol symbol, double scaleFactor, const TabColors& colors, LabelPosition labelPosition)
    : text_(std::move(text)), symbol_(symbol), scaleFactor_(scaleFactor), colors_(colors),
      labelPosition_(labelPosition),
      tabLineBackground_(add<TabLineBackground>(TabLine::defaultWeight(), colors.darkMode)),
      contentGroup_(addColumn({.gap = 0, .horizontalAlign = HorizontalAlign::CENTER})),
      tabLine_(contentGroup_->add<TabLine>(colors.colorSelected)) {
    contentGroup_->setFullSize();
}

void TabItem::replaceButton(LabelPosition labelPosition) {
    labelPosition_ = labelPosition;
    contentGroup_->removeElement(button_);
    button_ = make<BitmapButton>(Symbols::createAndScale(symbol_, scaleFactor_),
                                 ButtonOptions{.labelPosition = labelPosition,
                                               .verticalPadding = dp(VERTICAL_PADDING),
                                               .look = lookClass<TabItemButtonLook>(this)});
    button_->setFullSize();
    button_->label()->setText(text_);
    button_->onClick(this, [this] { taskClick(); });
    contentGroup_->addElementAt(button_, 0);
    setButtonLook(backgroundColor_, labelStyleName_);
}

void TabItem::setButtonLook(Rgb backgroundColor, const QString& labelStyleName) {
    backgroundColor_ = backgroundColor;
    labelStyleName_ = labelStyleName;
    button_->label()->setStyleName(labelStyleName);
    button_->look()->changeBackgroundColor(backgroundColor);
    update(selected_);
}

void TabItem::update(bool selected) {
    selected_ = selected;
    button_->setColors(colorAccordingToSelection(), backgroundColor_);
    button_->look()->setColorsAccordingToStyles();
    button_->look()->recolorSymbolImage(colorAccordingToSelection());
    tabLine_->updateLook(selected);
}

void TabItem::showOnlyTheLabel() {
    button_->hideSymbol();
    button_->showLabel();
}

void TabItem::showOnlyTheSymbol() {
    button_->hideLabel();
    button_->showSymbol();
}

void TabItem::toggleBetweenAllAndLabel() {
    if (AspectRatio::landscape())
        button_->showSymbol();
    else
        button_->hideSymbol();
}

void TabItem::toggleBetweenLabelAndSymbol() {
    if (AspectRatio::landscape())
        showOnlyTheLabel();
    else
        showOnlyTheSymbol();
}

} // namespace fennick::toolkit
