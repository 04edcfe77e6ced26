/*
 * Builds the bar of round buttons and turns it between row and column. initialize() gives each
 * button its click task but leaves it disabled, and the home screen calls enableButtons() once its
 * start steps are over. resize() reads the orientation anew, so it has to run on each change of
 * the screen's size.
 */
#include "home/HomeScreenBar.h"

#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "foundation/localization/Localization.h"
#include "home/StartListeners.h"
#include "screens/help/Info.h"
#include "screens/help/Manual.h"
#include "screens/settings/Admin.h"
#include "screens/settings/Languages.h"
#include "toolkit/buttons/ShadedButtonLooks.h"
#include "toolkit/layout/Arranging.h"

#include <QCoreApplication>

namespace fennick::home {

using namespace display;
using namespace toolkit;
using foundation::BaseColors;

namespace {

// In dp
constexpr double CONTENT_SIZE = 50;
constexpr double BUTTON_PADDING = 6;
constexpr double GAP = 8;
constexpr double COLUMN_PADDING_BOTTOM = 24;
constexpr double ROW_PADDING_RIGHT = 16;
constexpr double ROW_PADDING_BOTTOM = 5;

// Lays the first two letters of the language code over the middle of the symbol, so "en_GB" would
// show as "EN". The label fills the button's content group, and its centred text does the rest.
void addLanguageCodeTo(BitmapButton& button) {
    const auto code = button.contentGroup()->add<Label>(foundation::Localization::code().left(2).toUpper(), "sTextBold",
                                                        BaseColors::darkColor());
    code->setFullSize();
    code->setTextAlign(HorizontalAlign::CENTER);
    code->setVerticalAlign(VerticalAlign::MIDDLE);
}

} // namespace

HomeScreenBar::HomeScreenBar()
    : MenuBarBase({.horizontalContentHeight = dp(CONTENT_SIZE),
                   .verticalContentWidth = dp(CONTENT_SIZE),
                   .backgroundColor = BaseColors::menuBarColor()}) {}

// Row and column share one content size, so this holds in both orientations. It is static because
// the screen's layout subtracts it without asking a bar.
double HomeScreenBar::thickness() {
    return dp(CONTENT_SIZE) + edgeSize();
}

void HomeScreenBar::initialize() {
    MenuBarBase::initialize();
    setLayout(alignmentDependingOnAspectRatio(), BarFixing::RIGHT, BarFixing::TOP);
    addLanguageCodeTo(*addButton("languages", Symbols::LANGUAGE, openScreen<screens::Languages>()));
    addButton("settings", Symbols::SETTINGS, openScreen<screens::Admin>());
    addButton("manual", Symbols::QUESTION_MARK, openScreen<screens::Manual>());
    addButton("info", Symbols::INFO, openScreen<screens::Info>());
    // quit() only tells the event loop to end, so the click is still handled to its end.
    addButton("exit", Symbols::ON_OFF, {this, [] { QCoreApplication::quit(); }})
        ->setColors(BaseColors::WHITE, BaseColors::DARK_RED);
}

std::shared_ptr<BitmapButton> HomeScreenBar::addButton(const QString& id, Symbol symbol, Task<> action) {
    const double strokeWeight = HomeScreenButtonLook::strokeWeight();
    // The side is the symbol, the padding on both sides and the stroke. With a symbol of 24, a
    // padding of 6 and a stroke of 2 that is 38, and half of it as the radius, 19, makes the
    // button a circle.
    const double side = Symbols::SCALE_FACTOR_S.regularSize() + 2 * dp(BUTTON_PADDING) + strokeWeight;
    auto button = add<BitmapButton>(
        Symbols::createAndScale(symbol, Symbols::SCALE_FACTOR_S),
        ButtonOptions{.radius = side / 2, .strokeWeight = strokeWeight, .look = lookClass<HomeScreenButtonLook>()});
    button->setId(id);
    button->setSize(side, side);
    button->setFilters({HomeScreenButtonLook::outerDropShadowFilter()});
    button->setEnabled(false);
    button->onClick(std::move(action));
    return button;
}

void HomeScreenBar::enableButtons() {
    // This reaches every element of the bar, so anything else added to it would be enabled too.
    for (const auto& button : elements())
        button->setEnabled(true);
}

void HomeScreenBar::resize() {
    setAlignment(alignmentDependingOnAspectRatio());
    // Every alignment but the vertical one counts as a row.
    const bool row = alignment() != BarAlignment::VERTICAL;
    const Padding rowPadding{.right = dp(ROW_PADDING_RIGHT), .bottom = dp(ROW_PADDING_BOTTOM)};
    // A row gathers its buttons at the right and keeps a distance from that edge. A column centres
    // them across its width and needs room only below, since it starts from the foot.
    const ListLayout layout{.gap = dp(GAP),
                            .padding = row ? rowPadding : Padding{.bottom = dp(COLUMN_PADDING_BOTTOM)},
                            .horizontalAlign = row ? HorizontalAlign::RIGHT : HorizontalAlign::CENTER,
                            .verticalAlign = VerticalAlign::BOTTOM};
    setRowOrColumnLayout(*this, row, layout);
}

} // namespace fennick::home
