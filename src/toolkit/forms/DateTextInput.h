#pragma once

// A date as three inputs under one label. Each part is corrected when it is left, and the date is accepted when all
// parts are filled; whether it may stay empty depends on `hintInsert`.

#include "toolkit/forms/FormField.h"

#include <QDateTime>

#include <array>

namespace fennick::toolkit {

class DateTextInput : public FormField {
public:
    enum Part { DAY, MONTH, YEAR };

    DateTextInput();

    /// The latest year is the current one.
    int minYear = 1900;

    [[nodiscard]] display::TextInput& textOf(Part part) const { return *parts_.at(part); }
    void setFocusOf(Part part) { focus(textOf(part)); }

    /// Takes a pattern such as "dd/mm/yyyy", and shows its three parts in the empty inputs.
    void setPrompt(const QString& pattern);

    /// Invalid for an empty date. Of one that is only partly filled, it tells no more than that it is not empty.
    [[nodiscard]] QDateTime value() const;
    void setValue(const QDateTime& date);
    void resetValue();
    [[nodiscard]] bool emptyDate() const { return filledParts() == 0; }

    /// Corrects the part before it validates.
    void defaultFocusOut(display::TextInput& input) override;

private:
    [[nodiscard]] int filledParts() const;
    [[nodiscard]] int numberOf(Part part) const;
    [[nodiscard]] int lengthOfMonth() const;
    void correct(Part part);
    void limitTo(Part part, int maximum);

    std::array<display::TextInput*, 3> parts_{};
};

} // namespace fennick::toolkit
