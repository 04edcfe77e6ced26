#pragma once

// The players of the game just ended, one row per seat, with their points so far and their success rate. The names
// show in landscape only; the table follows a turn by itself.

#include "accounts/Score.h"
#include "toolkit/tables/Table.h"

namespace fennick::screens {

class ResultTable final : public toolkit::Table {
public:
    enum Column { COL_USER, COL_ALL_IN_ALL, COL_SUCCESS_RATE, NUM_COLS };
    static constexpr int NO_ROW = -1;

    /// The selected row is shown in its seat's colours. Until they are filled, rows show only their seat's symbol.
    void createAll(int numSeats, int selectedRow = NO_ROW);
    /// Writes the name from the seat's look, and the figures of the score's first slot.
    void updateRowAt(int seat, const accounts::Score& score);

private:
    void createHeader() override;
    void createBody() override;
    [[nodiscard]] double percentWidthOfColAt(int col) const override;
    void onResize() override { sizeColumns(); }

    void createCellsOf(int seat);
    void sizeColumns();
    [[nodiscard]] display::Label& labelAt(int row, Column col, int index) const;

    int selectedRow_ = NO_ROW;
};

} // namespace fennick::screens
