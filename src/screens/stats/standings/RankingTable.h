#pragma once

// One page of a ranking: a row per player, with the player's own row marked, and the paginator in the footer. It keeps
// its own copy of the page, from which it builds itself again after a turn: landscape adds the title badges and the
// success rate.

#include "accounts/RankSet.h"
#include "toolkit/tables/Table.h"

namespace fennick::toolkit {
class Paginator;
}

namespace fennick::screens {

class RankingTable final : public toolkit::Table {
public:
    enum Column { COL_POS, COL_USER, COL_ALL_IN_ALL, COL_SUCCESS_RATE };

    /// The ranking's type decides whether the overall or the monthly figures are shown.
    RankingTable(accounts::RankSet page, accounts::RankingType rankingType)
        : page_(std::move(page)), rankingType_(rankingType) {}

    /// Takes the number of the page that the player asks for. This table's paginator stays disabled from then on.
    Task<std::uint32_t> taskClickPage;

    /// Does nothing unless the orientation has changed.
    void followOrientation();
    /// The row to keep in view: the player's own, else the first. Null without rows.
    [[nodiscard]] const Element* visibleRow() const;

private:
    void initialize() override;
    void createAll();
    void createHeader() override;
    display::ElementPtr createHeaderColAt(int col) override;
    void createBody() override;
    display::ElementPtr createBodySeparator() override;
    void createFooter();

    void paintRow(int row);
    void fillRow(int row);
    [[nodiscard]] display::ElementPtr createPositionCell(int row) const;
    [[nodiscard]] display::ElementPtr createUserCell(int row) const;
    [[nodiscard]] display::ElementPtr createValueCell(Column col, const QString& first, const QString& second) const;

    [[nodiscard]] std::uint32_t positionOf(int row) const { return page_.paginator.firstResult + row; }
    [[nodiscard]] bool isOwnRow(int row) const;

    [[nodiscard]] double percentWidthOfColAt(int col) const override;
    [[nodiscard]] double horizontalBodyPadding() const override;
    [[nodiscard]] double verticalBodyPadding() const override;
    [[nodiscard]] double horizontalContentPadding() const override { return 0; }
    [[nodiscard]] double verticalContentPadding() const override { return 0; }

    accounts::RankSet page_;
    accounts::RankingType rankingType_;
    bool expandedView_ = false;
    /// Outlives a rebuilding, and so keeps its state.
    std::shared_ptr<toolkit::Paginator> paginator_;
};

/// The shadow of the table and of the switch above it.
display::DropShadow rankingShadow();

} // namespace fennick::screens
