#pragma once

// The rule options of a game, as a plain value: the running game, the settings, the saved game, an online session
// and the online presets each hold one. A new record holds the defaults.

#include <span>

namespace fennick::foundation {
struct XmlDocument;
}

namespace fennick::game {

struct GameOptions {
    static constexpr int MIN_PLAYERS = 2;
    static constexpr int MAX_PLAYERS = 4;
    static constexpr int MIN_RESERVE_CARDS = 5;
    static constexpr int MAX_RESERVE_CARDS = 30;
    /// The cards of a pack without and with its three extra jokers.
    static constexpr int MIN_CARDS_PER_HAND = 52;
    static constexpr int MAX_CARDS_PER_HAND = 55;

    /// Chooses between the "Online" and the "Offline" settings keys. It is no rule: it is not copied or compared.
    bool online = false;

    int numPlayers = 2;
    /// The cards dealt to each stock pile.
    int numReserveCards = 20;
    /// Whether the third and fourth building piles are built downward.
    bool descendingSequences = false;
    bool placingJokerOnTopOfJoker = false;
    bool kingAsJoker = true;
    /// The cards of one pack. 0, which the online presets carry, is played as 52.
    int numCardsPerHand = MIN_CARDS_PER_HAND;

    /// The options of the running game.
    static GameOptions& instance();
    [[nodiscard]] static GameOptions newInstance(bool online) { return {.online = online}; }
    /// What the player has chosen for the next game of that kind.
    [[nodiscard]] static GameOptions fromSettings(bool online);
    /// Makes a new record the running game's, and returns it to be filled.
    static GameOptions& instantiate(bool online) { return instance() = newInstance(online); }

    /// The cards of a complete building pile, which is also its highest rank.
    [[nodiscard]] int maxSequenceCards() const { return kingAsJoker ? 12 : 13; }

    /// Whether a game can be played by these options. Test every record that comes from a file or from the server.
    [[nodiscard]] bool valid() const;

    [[nodiscard]] bool equalTo(const GameOptions& other) const { return *this == other.clone(online); }
    [[nodiscard]] bool equalToDefault() const { return equalTo({}); }
    [[nodiscard]] GameOptions clone(bool forOnlinePlay) const;
    void duplicateFrom(const GameOptions& other) { *this = other.clone(online); }
    void toDefault() { duplicateFrom({}); }

    /// Registers the six offline keys and then the six online keys.
    static void addDefaultsToSettings();
    /// Settings that are not valid give the defaults.
    void determineFromSettings();
    /// Also writes the settings file.
    void exportToSettings() const;

    /// Reads the option elements of a saved game. A missing one gives 0 or false.
    void determineFromXml(const foundation::XmlDocument& document);
    /// Appends the option elements to a saved game.
    void toXml(foundation::XmlDocument& document) const;

private:
    bool operator==(const GameOptions&) const = default;
};

/// The presets from which the options of an online game are chosen.
struct GameOptionSet {
    static constexpr int MAX_ITEMS = 8;
    static constexpr int DEFAULT_SELECTED_INDEX = 2;

    /// In order of display.
    [[nodiscard]] static std::span<const GameOptions, MAX_ITEMS> presets();
    /// Null outside the list.
    [[nodiscard]] static const GameOptions* getGameOptionsAt(int index);
};

} // namespace fennick::game
