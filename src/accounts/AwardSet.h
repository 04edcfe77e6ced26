#pragma once

// The user's results in the monthly contests, of which there is one for offline and one for online games.

#include "accounts/Score.h"
#include "foundation/appearance/RGBColor.h"

#include <memory>

namespace fennick::accounts {

/// The pictograms of an award, named as in the toolkit's catalogue.
enum class AwardSymbol { TROPHY_OFFLINE, RANK_OFFLINE, TROPHY_ONLINE, RANK_ONLINE, ROBOT, ONLINE };

inline constexpr std::uint32_t LAST_HIGHLIGHTED_PLACE = 10;

/// Gold, silver and bronze; dark red for the other highlighted places; else black.
[[nodiscard]] Rgb colorOfPlace(std::uint32_t place);

struct Award {
    /// The contest: the product's online or offline id.
    std::uint32_t id = 0;
    QDateTime utcMonthAndYear;
    /// The user's place, counted from 1.
    std::uint32_t pos = 0;
    Points points;
    Games games;

    [[nodiscard]] Rgb colorOfPosition() const { return colorOfPlace(pos); }
    [[nodiscard]] bool placeOnThePodium() const;
    [[nodiscard]] bool offlineGames() const;
    /// "Gold", "Silver", "Bronze", "4. place"...
    [[nodiscard]] QString positioning() const;
    /// Whether the contest is still running.
    [[nodiscard]] bool fromActualMonthAndYear() const;
    /// The days left of the running UTC month, or "Completed".
    [[nodiscard]] QString stateOfCompletion() const;
    [[nodiscard]] AwardSymbol symbolTrophy() const;
    [[nodiscard]] AwardSymbol symbolContestType() const;

    void reset() { *this = {}; }
};

class AwardSet {
public:
    /// The awards last received; null before any reply.
    static std::shared_ptr<AwardSet> instance();
    static void setInstance(std::shared_ptr<AwardSet> awardSet);

    /// In the order received.
    [[nodiscard]] const std::vector<Award>& source() const { return awards_; }
    [[nodiscard]] const Award& getAwardAt(std::size_t index) const { return awards_.at(index); }

    /// Returns the new number of awards.
    std::size_t addAward(Award award);
    void reset() { awards_.clear(); }

private:
    std::vector<Award> awards_;
};

} // namespace fennick::accounts
