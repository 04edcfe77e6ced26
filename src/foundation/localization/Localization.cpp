/*
 * Holds the current language and its catalogue in one shared state and serves lookups, capitals
 * and number formats from it. A language is loaded in two steps: setLanguageTo() settles code and
 * folder and starts an empty catalogue, then restoreFromDevice() fills it from the folder's files;
 * loadLanguageOfSettings() does both. The formats need only the code, translate() needs the
 * catalogue.
 */
#include "foundation/localization/Localization.h"

#include "foundation/localization/GetTextReader.h"
#include "foundation/settings/Settings.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "platform/core/ProcessWide.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace fennick::foundation {

namespace {

// "sv-SV" is not a slip for "sv-SE": stored settings and the game server know Swedish under this code.
constexpr std::array TRANSLATED_LANGUAGES{"cs-CZ", "de-DE", "es-ES", "fr-FR", "it-IT",
                                          "nl-NL", "pl-PL", "pt-PT", "sv-SV", "tr-TR"};

struct LocalizationState {
    QString path = Localization::CATALOGUE_FOLDER;
    QString code = Settings::DEFAULT_LANGUAGE_CODE;
    QString label;
    QString folder;
    // Has no value until setLanguageTo() has run, which is how restoreFromDevice() and translate()
    // tell that no language is set.
    std::optional<TextItemSet> catalogue;
};

LocalizationState& state() {
    return processWide<LocalizationState>();
}

QStringList languageFolders() {
    return QDir(platform::installPath(state().path)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString replaceFirst(QString text, QChar before, QChar after) {
    if (const qsizetype position = text.indexOf(before); position >= 0)
        text[position] = after;
    return text;
}

QString folderOf(const QString& code) {
    return replaceFirst(code, '-', '_');
}

QString codeOf(const QString& folder) {
    return replaceFirst(folder, '_', '-');
}

/// A code comes from a file that anyone can edit, so only one that names a listed folder may become part of a path.
QString installedLanguage(const QString& wanted) {
    const QStringList folders = languageFolders();
    for (const QString& code : {wanted, Localization::determineDefaultLanguage()}) {
        // Going through folderOf() and back evens out the spelling: a wanted "de_DE" finds its
        // folder just as "de-DE" does, and both are returned as "de-DE".
        if (folders.contains(folderOf(code)))
            return codeOf(folderOf(code));
    }
    // Returned without a look at the folders, so there may be no catalogue for it; texts then show
    // as their ids.
    return Settings::DEFAULT_LANGUAGE_CODE;
}

} // namespace

void Localization::initialize(const QString& path) {
    state().path = path;
}

void Localization::setLanguageTo(const QString& code) {
    state().code = installedLanguage(code);
    state().folder = folderOf(state().code);
    state().catalogue.emplace();
}

void Localization::restoreFromDevice() {
    if (!state().catalogue)
        return;
    const QFileInfo defaultFile(GetTextReader::defaultFile(state().path, state().folder));
    // Without this file the label keeps its former value, but the other files of the folder are
    // still read.
    if (defaultFile.exists()) {
        const GetTextReader reader(defaultFile.filePath());
        state().label = reader.readLabel();
        reader.readContent(*state().catalogue);
    }
    // Read after default.po, because the first entry for an id holds; sorting by name settles
    // which of the other files wins among themselves.
    for (const QFileInfo& file : defaultFile.dir().entryInfoList(QDir::Files, QDir::Name)) {
        if (GetTextReader::isOtherGetTextFile(file))
            GetTextReader(file.filePath()).readContent(*state().catalogue);
    }
}

void Localization::loadLanguageOfSettings() {
    setLanguageTo(Settings::languageCode());
    restoreFromDevice();
    // Written back because setLanguageTo() may have replaced the stored code by one that is
    // installed.
    Settings::setLanguageCode(code());
}

QString Localization::translate(const QString& id, const QStringList& parameters) {
    return state().catalogue ? state().catalogue->translate(id, parameters) : id;
}

std::vector<Language> Localization::availableLanguages() {
    std::vector<Language> languages;
    for (const QString& folder : languageFolders()) {
        const QString file = GetTextReader::defaultFile(state().path, folder);
        if (QFile::exists(file))
            languages.push_back({codeOf(folder), GetTextReader(file).readLabel()});
    }
    std::ranges::sort(languages, std::less(), &Language::label);
    return languages;
}

QString Localization::determineDefaultLanguage() {
    // Only the language counts, not the region: "de-AT" becomes "de-DE".
    const QString language = platform::deviceFacts().language.left(2);
    for (const char* code : TRANSLATED_LANGUAGES) {
        if (language == QLatin1String(code, 2))
            return code;
    }
    return Settings::DEFAULT_LANGUAGE_CODE;
}

QString Localization::code() {
    return state().code;
}

void Localization::setCode(const QString& code) {
    // Changes capitals and number formats at once, but leaves folder and catalogue as they are.
    state().code = code;
}

QString Localization::label() {
    return state().label;
}

void Localization::setLabel(const QString& label) {
    state().label = label;
}

} // namespace fennick::foundation

namespace fennick {

QString inCapitals(const QString& text) {
    // QLocale knows this rule only where Qt is built with ICU, which it is not for phones.
    const bool turkish = foundation::Localization::code().startsWith("tr");
    // Replaced first, since toUpper() alone would turn "i" into "I"; it leaves "İ" as it is.
    return (turkish ? QString(text).replace(u'i', u'İ') : text).toUpper();
}

QString formatWholeNumber(qint64 number) {
    return QLocale(foundation::Localization::code()).toString(number);
}

QString formatDecimalNumber(double number) {
    // Rounded before the test for a whole number: 2.96 becomes 3 and shows as "3", not "3.0".
    const double rounded = std::round(number * 10) / 10;
    return QLocale(foundation::Localization::code()).toString(rounded, 'f', rounded == std::trunc(rounded) ? 0 : 1);
}

} // namespace fennick
