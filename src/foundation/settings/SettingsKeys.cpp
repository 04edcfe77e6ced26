/*
 * Fills a fresh settings store with keys and their defaults, marked for storing, and leaves the
 * saved values to a later restore. Running the registration again discards what the list held. The
 * server URL is read back through a fallback, so an empty entry does not hide the configured
 * address.
 */
#include "foundation/settings/SettingsKeys.h"

#include "foundation/localization/Localization.h"
#include "platform/BuildConfiguration.h"

namespace fennick::foundation {

namespace {

// The type is deduced from the key alone, so the literal 1 given for PLAYING_CARD_SPEED becomes
// the double that the key asks for.
template <typename T>
void add(SettingsKey<T> key, const std::type_identity_t<T>& defaultValue = {}) {
    Settings::addProperty(key.name, defaultValue, true);
}

void add(const ScoreKeys& keys) {
    for (const auto key : {keys.totalScore, keys.highScore, keys.wonGames, keys.totalGames})
        add(key);
}

} // namespace

void SettingsKeys::registerAll(const SettingsDefaults& defaults) {
    Settings::initialize(SETTINGS_FILE);
    // Has to follow initialize(), which starts a new list and would drop a language set before it.
    Settings::setLanguageCode(Localization::determineDefaultLanguage());

    add(PLAYING_CARD_SPEED, 1);
    add(GAMBLING_TABLE_COLOR, defaults.gamblingTableColor);
    add(LEVEL_OF_DIFFICULTY, defaults.levelOfDifficulty);
    add(MUTE_SOUND, false);
    add(FRONT_DESIGN, defaults.frontDesign);
    add(BACK_DESIGN, defaults.backDesign);
    add(PLAYER_LOOKS, defaults.playerLooks);
    // Calling an empty std::function throws, hence the test.
    if (defaults.addRuleOptions)
        defaults.addRuleOptions();

    for (const ScoreKeys& keys : SCORES)
        add(keys);
    add(UTC_MONTH_AND_YEAR);
    add(MONTHLY_SCORE);
    add(CURRENT_STREAK_OF_LUCK);
    add(LONGEST_STREAK_OF_LUCK);
    add(CURRENT_STREAK_OF_BAD_LUCK);
    add(LONGEST_STREAK_OF_BAD_LUCK);
    add(BOOKED_SAVED_GAME);
    add(UPLOAD_NOTES);
    add(SCORE_UPLOAD);
    add(ONLINE_SCORE_NOTES);

    add(GAME_SERVER_URL, configuration::GAME_SERVER_URL);
    add(UNIQUE_ID, defaults.uniqueId);
    add(EMAIL);
    add(PASSWORD);
    add(NUM_UNDO_LAST_MOVE, defaults.numUndoLastMove);
}

QString SettingsKeys::gameServerUrl() {
    const QString stored = Settings::get(GAME_SERVER_URL);
    return stored.isEmpty() ? configuration::GAME_SERVER_URL : stored;
}

} // namespace fennick::foundation
