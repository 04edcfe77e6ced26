/*
 * Checks how the game options pass through the settings: which keys and defaults they register,
 * what is read back after a write, and what invalid values lead to. Each test starts with freshly
 * loaded settings, and stored reads either the online or the offline record from them. The last
 * test writes each preset and reads it back as an online record.
 */
#include "game/GameFixture.h"
#include "support/GameSettings.h"

namespace fennick::game {
namespace {

using foundation::Settings;

class GameOptionsTest : public test::Fixture {
protected:
    GameOptionsTest() { test::loadGameSettings(); }

    static GameOptions stored(bool online) {
        auto options = GameOptions::newInstance(online);
        options.determineFromSettings();
        return options;
    }
};

TEST_F(GameOptionsTest, RegistersItsKeysInOrderWithTheDefaults) {
    QStringList keys;
    for (const auto& property : Settings::properties()) {
        // The suffix is shared by Offline and Online, so both sets of keys are picked and other
        // settings are left out.
        if (property.name.endsWith("line") && property.storeValue)
            keys.append(property.name + '=' + property.value.toText());
    }
    const auto expected = u"numberOfPlayers%1=2 numberOfReserveCards%1=20 descendingSequences%1=false "
                          "placingJokerOnTopOfJoker%1=false kingAsJoker%1=true numberOfCards%1=52"_qs;
    EXPECT_EQ(keys.join(' '), expected.arg("Offline") + ' ' + expected.arg("Online"));
}

TEST_F(GameOptionsTest, ACopyKeepsItsOwnKeysAndSurvivesARestart) {
    const GameOptions session{true, 4, 5, true, true, false, 55};
    // The online flag of the session must not come along: the values end up under the offline
    // keys, and the online record stays at its defaults.
    auto offline = GameOptions::newInstance(false);
    offline.duplicateFrom(session);
    offline.exportToSettings();

    test::loadGameSettings();
    EXPECT_TRUE(stored(false).equalTo(session));
    EXPECT_FALSE(stored(false).equalToDefault());
    EXPECT_TRUE(stored(true).equalToDefault());
}

TEST_F(GameOptionsTest, InvalidSettingsFallBackToTheDefaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"numberOfPlayersOffline", "0"},      {"numberOfPlayersOffline", "1"},
        {"numberOfPlayersOffline", "5"},      {"numberOfReserveCardsOffline", "x"},
        {"numberOfReserveCardsOffline", "4"}, {"numberOfReserveCardsOffline", "31"},
        {"numberOfCardsOffline", "53"},       {"numberOfCardsOffline", "-52"},
    };
    for (const auto& [key, text] : cases) {
        // Three players and 30 reserve cards are valid but not the defaults. One bad value must
        // therefore reset the whole record, since equalToDefault would fail if the other field
        // kept its value.
        GameOptions{.numPlayers = 3, .numReserveCards = 30}.exportToSettings();
        Settings::setValue(key, text);
        EXPECT_TRUE(stored(false).equalToDefault()) << key << '=' << text;
    }
}

TEST_F(GameOptionsTest, PresetsAreOnlineRecordsWithPackSizeZero) {
    std::vector<std::tuple<int, int, bool>> presets;
    for (const auto& preset : GameOptionSet::presets()) {
        presets.emplace_back(preset.numPlayers, preset.numReserveCards, preset.descendingSequences);
        EXPECT_FALSE(preset.equalToDefault());
        preset.exportToSettings();
        EXPECT_TRUE(stored(true).equalTo(preset));
        EXPECT_EQ(stored(true).numCardsPerHand, 0);
    }
    EXPECT_EQ(presets, (decltype(presets){{2, 30, false},
                                          {2, 30, true},
                                          {2, 20, false},
                                          {2, 20, true},
                                          {3, 15, false},
                                          {3, 15, true},
                                          {4, 15, false},
                                          {4, 15, true}}));
    // The eight presets have the indices 0 to 7, so these are the nearest ones outside at either
    // end.
    EXPECT_EQ(GameOptionSet::getGameOptionsAt(-1), nullptr);
    EXPECT_EQ(GameOptionSet::getGameOptionsAt(8), nullptr);
}

} // namespace
} // namespace fennick::game
