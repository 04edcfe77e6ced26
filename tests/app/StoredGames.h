// What the files of a storage folder hold of the games against the computer, read as they lie on the disk.
#pragma once

#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/XMLFile.h"
#include "game/log/GameLogging.h"
#include "platform/Files.h"
#include "test-server/Database.h"

#include <QCryptographicHash>

namespace fennick::test {

struct StoredGames {
    /// In the pending offline score of the settings file.
    int booked = 0;
    /// Whether the saved game has moves and is not the one that a booking came from.
    bool continuable = false;

    /// Each game counts from its first save on: continuable or booked.
    [[nodiscard]] int games() const { return booked + (continuable ? 1 : 0); }
};

inline StoredGames storedGames(const QString& storage) {
    using foundation::SettingsKeys;
    const auto document =
        foundation::XmlDocument::parse(platform::readFile(storage + '/' + SettingsKeys::SETTINGS_FILE).value_or(""));
    const foundation::XmlDocument settings = document.value_or(foundation::XmlDocument());
    const auto value = [&](const char* key) {
        const foundation::XmlElement* element = settings.find(key);
        return element ? element->attribute("value") : QString();
    };
    StoredGames stored;
    for (const auto& keys : SettingsKeys::SCORES)
        stored.booked += value(keys.totalGames.name).toInt();

    const QByteArray saved = platform::readFile(storage + '/' + game::GameLogging::FILE_PATH).value_or("");
    const QString mark = QCryptographicHash::hash(saved, QCryptographicHash::Sha256).toHex();
    stored.continuable = saved.contains("<log ") && value(SettingsKeys::BOOKED_SAVED_GAME.name) != mark;
    return stored;
}

/// The offline games that the server has booked into its accounts.
inline int offlineGamesIn(const test_server::Database& database) {
    int games = 0;
    for (const auto& [id, account] : database.accounts)
        games += static_cast<int>(account.score(test_server::OFFLINE_APP).number("total_games"));
    return games;
}

} // namespace fennick::test
