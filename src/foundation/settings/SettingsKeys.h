#pragma once

// The app's settings keys with the types their readers need, and their registration in the order of the file:
//
//     Settings::set(SettingsKeys::MUTE_SOUND, !Settings::get(SettingsKeys::MUTE_SOUND));
//     Settings::storeToDevice();

#include "foundation/settings/Settings.h"

#include <array>
#include <functional>

namespace fennick::foundation {

/// The defaults that belong to higher libraries.
struct SettingsDefaults {
    unsigned gamblingTableColor = 1;
    unsigned levelOfDifficulty = 0;
    QString frontDesign = "0";
    QString backDesign = "0";
    QString playerLooks = "spices";
    /// Registers the keys of the offline and then of the online rule options; called at their place in the order.
    std::function<void()> addRuleOptions = {};
    QString uniqueId = {};
    unsigned numUndoLastMove = 3;
};

/// The four figures of one slot of the statistics kept on the device.
struct ScoreKeys {
    SettingsKey<unsigned> totalScore;
    SettingsKey<unsigned> highScore;
    SettingsKey<unsigned> wonGames;
    SettingsKey<unsigned> totalGames;
};

struct SettingsKeys {
    static constexpr const char* SETTINGS_FILE = "settings/global_settings.xml";

    static constexpr SettingsKey<double> PLAYING_CARD_SPEED{"playingCardSpeed"};
    static constexpr SettingsKey<unsigned> GAMBLING_TABLE_COLOR{"gamblingTableColor"};
    static constexpr SettingsKey<unsigned> LEVEL_OF_DIFFICULTY{"levelOfDifficulty"};
    static constexpr SettingsKey<bool> MUTE_SOUND{"muteSound"};
    static constexpr SettingsKey<QString> FRONT_DESIGN{"frontDesign"};
    static constexpr SettingsKey<QString> BACK_DESIGN{"backDesign"};
    static constexpr SettingsKey<QString> PLAYER_LOOKS{"playerLooks"};
    /// For games of two, three and four players.
    static constexpr std::array<ScoreKeys, 3> SCORES{{
        {{"totalScore2"}, {"highScore2"}, {"wonGames2"}, {"totalGames2"}},
        {{"totalScore3"}, {"highScore3"}, {"wonGames3"}, {"totalGames3"}},
        {{"totalScore4"}, {"highScore4"}, {"wonGames4"}, {"totalGames4"}},
    }};
    static constexpr SettingsKey<QString> UTC_MONTH_AND_YEAR{"utcMonthAndYear"};
    static constexpr ScoreKeys MONTHLY_SCORE{
        {"monthlyTotalScore"}, {"monthlyHighScore"}, {"monthlyWonGames"}, {"monthlyTotalGames"}};
    static constexpr SettingsKey<unsigned> CURRENT_STREAK_OF_LUCK{"currentStreakOfLuck"};
    static constexpr SettingsKey<unsigned> LONGEST_STREAK_OF_LUCK{"longestStreakOfLuck"};
    static constexpr SettingsKey<unsigned> CURRENT_STREAK_OF_BAD_LUCK{"currentStreakOfBadLuck"};
    static constexpr SettingsKey<unsigned> LONGEST_STREAK_OF_BAD_LUCK{"longestStreakOfBadLuck"};
    /// What tells the saved game whose end has been booked, so that it is never continued, whether or not its file
    /// could be emptied.
    static constexpr SettingsKey<QString> BOOKED_SAVED_GAME{"bookedSavedGame"};
    /// The notes of uploads of scores that the server may not hold yet, of both kinds (accounts::UploadLedger).
    static constexpr SettingsKey<QString> UPLOAD_NOTES{"uploadNotes"};
    /// Where earlier versions kept the notes of uploads of offline games, and those of online games. They are read,
    /// and emptied once the notes are in UPLOAD_NOTES.
    static constexpr SettingsKey<QString> SCORE_UPLOAD{"scoreUpload"};
    static constexpr SettingsKey<QString> ONLINE_SCORE_NOTES{"onlineScoreNotes"};
    static constexpr SettingsKey<QString> GAME_SERVER_URL{"gameServerUrl"}; // read it with gameServerUrl()
    static constexpr SettingsKey<QString> UNIQUE_ID{"uniqueId"};
    static constexpr SettingsKey<QString> EMAIL{"email"};
    static constexpr SettingsKey<QString> PASSWORD = Settings::PASSWORD;
    static constexpr SettingsKey<unsigned> NUM_UNDO_LAST_MOVE{"numUndoLastMove"};

    /// Initializes the store on the app's settings file and registers every key with its default, the device's
    /// language among them. Settings::restoreFromDevice() comes next.
    static void registerAll(const SettingsDefaults& defaults = {});

    /// The stored base URL of the game server, or the configured one when that is empty. Empty means no server.
    static QString gameServerUrl();
};

} // namespace fennick::foundation
