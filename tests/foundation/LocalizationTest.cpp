/*
 * Each test writes small catalogue files into the fixture's storage, loads a language from them
 * and compares what translate returns; others check how languages are listed, chosen and stored,
 * and how capitals and numbers are formed. The folder, the texts and the language code belong to
 * Localization as a whole, not to an object. A test therefore installs its files first, then loads
 * the language, then translates.
 */
#include "foundation/localization/Localization.h"
#include "foundation/settings/Settings.h"
#include "support/Fixture.h"

#include <gmock/gmock.h>

namespace fennick::foundation {
namespace {

struct LocalizationTest : test::Fixture {
    /// Writes a file of a catalogue folder that takes the place of the app's own.
    void install(const QString& file, const QByteArray& content) {
        platform::writeFile(storage.filePath("locales/" + file), content);
        Localization::initialize(storage.filePath("locales"));
    }
};

TEST_F(LocalizationTest, ChoosesThePluralAndFillsPlaceholders) {
    EXPECT_EQ(translate("{0} pt", {"5"}), "{0} pt");
    loadLanguage();
    EXPECT_EQ(Localization::label(), "English");

    // The plural goes by the text of the parameter, not its number: "1" is singular, "1.0" is not.
    // Parameters go in literally, so "%1" and "\1" come out unchanged, and a repeated {0} is
    // filled once.
    const std::tuple<const char*, QStringList, const char*> cases[] = {
        {"{0} pt", {"1"}, "1 pt"},
        {"{0} pt", {"5"}, "5 pts"},
        {"{0} pt", {"1.0"}, "1.0 pts"},
        {"{0} pt", {}, "{0} pt"},
        {"More from {0}", {"us"}, "More\u00A0from us"},
        {"{1} before {0}", {"%1", "\\1"}, "\\1 before %1"},
        {"{0} and {0}", {"a", "b"}, "a and {0}"},
        {"only {1}", {"a", "b"}, "only {1}"},
        {"{0} of {1}", {"a"}, "a of {1}"},
    };
    for (const auto& [id, parameters, expected] : cases)
        EXPECT_EQ(translate(id, parameters), expected);
}

TEST_F(LocalizationTest, ReadsTheCatalogueAsAScannerDoes) {
    // A quote ends a text even after a backslash, so "escape" becomes a\. An id without msgstr
    // takes the next ones found, here "eins" and "viele", and the id between is lost. An empty
    // msgid ends the reading.
    install("de_DE/default.po", R"(#. 'Deutsch'
msgid "blank" msgstr "  "
msgid "escape" msgstr "a\"b"
msgid "no translation"
msgid "swallowed" msgid_plural "many" msgstr[0] "eins" msgstr[1] "viele"
msgid "" msgstr ""
msgid "after the end" msgstr "nie")");
    // A second .po file of the folder adds "other" but cannot replace "blank", although the first
    // translation holds only spaces.
    install("de_DE/custom.po", R"(msgid "blank" msgstr "second" msgid "other" msgstr "andere" msgid "unclosed)");
    install("de_DE/notes.pot", R"(msgid "template" msgstr "Vorlage")");
    loadLanguage("de-DE");

    EXPECT_EQ(translate("escape"), "a\\");
    EXPECT_EQ(translate("no translation", {"1"}), "eins");
    EXPECT_EQ(translate("no translation", {"2"}), "viele");
    EXPECT_EQ(translate("other"), "andere");
    for (const char* id : {"blank", "swallowed", "after the end", "unclosed", "template"})
        EXPECT_EQ(translate(id), id);

    loadLanguage("en-GB"); // falls back to English, of which this folder has nothing
    EXPECT_EQ(translate("other"), "other");
}

TEST_F(LocalizationTest, ListsTheLanguagesByTheCodeUnitsOfTheirLabels) {
    install("cs_CZ/default.po", "#. 'Česky'");
    install("de_DE/default.po", "#. 'Deutsch'\n#. It's 'x'");
    install("fr_FR/game.po", "#. 'Français'");
    install("tr_TR/default.po", "#. 'Türkçe'");
    // French is missing because its folder has no default.po. Č (U+010C) sorts after D and T by
    // its code unit.
    EXPECT_THAT(
        Localization::availableLanguages(),
        testing::ElementsAre(Language{"de-DE", "Deutsch"}, Language{"tr-TR", "Türkçe"}, Language{"cs-CZ", "Česky"}));
}

TEST_F(LocalizationTest, TheDeviceChoosesTheDefaultLanguage) {
    // The part before the hyphen decides, so pt-BR finds pt-PT; a language without a match gives
    // en-US.
    for (const auto& [language, code] :
         {std::pair{"pt-BR", "pt-PT"}, {"sv", "sv-SV"}, {"ja", "en-US"}, {"", "en-US"}}) {
        device.language = language;
        EXPECT_EQ(Localization::determineDefaultLanguage(), code);
    }
}

TEST_F(LocalizationTest, AStoredCodeThatNamesNoFolderGivesWayToTheDefaultLanguage) {
    device.language = "de";
    install("de_DE/default.po", R"(msgid "Yes" msgstr "Ja")");
    // This catalogue lies beside the locales folder, so a code that led there would yield
    // "planted" instead of "Ja".
    install("../outside/default.po", R"(msgid "Yes" msgstr "planted")");
    loadSettings();
    for (const QString& code : QStringList{"xx-XX", "", "..", "../outside", storage.filePath("outside")}) {
        Settings::setLanguageCode(code);
        Localization::loadLanguageOfSettings();
        EXPECT_EQ(translate("Yes"), "Ja") << qPrintable(code);
        EXPECT_EQ(Settings::languageCode(), "de-DE");
    }
}

TEST_F(LocalizationTest, CapitalsFollowTheLanguage) {
    EXPECT_EQ(inCapitals("Schließen"), "SCHLIESSEN");
    // Turkish pairs i with İ and ı with I, which the default mapping does not.
    Localization::setCode("tr-TR");
    EXPECT_EQ(inCapitals("Kırık çizgi"), "KIRIK ÇİZGİ");
}

TEST_F(LocalizationTest, NumbersFollowTheLanguage) {
    EXPECT_EQ(formatWholeNumber(1234), "1,234");
    // One decimal is kept and a final zero dropped: 0.96 rounds to 1.0 and shows as "1".
    EXPECT_EQ(formatDecimalNumber(20.0 / 3), "6.7");
    EXPECT_EQ(formatDecimalNumber(0.96), "1");
    Localization::setCode("de-DE");
    EXPECT_EQ(formatWholeNumber(4'000'000'000), "4.000.000.000");
    EXPECT_EQ(formatDecimalNumber(1234.25), "1.234,3");
}

} // namespace
} // namespace fennick::foundation
