#pragma once

// The sets of four seat looks that a player can choose from, and the looks that are in force.

#include "table/looks/PlayerLook.h"

#include <array>

namespace fennick::table {

/// In seat order.
using PlayerLooks = std::array<PlayerLook, 4>;

struct PlayerLookSet {
    static constexpr const char* SPICES = "spices";
    static constexpr const char* JEWELS1 = "jewels1";
    static constexpr const char* JEWELS2 = "jewels2";
    static constexpr const char* FRUITS1 = "fruits1";
    static constexpr const char* FRUITS2 = "fruits2";

    /// Fresh looks, without player names and symbols. An unknown name gives the spices.
    [[nodiscard]] static PlayerLooks getByInternalName(const QString& internalName);
    /// The spices, until others are assigned to it.
    static PlayerLooks& activePlayerLooks();

    /// The translated name, with the affix.
    [[nodiscard]] QString externalName() const;
    [[nodiscard]] PlayerLooks getSource() const { return getByInternalName(internalName); }

    QString internalName;
    /// The text id of the name.
    QString langExpression;
    QString affix = {};
};

/// Among the active looks.
[[nodiscard]] inline const PlayerLook& lookOfSeat(int seat) {
    return PlayerLookSet::activePlayerLooks().at(seat);
}

} // namespace fennick::table
