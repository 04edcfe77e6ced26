#pragma once

// The title that a level earns: its badge and perhaps its name, both in the title's colour.

#include "accounts/Level.h"
#include "display/elements/Group.h"
#include "toolkit/buttons/BitmapButton.h"

namespace fennick::screens {

class Title : public display::Group {
public:
    static constexpr std::uint32_t MAX_BADGES = 5;

    /// "Beginner", "Recruit"... "Grandmaster 7", translated.
    static QString determineExpression(std::uint32_t level);
    /// The badge's number, from 1.
    static std::uint32_t determineBadge(std::uint32_t level);

    /// The scale is one of the pictograms' scale factors; the smallest gives a badge of 32 dp.
    Title(accounts::Level level, toolkit::LabelPosition labelPosition, double scale);

    /// Null for LabelPosition::NONE.
    [[nodiscard]] display::Label* label() const { return label_.get(); }

private:
    std::shared_ptr<display::Label> label_;
};

} // namespace fennick::screens
