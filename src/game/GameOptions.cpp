/*
 * Moves the rule options between the plain record, the settings and the saved game by means of a
 * table. Each Field ties a name to a member of GameOptions, and the loops over the two field lists
 * do the reading and writing, so an option has to stand in both lists to be kept in both places.
 * Values pass through SettingsValue, which lets numbers and truth values share one path. The
 * online presets are a constant table beside it.
 */
#include "game/GameOptions.h"

#include "foundation/settings/Settings.h"
#include "platform/core/ProcessWide.h"

#include <array>
#include <variant>

namespace fennick::game {

namespace {

using foundation::Settings;
using foundation::SettingsValue;

/// One option, with the name that it has in the saved game and, before a suffix, in the settings.
struct Field {
    const char* stem;
    std::variant<int GameOptions::*, bool GameOptions::*> member;

    // The stem "numberOfPlayers" gives "numberOfPlayersOffline" or "numberOfPlayersOnline", so
    // both kinds of game keep their own choice.
    [[nodiscard]] QString key(bool online) const { return QString(stem) + (online ? "Online" : "Offline"); }

    [[nodiscard]] SettingsValue valueIn(const GameOptions& options) const {
        return std::visit([&](auto field) { return SettingsValue(options.*field); }, member);
    }

    // The member's own type picks the conversion: the text "3" becomes 3 for an int, and "true"
    // becomes true for a bool.
    void setIn(GameOptions& options, const SettingsValue& value) const {
        std::visit([&]<class T>(T GameOptions::*field) { options.*field = value.to<T>(); }, member);
    }
};

constexpr Field PLAYERS{"numberOfPlayers", &GameOptions::numPlayers};
constexpr Field RESERVE{"numberOfReserveCards", &GameOptions::numReserveCards};
constexpr Field DESCENDING{"descendingSequences", &GameOptions::descendingSequences};
constexpr Field JOKER_ON_JOKER{"placingJokerOnTopOfJoker", &GameOptions::placingJokerOnTopOfJoker};
constexpr Field KING_AS_JOKER{"kingAsJoker", &GameOptions::kingAsJoker};
constexpr Field PACK{"numberOfCards", &GameOptions::numCardsPerHand};

// The two files list the options in different orders.
constexpr std::array SETTINGS_FIELDS{PLAYERS, RESERVE, DESCENDING, JOKER_ON_JOKER, KING_AS_JOKER, PACK};
// Reading looks the elements up by name, so this order matters only for what toXml() writes.
constexpr std::array SAVED_GAME_FIELDS{PLAYERS, DESCENDING, RESERVE, JOKER_ON_JOKER, KING_AS_JOKER, PACK};

constexpr auto VALUE_ATTRIBUTE = "value";

/// The pack size is 0 and not 52: stored settings and the server's sessions carry it so.
constexpr GameOptions preset(int numPlayers, int numReserveCards, bool descending) {
    return {.online = true,
            .numPlayers = numPlayers,
            .numReserveCards = numReserveCards,
            .descendingSequences = descending,
            .numCardsPerHand = 0};
}

// Each pair differs only in direction. Index 2, the default selection, is two players with 20
// reserve cards built upward, and index 3 is the same with descending piles.
constexpr std::array PRESETS{preset(2, 30, false), preset(2, 30, true), preset(2, 20, false), preset(2, 20, true),
                             preset(3, 15, false), preset(3, 15, true), preset(4, 15, false), preset(4, 15, true)};

} // namespace

GameOptions& GameOptions::instance() {
    return processWide<GameOptions>();
}

// The limits themselves are allowed. A pack must be 0, 52 or 55, so 53 is refused; the truth
// values have no invalid state.
bool GameOptions::valid() const {
    return numPlayers >= MIN_PLAYERS && numPlayers <= MAX_PLAYERS && numReserveCards >= MIN_RESERVE_CARDS &&
           numReserveCards <= MAX_RESERVE_CARDS &&
           (numCardsPerHand == 0 || numCardsPerHand == MIN_CARDS_PER_HAND || numCardsPerHand == MAX_CARDS_PER_HAND);
}

GameOptions GameOptions::clone(bool forOnlinePlay) const {
    auto copy = *this;
    copy.online = forOnlinePlay;
    return copy;
}

void GameOptions::addDefaultsToSettings() {
    for (const bool forOnlinePlay : {false, true}) {
        for (const auto& field : SETTINGS_FIELDS)
            Settings::addProperty(field.key(forOnlinePlay), field.valueIn({}), true);
    }
}

// The flag must be set before the settings are read, since the keys are formed from it.
GameOptions GameOptions::fromSettings(bool online) {
    auto options = newInstance(online);
    options.determineFromSettings();
    return options;
}

void GameOptions::determineFromSettings() {
    for (const auto& field : SETTINGS_FIELDS) {
        // A key that is not registered gives the default instead of 0, which would make the number
        // of players invalid.
        const auto* property = Settings::getProperty(field.key(online));
        field.setIn(*this, property ? property->value : field.valueIn({}));
    }
    // One bad value resets all six options: with 5 players stored, the record returns to 2 players
    // and 20 reserve cards even if the rest was fine. The online flag survives.
    if (!valid())
        toDefault();
}

// The file is written once, after the six values are set under the keys of this record's kind.
void GameOptions::exportToSettings() const {
    for (const auto& field : SETTINGS_FIELDS)
        Settings::setValue(field.key(online), field.valueIn(*this));
    Settings::storeToDevice();
}

// Checks nothing, so the caller must test valid() afterwards. Without its elements a saved game
// gives 0 players, which is refused, but a missing pack size alone gives 0, which is accepted and
// played as 52. The online flag is left as it was.
void GameOptions::determineFromXml(const foundation::XmlDocument& document) {
    for (const auto& field : SAVED_GAME_FIELDS) {
        const auto* element = document.find(field.stem);
        field.setIn(*this, element ? element->attribute(VALUE_ATTRIBUTE) : QString());
    }
}

void GameOptions::toXml(foundation::XmlDocument& document) const {
    for (const auto& field : SAVED_GAME_FIELDS)
        document.elements.push_back({field.stem, {{VALUE_ATTRIBUTE, field.valueIn(*this).toText()}}});
}

// The span's fixed extent makes the compiler refuse a table whose length is not MAX_ITEMS, the
// limit that getGameOptionsAt() also relies on.
std::span<const GameOptions, GameOptionSet::MAX_ITEMS> GameOptionSet::presets() {
    return PRESETS;
}

// The pointer leads into the constant table and stays valid.
const GameOptions* GameOptionSet::getGameOptionsAt(int index) {
    return index >= 0 && index < MAX_ITEMS ? &PRESETS[index] : nullptr;
}

} // namespace fennick::game
