#pragma once

// Where one page stands in a list that the server hands out page by page. Positions and pages count from 1.

#include <cstdint>

namespace fennick::server {

struct Paging {
    static constexpr std::uint32_t DEFAULT_RESULTS_PER_PAGE = 10;

    /// The page to ask for next; 0 asks for the page that holds the user's own row.
    std::uint32_t requestedPage = 0;
    std::uint32_t resultsPerPage = DEFAULT_RESULTS_PER_PAGE;
    /// The position of the page's first row.
    std::uint32_t firstResult = 0;
    /// The position of the user's own row; 0 without one.
    std::uint32_t currentResult = 0;
    std::uint32_t totalResults = 0;
    /// The rows on the page.
    std::uint32_t visibleResults = 0;

    [[nodiscard]] static constexpr std::uint32_t firstPage() { return 1; }
    [[nodiscard]] constexpr std::uint32_t currentPage() const { return pageOf(firstResult); }
    [[nodiscard]] constexpr std::uint32_t lastPage() const { return pageOf(totalResults); }
    /// The position of the page's last row. It has a meaning only while there are rows.
    [[nodiscard]] constexpr std::uint32_t lastResult() const { return firstResult + visibleResults - 1; }

    [[nodiscard]] constexpr std::uint32_t pageOf(std::uint32_t position) const {
        return position == 0 || resultsPerPage == 0 ? 0 : (position - 1) / resultsPerPage + 1;
    }

    bool operator==(const Paging&) const = default;
};

} // namespace fennick::server
