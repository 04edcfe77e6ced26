/*
 * Builds the row of page controls and turns clicks into page requests. initialize() adds the
 * children in the order of the Control enumerators, because enable() finds them by that index and
 * EVENTS is read with it too. A click on any control ends in request(), which disables the whole
 * row and then dispatches the matching event. After that the row stays disabled until enable() is
 * called.
 */
#include "toolkit/tables/Paginator.h"

#include "display/controls/Button.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"
#include "toolkit/buttons/BitmapButton.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double GAP = 4;
constexpr double ARROW_RADIUS = 4;
constexpr double ARROW_PADDING = 4;
constexpr double NUMBER_SIZE = 32;

constexpr std::uint32_t FIRST_WIDE_NUMBER = 100;

/// By control.
constexpr std::array EVENTS{&PaginatorEvent::CLICK_FIRST_PAGE, &PaginatorEvent::CLICK_PREV_PAGE,
                            &PaginatorEvent::CLICK_CURRENT_PAGE, &PaginatorEvent::CLICK_NEXT_PAGE,
                            &PaginatorEvent::CLICK_LAST_PAGE};

} // namespace

Paginator::Paginator(const server::Paging& paging)
    : HGroup({.gap = dp(GAP), .horizontalAlign = HorizontalAlign::RIGHT, .verticalAlign = VerticalAlign::MIDDLE}),
      paging_(paging) {
    setFullWidth();
}

void Paginator::initialize() {
    addArrow(Symbols::leftQuotationMark(), FIRST_PAGE, server::Paging::firstPage());
    // On the first page this number leads nowhere, but enable() keeps the control disabled there.
    // The same holds for the next page on the last one.
    addArrow(Symbols::smallerThan(), PREV_PAGE, paging_.currentPage() - 1);
    addCurrentPage();
    addArrow(Symbols::greaterThan(), NEXT_PAGE, paging_.currentPage() + 1);
    addArrow(Symbols::rightQuotationMark(), LAST_PAGE, paging_.lastPage());
    // Has to come last, as it looks up all five children by index.
    enable();
}

void Paginator::addArrow(ElementPtr symbol, Control control, std::uint32_t page) {
    const auto button = add<BitmapButton>(std::move(symbol), ButtonOptions{.radius = dp(ARROW_RADIUS),
                                                                           .horizontalPadding = dp(ARROW_PADDING),
                                                                           .verticalPadding = dp(ARROW_PADDING)});
    button->setColors(BaseColors::GREY, BaseColors::PALE_GREY);
    // The page is captured by value, so the button keeps leading to the page worked out when it
    // was made.
    button->onClick(this, [this, control, page] { request(control, page); });
}

void Paginator::addCurrentPage() {
    const auto button = add<Button>(QString::number(paging_.currentPage()), "plainLight");
    button->setStyle(Style::COLOR, BaseColors::GREY);
    button->setHeight(dp(NUMBER_SIZE));
    button->setMinWidth(dp(NUMBER_SIZE));
    // Numbers up to 99 sit in a fixed square, so the arrows do not shift between 9 and 10. From
    // 100 on, the width is left to the text, with the square's side as the minimum.
    if (paging_.currentPage() < FIRST_WIDE_NUMBER)
        button->setWidth(dp(NUMBER_SIZE));
    button->addEventListener(PointerEvent::CLICK, this, [this] { request(CURRENT_PAGE, paging_.currentPage()); });
}

void Paginator::addPageListener(const Task<std::uint32_t>& listener) {
    // Each of the five listeners holds its own copy of the task, so the caller's object need not
    // outlive this call.
    for (const auto* type : EVENTS)
        addEventListener(*type, this, [listener](const PaginatorEvent& click) { listener(click.page); });
}

void Paginator::enable() {
    // On the first of several pages the two controls on the left are off and the two on the right
    // are on. With a single page only the current one stays enabled.
    for (const Control control : {FIRST_PAGE, PREV_PAGE})
        elementAt(control)->setEnabled(paging_.currentPage() > server::Paging::firstPage());
    // The current page can always be asked for again, which lets the user reload it.
    elementAt(CURRENT_PAGE)->setEnabled(true);
    for (const Control control : {NEXT_PAGE, LAST_PAGE})
        elementAt(control)->setEnabled(paging_.currentPage() < paging_.lastPage());
}

void Paginator::disable() {
    for (const auto& control : elements())
        control->setEnabled(false);
}

void Paginator::request(Control control, std::uint32_t page) {
    // Disabling comes before the event, so a listener that calls enable() at once is not overruled
    // afterwards.
    disable();
    // The enumerator serves as the index: NEXT_PAGE is 3 and picks CLICK_NEXT_PAGE. A change to
    // the order of one must be made in the other.
    dispatchEvent(*EVENTS[control], {.page = page});
}

std::shared_ptr<Label> Paginator::createEntryInfo() const {
    auto label = make<Label>(QString(), "mTextNormal", BaseColors::GREY);
    label->setFullWidth();
    // Covers both a list with no results at all and a page without rows in a list that has some.
    if (paging_.totalResults == 0 || paging_.visibleResults == 0) {
        label->setHeight(0);
        return label;
    }
    // The numbered placeholders let a translation put the three numbers in another order.
    label->setText(translate("Showing {0} to {1} of {2} entries",
                             {QString::number(paging_.firstResult), QString::number(paging_.lastResult()),
                              QString::number(paging_.totalResults)}));
    return label;
}

} // namespace fennick::toolkit
