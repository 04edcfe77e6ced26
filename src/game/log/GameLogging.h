#pragma once

// The log of a game against the computer, and the saved game that is made of it: the options, then every activity
// since the deal. Continuing replays the log onto a fresh table; undoing walks it backward.

#include "accounts/PendingOfflineScore.h"
#include "game/Activity.h"
#include "game/GameOptions.h"
#include "platform/core/Clock.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace fennick::game {

using ActivityLog = std::vector<Activity>;

class GameLogging {
public:
    /// Within the private storage.
    static constexpr auto FILE_PATH = "logging/game_logging.xml";
    static constexpr Milliseconds STORE_AGAIN_INTERVAL = 5s;

    static GameLogging& instance();

    [[nodiscard]] const ActivityLog& log() const { return log_; }
    void add(const Activity& activity) { log_.push_back(activity); }
    /// Empties the log. The file stays as it is.
    void reset() { log_.clear(); }

    /// Whether there is a saved game. A malformed file, or one with options that are not valid, is none.
    [[nodiscard]] static bool hasLogEntries();
    [[nodiscard]] static QDateTime modificationDate();
    /// Reads gameOptions from the file. Without a usable file they have no players.
    void determineGameOptions();

    /// The saved game: gameOptions and the log.
    [[nodiscard]] foundation::XmlDocument toXml() const;
    /// Replaces the file with the saved game. If that fails, the earlier file is kept; so it is while the settings
    /// file lacks the booking of the game that the earlier file holds, and the settings cannot be stored now either.
    bool exportGameOptionsAndActivities();
    /// Empties the log, and the file with it; a file that cannot be emptied is removed.
    void emptySavedGame();
    /// Ends the saved game for good. The result is booked on the device first, and the saved game emptied only once
    /// the booking is stored. Until then the file keeps it, also through the saves of the next game, which first store
    /// the settings again. The saved game that the booking came from is no saved game any more, even where it is
    /// kept. So the game is always either to be continued or booked, and never booked twice.
    accounts::PendingOfflineScore::Booking bookAndEmpty(const accounts::FinishedGame& result);
    /// Stores the settings again while they lack the last booking, as every later chance to do so should: when the
    /// result screen is left, when the app leaves the foreground or quits, before the next save, and every
    /// STORE_AGAIN_INTERVAL meanwhile, since a killed app has no last chance. Returns whether they hold it now.
    bool storeUnstoredBooking();
    /// Whether the last booking is held only in memory so far.
    [[nodiscard]] bool bookingUnstored() const { return bookingUnstored_; }
    /// Replays the file onto a fresh table, up to the human's last turn. Before it returns, it dispatches
    /// GAME_IS_READY or RESTORING_THE_GAME_ABORT on the player set.
    void restoreGame();

    [[nodiscard]] bool undoingIsPossible() const;
    /// Takes back the active player's last move and all that followed it. If that fails, nothing has changed.
    bool undoLastActivity();
    /// The move that the last undo took back; none if it failed.
    [[nodiscard]] const std::optional<Activity>& undoneActivity() const { return undoneActivity_; }

    /// Whether activities are logged.
    bool enabled = false;
    /// The options of the saved game.
    GameOptions gameOptions;

private:
    /// Runs the retry while the booking is unstored, and no timer once it is stored.
    void storeAgainWhileUnstored();

    ActivityLog log_;
    bool bookingUnstored_ = false;
    std::optional<Activity> undoneActivity_;
};

} // namespace fennick::game
