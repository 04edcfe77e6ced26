/*
 * Turns a score into rows of label and value through one helper, addRows(), which the details and
 * the streaks feed with lists of rows. The values arrive as finished text from the score's format
 * methods. The streak boxes differ in which rows they choose and in what order, and the order
 * matters because the first row of a list is set in larger type.
 */
#include "screens/stats/StatsRows.h"

#include "foundation/localization/Localization.h"
#include "toolkit/tables/ValueRows.h"

namespace fennick::screens {

using namespace display;
using accounts::Score;
using foundation::BaseColors;

namespace {

// In dp
constexpr double ROW_GAP = 3;
constexpr double SIDE_PADDING = 12;

struct Row {
    const char* id;
    QString value;
    Rgb color = BaseColors::BLACK;
};

/// The first row is the headline figure, and the others qualify it in smaller type.
void addRows(Group& group, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        // The elements of an initializer_list lie in one array, so comparing addresses finds the
        // first row without a counter.
        const bool headline = &row == rows.begin();
        const auto line = group.add<toolkit::IdentifierAndValue>();
        line->setIdentifier(row.id, BaseColors::BLACK, headline ? "mTextNormal" : "sTextNormal");
        line->setValue(row.value, row.color, headline ? "mTextMedium" : "sTextMedium");
    }
}

ListLayout rowsLayout() {
    return {.gap = dp(ROW_GAP),
            .padding = Padding::symmetric(dp(SIDE_PADDING), toolkit::Box::spacing()),
            .verticalAlign = VerticalAlign::MIDDLE};
}

Row currentLuck(const Score& score) {
    return {textId("Current streak of luck"), score.formatCurrentStreakOfLuck(), BaseColors::GREEN};
}

Row longestLuck(const Score& score) {
    return {textId("Longest streak of luck"), score.formatLongestStreakOfLuck(), BaseColors::GREEN};
}

Row currentBadLuck(const Score& score) {
    return {textId("Current streak of bad luck"), score.formatCurrentStreakOfBadLuck(), BaseColors::RED};
}

Row longestBadLuck(const Score& score) {
    return {textId("Longest streak of bad luck"), score.formatLongestStreakOfBadLuck(), BaseColors::RED};
}

} // namespace

StatsDetails::StatsDetails(const Score& score, int slot) : VGroup(rowsLayout()) {
    setFullSize();
    addRows(*this, {{textId("Total score"), score.formatTotalPointsAt(slot, true)},
                    {textId("Average score"), score.formatAveragePointsAt(slot, true)},
                    {textId("Top score"), score.formatHighestPointsAt(slot, true)}});
    // An empty spacer. With the layout's gap on either side of it, the two blocks stand 3 + 3 + 3
    // = 9 dp apart.
    add<Group>()->setHeight(dp(ROW_GAP));
    // A second call rather than a longer list, so that the success rate becomes a headline too.
    addRows(*this, {{textId("Success rate"), score.formatWinPercentageAt(slot, true)},
                    {textId("Games won"), score.formatWonGamesOutOfTotalGamesAt(slot)}});
}

StatsGroup::StatsGroup(const Score& score, int slot) {
    add<StatsDetails>(score, slot);
}

Streaks::Streaks(const Score& score) {
    setColumnLayout(rowsLayout());
    // A streak of luck of 0 takes the other branch, so the headline is then the current streak of
    // bad luck, whatever its value.
    if (score.currentStreakOfLuck > 0)
        addRows(*this, {currentLuck(score), longestLuck(score), longestBadLuck(score)});
    else
        addRows(*this, {currentBadLuck(score), longestBadLuck(score), longestLuck(score)});
}

Streaks::Streaks(const Score& score, Outcome outcome) {
    setColumnLayout(rowsLayout());
    setBorderColor(colorOf(outcome));
    // A draw shows no running streak; its headline is the longest streak of luck.
    switch (outcome) {
    case Outcome::DRAW:
        addRows(*this, {longestLuck(score), longestBadLuck(score)});
        break;
    case Outcome::LOST:
        addRows(*this, {currentBadLuck(score), longestBadLuck(score)});
        break;
    case Outcome::WON:
        addRows(*this, {currentLuck(score), longestLuck(score)});
        break;
    }
}

} // namespace fennick::screens
