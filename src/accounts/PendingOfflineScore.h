#pragma once

// The games against the computer that no account has been credited with yet, because nobody was signed on or the
// upload failed. They wait in the settings, and the notes of their uploads in the UploadLedger.

#include "accounts/Score.h"
#include "accounts/UploadLedger.h"

#include <optional>
#include <utility>
#include <vector>

namespace fennick::accounts {

class UserAccount;

/// One game against the computer as the person on seat 0 has ended it.
struct FinishedGame {
    int numPlayers = 2;
    std::uint32_t points = 0;
    bool draw = false;
};

class PendingOfflineScore : public Score {
public:
    /// A game that book() has added, which an account may take over.
    struct Booking {
        /// 0 for a game that is not in the record.
        std::uint64_t number = 0;
        FinishedGame game;
        /// Whether the record with the game reached the settings file.
        bool stored = false;
    };

    /// The device's record. It is empty until it has been restored.
    static PendingOfflineScore& instance();
    static void instantiateAndRestoreFromDevice(int minPlayers, int maxPlayers);

    explicit PendingOfflineScore(int minPlayers = 2, int maxPlayers = 4);

    [[nodiscard]] bool empty() const { return totalGames() == 0; }

    /// Stores the slot of this number of players, or all slots for any other number, with the month and the streaks.
    /// Returns whether the settings file could be written.
    bool exportToSettings(int players = 0) const;
    void importFromSettings();
    void resetAndStoreToDevice();

    /// Adds the game and stores the record at once, so that a game that has ended is never only in memory.
    Booking book(const FinishedGame& game);
    /// The game booked last, once: for whoever moves it to an account.
    [[nodiscard]] std::optional<Booking> claim() { return std::exchange(unclaimed_, std::nullopt); }

    /// Stores, before the account's offline score is uploaded with this booking in it (or with the games credited to
    /// it if null), a note of the figures sent and of the games that the upload carries. An answer that never comes,
    /// say because the app was killed, leaves the note to settleUpload(). Each upload replaces the whole score on the
    /// server, so only the figures can tell whether it arrived: while a note is open, the same account may send only
    /// the same figures again, which leaves the server as either upload would. Other accounts upload games outside the
    /// open notes meanwhile, each with a note of its own. Returns whether the upload may go, which it may not either if
    /// the note cannot be stored. The record and the notes are stored together.
    [[nodiscard]] bool expectUpload(const UserAccount& account, const Booking* carried);
    /// The account's upload under way has been answered: the server holds its games, which leave the record. The games
    /// booked before and after them stay. A game booked in this run leaves exactly; other games leave by their
    /// counters, and the best game and the streaks stay as they were until no game is left.
    void uploadArrived(std::uint32_t accountId);
    /// The upload under way has ended without an answer, so that the next sign-on of its account can settle it.
    void uploadUnanswered(std::uint32_t accountId);
    /// After a sign-on: settles the note of an upload of the account's own that was not answered, as
    /// UploadLedger::findingOf() says. The games that it carried leave the record if the server holds them or if it
    /// cannot tell; they stay, to be credited again, if none has been sent or the server lacks them. An upload that
    /// still awaits its answer, or one of another account, is left as it is.
    void settleUpload(const UserAccount& account);
    /// The account has been removed on this device, and what the server held of it has gone with it. A note of its
    /// upload ends, and the games that the upload carried stay on the device, which now alone holds them.
    void forgetAccount(std::uint32_t accountId);
    /// Whether there are games that may be credited to an account: any outside the open notes, whose games may be on
    /// the server already.
    [[nodiscard]] bool awaitsCredit() const { return creditable().totalGames() != 0; }

    /// Adds the games of this record outside the open notes to the current account's offline score. Games of the
    /// running month go into the account's month as a booking would put them, those of an earlier month into the
    /// totals only.
    void creditToUserAccount();
    /// Takes the last credit back, unless the account has been signed off or changed since.
    void undoUserAccountScore();

private:
    struct Credit {
        std::uint32_t accountId;
        Score previousScore;
        /// The games credited, which its upload carries.
        Score credited;
    };

    [[nodiscard]] std::vector<int> slotsOf(int players) const;
    /// This record without the games of the open notes.
    [[nodiscard]] Score creditable() const;
    /// Takes the games that the note's upload carried out of the record.
    void letGo(const UploadLedger::Note& note);
    /// This record without a booking of this run.
    [[nodiscard]] Score without(const Booking& booking) const;
    void forgetBookings();

    int numMinPlayers_;
    int numMaxPlayers_;
    std::optional<Credit> credit_;
    /// The games booked in this run that no account has taken over yet, and the record from before the first one. The
    /// record is their sum as long as no other games have left it; then a booking's games are taken out by their
    /// counters as those of a note are.
    std::vector<Booking> booked_;
    Score beforeBooked_{OFFLINE};
    std::uint64_t numBookings_ = 0;
    std::optional<Booking> unclaimed_;
};

} // namespace fennick::accounts
