#pragma once

// How many times the player may still take back a move. The device stores one count, whoever is signed on.

#include <cstdint>

namespace fennick::accounts {

class UndoLastMoveSet {
public:
    /// The size of a full stock; 0, as it is until the application sets it, means no limit.
    static std::uint32_t maxItems();
    static void setMaxItems(std::uint32_t maxItems);
    static bool infinite() { return maxItems() == 0; }

    [[nodiscard]] std::uint32_t numItems() const { return numItems_; }
    [[nodiscard]] bool empty() const { return !infinite() && numItems_ == 0; }
    [[nodiscard]] bool fullyEquipped() const { return infinite() || numItems_ == maxItems(); }

    void refill() { numItems_ = maxItems(); }
    void removeItem();

    /// Also writes the settings file.
    void exportToSettings() const;
    void importFromSettings();

private:
    std::uint32_t numItems_ = maxItems();
};

} // namespace fennick::accounts
