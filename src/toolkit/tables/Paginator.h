#pragma once

// The five controls of a paged list: first, previous, current, next and last page. It shows the numbers that it was
// made with; its owner fetches the page that is asked for and makes a new one.
//
//     const auto paginator = tableFooter().add<Paginator>(paging);
//     paginator->addPageListener({this, &Screen::requestPage});
//     tableFooter().addElement(paginator->createEntryInfo());

#include "display/elements/Group.h"
#include "display/elements/Label.h"
#include "server/Paging.h"

namespace fennick::toolkit {

/// A click on one of the controls. The paginator has disabled itself by then, so that one request runs per click.
struct PaginatorEvent : Event {
    using Type = EventType<PaginatorEvent>;
    static const Type CLICK_FIRST_PAGE, CLICK_PREV_PAGE, CLICK_CURRENT_PAGE, CLICK_NEXT_PAGE, CLICK_LAST_PAGE;

    /// The page that the control leads to.
    std::uint32_t page = 0;
};

inline constexpr PaginatorEvent::Type PaginatorEvent::CLICK_FIRST_PAGE{"clickFirstPage"};
inline constexpr PaginatorEvent::Type PaginatorEvent::CLICK_PREV_PAGE{"clickPrevPage"};
inline constexpr PaginatorEvent::Type PaginatorEvent::CLICK_CURRENT_PAGE{"clickCurrentPage"};
inline constexpr PaginatorEvent::Type PaginatorEvent::CLICK_NEXT_PAGE{"clickNextPage"};
inline constexpr PaginatorEvent::Type PaginatorEvent::CLICK_LAST_PAGE{"clickLastPage"};

class Paginator : public display::HGroup {
public:
    /// The controls, by their index among the elements.
    enum Control { FIRST_PAGE, PREV_PAGE, CURRENT_PAGE, NEXT_PAGE, LAST_PAGE };

    /// Starts enabled.
    explicit Paginator(const server::Paging& paging);

    /// Listens to the events of all five controls, for an owner that only needs the page.
    void addPageListener(const Task<std::uint32_t>& listener);

    /// Enables the controls that lead to a page.
    void enable();
    void disable();

    /// A new label, "Showing 11 to 20 of 37 entries". Without rows it is empty and has no height.
    [[nodiscard]] std::shared_ptr<display::Label> createEntryInfo() const;

protected:
    void initialize() override;

private:
    void addArrow(display::ElementPtr symbol, Control control, std::uint32_t page);
    void addCurrentPage();
    void request(Control control, std::uint32_t page);

    server::Paging paging_;
};

} // namespace fennick::toolkit
