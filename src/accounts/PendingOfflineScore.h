#pragma once

// The games against the computer that no account has been credited with yet, because nobody was signed on or the
// upload failed. They wait in the settings.

#include "accounts/Score.h"

#include <optional>

namespace fennick::accounts {

class PendingOfflineScore : public Score {
public:
    /// The device's record. It is empty until it has been restored.
    static PendingOfflineScore& instance();
    static void instantiateAndRestoreFromDevice(int minPlayers, int maxPlayers);

    explicit PendingOfflineScore(int minPlayers = 2, int maxPlayers = 4);

    [[nodiscard]] bool empty() const { return totalGames() == 0; }

    /// Stores the slot of this number of players, or all slots for any other number, with the month and the streaks.
    void exportToSettings(int players = 0) const;
    void importFromSettings();
    void resetAndStoreToDevice();

    /// Adds this record to the current account's offline score.
    void creditToUserAccount();
    /// Takes the last credit back, unless the account has been signed off or changed since.
    void undoUserAccountScore();

private:
    struct Credit {
        std::uint32_t accountId;
        Score previousScore;
    };

    [[nodiscard]] std::vector<int> slotsOf(int players) const;

    int numMinPlayers_;
    int numMaxPlayers_;
    std::optional<Credit> credit_;
};

} // namespace fennick::accounts
