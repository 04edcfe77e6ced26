/*
 * The tests register settings, load and store them, and then look at both the values in memory and
 * the XML on disk. A restart is played by loading again over the same storage, so anything that is
 * still there came from the file or from protected storage. Passwords take the second way: they
 * leave the file once protected storage holds them. The last fixture repeats this with a real
 * keychain and separate runs of the app.
 */
#include "foundation/PropertyChange.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/BuildConfiguration.h"
#include "platform/ProtectedStorage.h"
#include "support/Fixture.h"
#include "support/KeychainFixture.h"

#include <QFile>
#include <gmock/gmock.h>

namespace fennick::foundation {
namespace {

using Keys = SettingsKeys;

struct SettingsTest : test::Fixture {
    // A missing file reads as empty, so a test that expects content fails on the comparison.
    QByteArray fileContent() const { return platform::readFile(path).value_or(""); }

    // Replaces the file before loading, as if the app had stopped and found it at the next start.
    // The result is true if the settings start afresh and false if the file supplied them.
    bool restartWith(const QByteArray& content) const {
        platform::writeFile(path, content);
        return loadSettings();
    }

    // This is the same file that Keys::SETTINGS_FILE leads to, named by its place in the fixture's
    // storage.
    QString path = storage.filePath("settings/global_settings.xml");
};

TEST_F(SettingsTest, TheFileHoldsOneLineForEachStoredProperty) {
    Settings::initialize(Keys::SETTINGS_FILE);
    // The reference is kept while more than a hundred properties are added, and it is written
    // through afterwards. Properties must therefore not move in memory when their container grows.
    SettingsProperty& first = Settings::addProperty("flag", false, true);
    Settings::addProperty("large", 1'000'000, true);
    Settings::addProperty("real", 1.33, true);
    Settings::addProperty("transient", 1);
    Settings::addProperty("text", "<\"a\" & é", true);
    // A name added again does not replace the first property: getProperty still finds the first,
    // and the file has one line for it.
    for (int count = 0; count < 100; ++count)
        Settings::addProperty("flag", false);
    first.value = true;
    Settings::storeToDevice();

    EXPECT_EQ(Settings::getProperty("flag"), &first);
    // languageCode comes first although the test never adds it, since initialize does so.
    // "transient" is missing because it was added without the third argument that marks a property
    // as stored.
    EXPECT_EQ(fileContent().toStdString(), R"(<root>
  <languageCode value="en-US"/>
  <flag value="true"/>
  <large value="1000000"/>
  <real value="1.33"/>
  <text value="&lt;&quot;a&quot; &amp; é"/>
</root>)");
}

TEST_F(SettingsTest, TheFirstLaunchWritesEveryKeyInOrder) {
    device.language = "de-AT";
    // The rule options are added by a callback, and their place in the sequence, after playerLooks
    // and before the scores, is part of what is checked.
    Keys::registerAll({.addRuleOptions = [] { Settings::addProperty("ruleOption", 20, true); }, .uniqueId = "AB"});
    // The first launch writes the file by itself; no storeToDevice call precedes the reading
    // below.
    EXPECT_TRUE(Settings::restoreFromDevice());

    const XmlDocument document = XMLFile(Keys::SETTINGS_FILE).get().value();
    QString keys;
    for (const XmlElement& element : document.elements)
        keys += element.name + '=' + element.attribute("value") + ' ';
    // The order is that of registration, with one group of four scores for each of the suffixes 2,
    // 3 and 4. The device's de-AT has become de-DE, and the password does not appear.
    EXPECT_EQ(keys, "languageCode=de-DE playingCardSpeed=1 gamblingTableColor=1 levelOfDifficulty=0 muteSound=false "
                    "frontDesign=0 backDesign=0 playerLooks=spices ruleOption=20 "
                    "totalScore2=0 highScore2=0 wonGames2=0 totalGames2=0 totalScore3=0 highScore3=0 wonGames3=0 "
                    "totalGames3=0 totalScore4=0 highScore4=0 wonGames4=0 totalGames4=0 utcMonthAndYear= "
                    "monthlyTotalScore=0 monthlyHighScore=0 monthlyWonGames=0 monthlyTotalGames=0 "
                    "currentStreakOfLuck=0 longestStreakOfLuck=0 currentStreakOfBadLuck=0 longestStreakOfBadLuck=0 "
                    "bookedSavedGame= uploadNotes= scoreUpload= onlineScoreNotes= gameServerUrl=" +
                        QString(configuration::GAME_SERVER_URL) + " uniqueId=AB email= numUndoLastMove=3 ");
}

TEST_F(SettingsTest, ValuesSurviveARestartAndThePasswordStaysOutOfTheFile) {
    // An XML reader turns raw tabs and line ends in an attribute into spaces, so these survive
    // only if they are written as character references.
    const QString email = " a&b\"\t<ü>\r\n@example.com";
    loadSettings();
    Settings::set(Keys::MUTE_SOUND, true);
    Settings::set(Keys::PLAYING_CARD_SPEED, 0.75);
    // This number is above the signed 32-bit range, so a narrower type on the way to the file or
    // back would change it.
    Settings::set(Keys::SCORES[0].totalScore, 4'000'000'000);
    Settings::set(Keys::UNIQUE_ID, "FIRST");
    Settings::set(Keys::EMAIL, email);
    Settings::set(Keys::PASSWORD, "hunter2");
    Settings::storeToDevice();

    // The device now speaks French, but the stored en-US must win, as the device's language counts
    // only when nothing is stored.
    device.language = "fr";
    EXPECT_FALSE(loadSettings());
    EXPECT_EQ(Settings::languageCode(), "en-US");
    EXPECT_TRUE(Settings::get(Keys::MUTE_SOUND));
    EXPECT_EQ(Settings::get(Keys::PLAYING_CARD_SPEED), 0.75);
    EXPECT_EQ(Settings::get(Keys::SCORES[0].totalScore), 4'000'000'000);
    EXPECT_EQ(Settings::get(Keys::UNIQUE_ID), "FIRST");
    EXPECT_EQ(Settings::get(Keys::EMAIL), email);
    EXPECT_EQ(Settings::get(Keys::PASSWORD), "hunter2");
    EXPECT_FALSE(fileContent().contains("hunter2"));
}

TEST_F(SettingsTest, AFileOfAnEarlierVersionIsBroughtUpToDate) {
    // The file has an unknown key, a password in plain text and an element without a value. It
    // still counts as an existing file, hence false, and the missing value reads as an empty text
    // rather than the default.
    EXPECT_FALSE(restartWith(R"(<root><gone value="1"/><password value="hunter2"/><playerLooks/></root>)"));
    EXPECT_EQ(Settings::get(Keys::PASSWORD), "hunter2");
    EXPECT_EQ(Settings::get(Keys::PLAYER_LOOKS), "");

    ASSERT_TRUE(Settings::storeToDevice());
    const XmlDocument written = XMLFile(Keys::SETTINGS_FILE).get().value();
    // Storing writes the registered properties only, so "gone" disappears, while numUndoLastMove,
    // which the old file lacked, is added with its default 3.
    EXPECT_FALSE(written.find("gone") || written.find("password"));
    EXPECT_EQ(written.find("numUndoLastMove")->attribute("value"), "3");
    EXPECT_EQ(service<platform::ProtectedStorage>().read("password"), "hunter2");

    // Once protected storage has a password, one in the file no longer counts.
    restartWith(R"(<root><password value="stale"/></root>)");
    EXPECT_EQ(Settings::get(Keys::PASSWORD), "hunter2");
}

TEST_F(SettingsTest, AnEarlierVersionsPasswordStaysInTheFileUntilProtectedStorageHoldsIt) {
    // Stands for a device without usable protected storage: it finds nothing and refuses to save.
    struct RefusingStorage final : platform::ProtectedStorage {
        QString load(const QString&) override { return {}; }
        bool save(const QString&, const QString&) override { return false; }
    };
    const QByteArray older = R"(<root><email value="tom@example.test"/><password value="hunter2"/></root>)";
    // The old password may stay in the file only while it is still the current one. Clearing or
    // replacing it removes it, and the replacement is not written there either.
    const struct {
        const char* password;
        bool kept;
    } changes[] = {{"hunter2", true}, {"", false}, {"a new one", false}};
    for (const auto& [password, kept] : changes) {
        replaceService<platform::ProtectedStorage, RefusingStorage>();
        restartWith(older);
        Settings::set(Keys::PASSWORD, password);
        Settings::storeToDevice();
        // An unrelated change and a second store show that the outcome does not depend on storing
        // just once.
        Settings::set(Keys::MUTE_SOUND, true);
        Settings::storeToDevice();
        EXPECT_EQ(fileContent().contains("hunter2"), kept) << password;
        EXPECT_FALSE(fileContent().contains("a new one"));
        EXPECT_EQ(Settings::get(Keys::PASSWORD), password) << "for the run";
    }
}

TEST_F(SettingsTest, OddStoredValuesReadSafely) {
    // None of these texts is the "true" that storing writes, so each reads as false, and the value
    // keeps its type.
    for (const QByteArray text : {"TRUE", "1", ""}) {
        restartWith("<root><muteSound value='" + text + "'/></root>");
        EXPECT_EQ(Settings::getProperty("muteSound")->value, SettingsValue(false)) << text.data();
    }
    // Numbers are read as decimals, cut to whole ones and held within the unsigned range: "020" is
    // 20, "2.9" is 2, "-4" is 0 and "1e30" is 4294967295. Text that is no number gives 0.
    const std::pair<QByteArray, unsigned> numbers[] = {{"020", 20}, {"2.9", 2}, {"-4", 0},           {"abc", 0},
                                                       {"nan", 0},  {"", 0},    {"1e30", 4294967295}};
    for (const auto& [text, number] : numbers) {
        restartWith("<root><numUndoLastMove value='" + text + "'/></root>");
        EXPECT_EQ(Settings::get(Keys::NUM_UNDO_LAST_MOVE), number) << text.data();
        ASSERT_TRUE(Settings::storeToDevice());
        // A value that was only read goes back as it was written, so "2.9" stays "2.9" although
        // the app works with 2.
        EXPECT_EQ(XMLFile(Keys::SETTINGS_FILE).get()->find("numUndoLastMove")->attribute("value"), text);
    }
}

TEST_F(SettingsTest, AnEmptyFileIsAFirstLaunch) {
    // A file without any element is treated like a missing one: the defaults are written, and no
    // copy is set aside.
    for (const char* content : {"", " \n ", "<root/>", "<root>\n</root>"}) {
        EXPECT_TRUE(restartWith(content)) << content;
        EXPECT_TRUE(fileContent().contains("numUndoLastMove"));
    }
    EXPECT_FALSE(QFile::exists(path + ".damaged"));
}

TEST_F(SettingsTest, AMalformedFileIsSetAsideAndNothingOfItIsUsed) {
    // The first two contents hold a complete muteSound element before the fault, which shows that
    // the readable part is not used either.
    const QByteArray contents[] = {"<root><muteSound value='true'/><totalSc", "<root><muteSound value='true'/>",
                                   "<root/><root/>", "plain text", QByteArray(64, '\0')};
    for (const QByteArray& content : contents) {
        EXPECT_TRUE(restartWith(content)) << content.data();
        EXPECT_FALSE(Settings::get(Keys::MUTE_SOUND));
        EXPECT_EQ(platform::readFile(path + ".damaged"), content);
        // False here means that the load before it has already written a fresh file in place of
        // the malformed one.
        EXPECT_FALSE(loadSettings());
        // Without this the next round could find the copy of the round before.
        QFile::remove(path + ".damaged");
    }
}

TEST_F(SettingsTest, WithoutAWritableFolderTheSettingsLiveInMemory) {
    platform::writeFile(storage.filePath("settings"), "a file in the folder's place stops even root");
    EXPECT_TRUE(loadSettings());
    Settings::set(Keys::MUTE_SOUND, true);
    // The failure is reported by the result alone; the value set above stays in use.
    EXPECT_FALSE(Settings::storeToDevice());
    EXPECT_TRUE(Settings::get(Keys::MUTE_SOUND));
}

TEST_F(SettingsTest, OnlyARealChangeOfLanguageIsAnnounced) {
    loadSettings();
    QStringList changes;
    Settings::staticEventDispatcher().addEventListener(PROPERTY_CHANGE, owner, [&](const PropertyChangeEvent& event) {
        changes << event.property << event.oldValue.toString() << event.newValue.toString();
    });
    // The first code equals the current one and the last repeats the second, so one event is
    // expected. Each event adds three texts, which makes three in all.
    for (const char* code : {"en-US", "de-DE", "de-DE"})
        Settings::setLanguageCode(code);
    EXPECT_THAT(changes, testing::ElementsAre("languageCode", "en-US", "de-DE"));
}

/// Each run of the app reads its settings, sets the test's word as the password unless it is empty, and stores them.
/// It tells which password it found, and which the file holds afterwards.
struct SettingsInKeychainTest : test::KeychainFixture {
    // Must match the password in writeOlderFile, or the searches for it in the files would prove
    // nothing.
    static constexpr const char* OLDER = "correct-horse";

    QString path() const { return appHome() + "/settings.xml"; }
    void writeOlderFile() const {
        platform::writeFile(path(),
                            R"(<root><email value="tom@example.test"/><password value="correct-horse"/></root>)");
    }

    QString actAsTheApp(const QString& word) override {
        Settings::initialize(path());
        Settings::addProperty(Keys::EMAIL.name, QString(), true);
        Settings::addProperty(Keys::PASSWORD.name, QString(), true);
        Settings::restoreFromDevice();
        // Read before the new word is set, so the report tells what this run found and not what it
        // leaves behind.
        const QString found = Settings::get(Keys::PASSWORD);
        if (!word.isEmpty())
            Settings::set(Keys::PASSWORD, word);
        EXPECT_TRUE(Settings::storeToDevice());
        const XmlDocument written =
            XmlDocument::parse(QString::fromUtf8(platform::readFile(path()).value_or(""))).value_or(XmlDocument());
        const XmlElement* inFile = written.find(Keys::PASSWORD.name);
        // An element that is absent gives "none", while one with an empty value gives an empty
        // text, so the two cases can be told apart.
        return (found.isEmpty() ? "none" : found) + " / file: " + (inFile ? inFile->attribute("value") : "none");
    }
};

TEST_F(SettingsInKeychainTest, AnOlderFilesPasswordStaysInItUntilAKeychainHoldsIt) {
    writeOlderFile();
    EXPECT_EQ(runApp(""), "correct-horse / file: correct-horse");
    // The second run shows that the first did not lose the password while there was no keychain to
    // take it.
    EXPECT_EQ(runApp(""), "correct-horse / file: correct-horse");

    ASSERT_NO_FATAL_FAILURE(startKeyring());
    // This password still comes from the file, and storing then takes it out. The next run can
    // have it only from the keychain.
    EXPECT_TRUE(someRunFinds("", "correct-horse / file: none"));
    EXPECT_TRUE(someRunFinds("", "correct-horse / file: none")) << "from the keychain alone";
    expectInNoFile(OLDER);
}

TEST_F(SettingsInKeychainTest, WithoutAKeychainANewPasswordGoesIntoNoFile) {
    writeOlderFile();
    // The run still finds the old password, then replaces it. With no keychain to take the new
    // one, the next run finds none.
    EXPECT_EQ(runApp("battery-staple"), "correct-horse / file: none");
    EXPECT_EQ(runApp(""), "none / file: none");
    expectInNoFile(OLDER);
    expectInNoFile("battery-staple");
}

} // namespace
} // namespace fennick::foundation
