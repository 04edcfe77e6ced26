#pragma once

// Awards as cards in rows of three, or of six in landscape, with a caption wherever the year changes.

#include "accounts/AwardSet.h"
#include "display/elements/Group.h"

namespace fennick::screens {

/// The place, the contest, a trophy or a medal, the month, and whether the contest is over. All scales with the width.
class AwardCard final : public display::Group {
public:
    AwardCard(const accounts::Award& award, double cardWidth);

private:
    void addBackground(const accounts::Award& award, double radius);
    void addTopLine(Group& column, const accounts::Award& award, double radius) const;
    void addPicture(Group& column, const accounts::Award& award) const;
    [[nodiscard]] double pictureSize() const;
};

class AwardControl final : public display::VGroup {
public:
    static constexpr int NUM_AWARDS_PORTRAIT_MODE = 3;
    static constexpr int NUM_AWARDS_LANDSCAPE_MODE = 6;

    /// The cards are sized once, to fill this width.
    AwardControl(const std::vector<accounts::Award>& awards, double gridWidth);

private:
    std::shared_ptr<Group> addYearGroup(int year);
};

} // namespace fennick::screens
