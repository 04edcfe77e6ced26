/*
 * Keeps a date as the texts of three inputs and computes everything else from them on demand, so
 * no separate date can get out of step. When an input is left, its number is forced into range
 * before the base class validates. The validator then only has to check that the parts are filled.
 * One table drives the widths, the lengths and the prompts of the inputs.
 */
#include "toolkit/forms/DateTextInput.h"

#include "foundation/DateTime.h"
#include "platform/core/Clock.h"
#include "toolkit/forms/FormUtils.h"

namespace fennick::toolkit {

using namespace display;
using foundation::DateTime;

namespace {

constexpr double GAP_DP = 24;
constexpr int LONGEST_MONTH = 31;

struct PartLayout {
    DateTextInput::Part part;
    double percentWidth;
    int startInPattern;
    int digits;
};

// The rows must stay in the order of Part: limitTo() uses the part as an index here, and
// defaultFocusOut() turns an input's place in the row into its part.
constexpr PartLayout PARTS[] = {
    {DateTextInput::DAY, 24, 0, 2},
    {DateTextInput::MONTH, 24, 3, 2},
    {DateTextInput::YEAR, 52, 6, 4},
};

} // namespace

DateTextInput::DateTextInput() {
    inputRow().setGap(dp(GAP_DP));
    for (const PartLayout& layout : PARTS) {
        TextInput& input = addInput(layout.percentWidth, FormUtils::DIGITS);
        input.setMaxChars(layout.digits);
        input.setSoftKeyboardType(SoftKeyboardType::NUMBER);
        parts_.at(layout.part) = &input;
    }
    // An empty date yields hintInsert, so leaving that hint blank makes the date optional. A date
    // with one or two parts yields hintInvalid.
    validator = [this] {
        if (filledParts() == std::ssize(parts_))
            return QString();
        return emptyDate() ? hintInsert : hintInvalid;
    };
}

void DateTextInput::setPrompt(const QString& pattern) {
    for (const PartLayout& layout : PARTS)
        textOf(layout.part).setPrompt(pattern.mid(layout.startInPattern, layout.digits));
}

QDateTime DateTextInput::value() const {
    // Months count from 0 in this call and from 1 in the input, so "03" is passed as 2.
    return emptyDate() ? QDateTime() : DateTime::localDate(numberOf(YEAR), numberOf(MONTH) - 1, numberOf(DAY));
}

void DateTextInput::setValue(const QDateTime& date) {
    if (!date.isValid()) {
        resetValue();
        return;
    }
    textOf(DAY).setText(QString::number(date.date().day()));
    textOf(MONTH).setText(QString::number(date.date().month()));
    textOf(YEAR).setText(QString::number(date.date().year()));
}

void DateTextInput::resetValue() {
    for (TextInput* input : parts_)
        input->setText({});
}

int DateTextInput::filledParts() const {
    return static_cast<int>(std::ranges::count_if(parts_, [](auto* input) { return !input->text().isEmpty(); }));
}

int DateTextInput::numberOf(Part part) const {
    return textOf(part).text().toInt();
}

int DateTextInput::lengthOfMonth() const {
    // An empty year reads as 0, a leap year: 29 February stands until the year says otherwise.
    return numberOf(MONTH) > 0 ? DateTime::daysPerMonth(numberOf(MONTH) - 1, numberOf(YEAR)) : LONGEST_MONTH;
}

void DateTextInput::defaultFocusOut(TextInput& input) {
    // An empty part stays empty. Without this check, leaving an empty year would fill in minYear.
    if (!input.text().isEmpty())
        correct(static_cast<Part>(inputRow().indexOf(&input)));
    FormField::defaultFocusOut(input);
}

void DateTextInput::correct(Part part) {
    if (part == YEAR) {
        const int currentYear = service<Clock>().currentDateTime().date().year();
        // The upper bound is applied last, so the current year wins even over a later minYear.
        // With the default minimum, 1850 becomes 1900.
        textOf(YEAR).setText(QString::number(std::min(std::max(numberOf(YEAR), minYear), currentYear)));
    } else {
        limitTo(part, part == MONTH ? DateTime::MONTHS_PER_YEAR : lengthOfMonth());
    }
    // A new month or year can make the day too large: after 31, entering month 4 turns the day
    // into 30.
    if (numberOf(DAY) > lengthOfMonth())
        limitTo(DAY, lengthOfMonth());
}

// Pads to the part's length, so 7 becomes "07", and a day of 45 without a month becomes "31". A 0
// empties the input, which then counts as not filled.
void DateTextInput::limitTo(Part part, int maximum) {
    const int number = std::min(numberOf(part), maximum);
    textOf(part).setText(number > 0 ? QString::number(number).rightJustified(PARTS[part].digits, u'0') : QString());
}

} // namespace fennick::toolkit
