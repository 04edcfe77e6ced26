#include "toolkit/buttons/ButtonGroup.h"

#include "foundation/DateTime.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "platform/core/Clock.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double ITEM_STROKE_WEIGHT = 1;
constexpr double ITEM_PADDING = 8;
constexpr double SWITCH_RADIUS = 4;
constexpr double SWITCH_GAP = 8;

constexpr double SWITCH_STROKE_DARKENING = -32;

} // namespace

ButtonGroupItem::ButtonGroupItem(const SegmentColors& colors, QString text, Symbol symbol, double scale,
                                 LabelPosition position)
    : BitmapButton(Symbols::createAndScale(symbol, scale, colors.color),
                   {.labelPosition = position,
                    .strokeWeight = dp(ITEM_STROKE_WEIGHT),
                    .horizontalPadding = dp(ITEM_PADDING),
                    .verticalPadding = dp(ITEM_PADDING),
                    .look = lookClass<SimpleDarkenedButtonLook>()}),
      colors_(colors), text_(std::move(text)) {}

void ButtonGroupItem::initialize() {
    BitmapButton::initialize();
    if (label())
        label()->setText(text_);
}

void ButtonGroupItem::update(bool selected) {
    selected_ = selected;
    setColors(colors_.colorAccordingToSelection(selected), colors_.backgroundColorAccordingToSelection(selected));
    look()->setColorsAccordingToStyles();
    look()->recolorBackground(look()->backgroundColor, look()->alphaBackground);
    look()->recolorSymbolImage(look()->color);
}

ButtonGroup::ButtonGroup(const SegmentColors& colors, double radius)
    : HGroup({.gap = 0, .verticalAlign = VerticalAlign::MIDDLE}), colors_(colors), radius_(radius) {}

void ButtonGroup::addItem(const std::shared_ptr<ButtonGroupItem>& item) {
    addElement(item);
    for (int index = 0; index < numElements(); ++index) {
        const double left = index == 0 ? radius_ : 0;
        const double right = index == numElements() - 1 ? radius_ : 0;
        getItemAt(index)->background()->setRadii({left, right, right, left});
    }
}

ButtonGroupItem* ButtonGroup::getItemAt(int index) const {
    return elementAt<ButtonGroupItem>(index).get();
}

void ButtonGroup::addEventListeners() {
    for (int index = 0; index < numElements(); ++index) {
        if (getItemAt(index)->enabled())
            getItemAt(index)->onClick(this, [this, index] { onItemClick(index); });
    }
}

void ButtonGroup::onItemClick(int index) {
    if (index == selectedIndex_)
        return;
    setSelectedIndex(index);
    updateItems();
    dispatchEvent(ITEM_CLICK);
}

void ButtonGroup::updateItems() {
    for (int index = 0; index < numElements(); ++index)
        getItemAt(index)->update(index == selectedIndex_);
}

void ButtonGroup::setEnablingOfItems(bool enabled) {
    for (const auto& item : elements())
        item->setEnabled(enabled);
}

OverallAndMonthlyButtonGroup::OverallAndMonthlyButtonGroup()
    : ButtonGroup({.backgroundColor = BaseColors::PALE_GREY,
                   .backgroundColorSelected = BaseColors::lightColor(),
                   .color = BaseColors::lightColor(),
                   .colorSelected = BaseColors::WHITE},
                  dp(SWITCH_RADIUS)) {
    setSelectedIndex(UNSELECTED_INDEX);
}

void OverallAndMonthlyButtonGroup::create() {
    setSelectedIndex(OVERALL_INDEX);
    addSegment(translate("Overall"), Symbols::OVERALL);
    addSegment(foundation::DateTime::formattedMonthAndYear(service<Clock>().currentDateTime()), Symbols::CALENDAR);
    addEventListeners();
    updateItems();
}

void OverallAndMonthlyButtonGroup::addSegment(const QString& text, Symbol symbol) {
    const auto item = make<ButtonGroupItem>(colors(), text, symbol, Symbols::SCALE_FACTOR_XXS, LabelPosition::RIGHT);
    item->label()->setStyleName("mTextButton");
    item->label()->setMaxDisplayedLines(1);
    item->contentGroup()->setGap(dp(SWITCH_GAP));
    item->look()->setStrokeColor(
        foundation::RGBColor::changeColorByOffsetOf(BaseColors::paleColor(), SWITCH_STROKE_DARKENING));
    addItem(item);
}

} // namespace fennick::toolkit
