#pragma once

// The five controls of a paged list: first, previous, current, next and last page. It shows the numbers that it was
// made with; its owner fetches the page that is asked for and makes a new one.
//
//     const auto paginator = tableFooter().add<Paginator>(paging);
//     paginator->addEventListener(PaginatorEvent::CLICK_PAGE, this, [this](const PaginatorEvent& e) { load(e.page); });
//     tableFooter().addElement(paginator->createEntryInfo());

#include "display/elements/Group.h"
#include "display/elements/Label.h"
#include "server/Paging.h"

namespace fennick::toolkit {

struct PaginatorEvent : Event {
    /// The paginator has disabled itself by then, so that one request runs per click.
    static const EventType<PaginatorEvent> CLICK_PAGE;

    std::uint32_t page = 0;
};

inline constexpr EventType<PaginatorEvent> PaginatorEvent::CLICK_PAGE{"clickPage"};

class Paginator : public display::HGroup {
public:
    /// The controls, by their index among the elements.
    enum Control { FIRST_PAGE, PREV_PAGE, CURRENT_PAGE, NEXT_PAGE, LAST_PAGE };

    /// Starts enabled.
    explicit Paginator(const server::Paging& paging);

    /// Enables the controls that lead to a page.
    void enable();
    void disable();

    /// A new label, "Showing 11 to 20 of 37 entries". Without rows it is empty and has no height.
    [[nodiscard]] std::shared_ptr<display::Label> createEntryInfo() const;

protected:
    void initialize() override;

private:
    void addArrow(display::ElementPtr symbol, std::uint32_t page);
    void addCurrentPage();
    void request(std::uint32_t page);

    server::Paging paging_;
};

} // namespace fennick::toolkit
