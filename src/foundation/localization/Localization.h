#pragma once

// Every text that the user sees is an id, as a rule the English text, looked up in the catalogue of the chosen
// language:
//
//     translate("{0} out of {1}", {formatWholeNumber(won), formatWholeNumber(total)})
//
// Ids are literals inside translate() or textId(), so that a tool can find them all.

#include <QString>
#include <QStringList>

#include <vector>

namespace fennick::foundation {

struct Language {
    QString code;  // "de-DE"
    QString label; // the language's own name for itself

    bool operator==(const Language&) const = default;
};

struct Localization {
    /// In the install directory; it holds one folder of catalogues per language, named like "de_DE".
    static constexpr const char* CATALOGUE_FOLDER = "assets/settings/locales/";

    /// Chooses another folder of catalogues.
    static void initialize(const QString& path = CATALOGUE_FOLDER);
    /// Sets the code and empties the catalogue. A code that names no folder gives way to the default language.
    static void setLanguageTo(const QString& code);
    /// Reads the catalogue of the language that was set.
    static void restoreFromDevice();
    /// Both of the above for the language of the settings, which are corrected if there is no such language.
    static void loadLanguageOfSettings();

    /// Fills "{0}", "{1}"... in order, each once. A text with a plural is singular only if the first parameter is "1".
    /// An id without an entry stands for itself; before any language is set, it is not even filled.
    static QString translate(const QString& id, const QStringList& parameters = {});

    /// Sorted by label.
    static std::vector<Language> availableLanguages();
    /// The operating system's language if the app speaks it, else English.
    static QString determineDefaultLanguage();

    static QString code();
    static void setCode(const QString& code);
    static QString label();
    static void setLabel(const QString& label);
};

} // namespace fennick::foundation

namespace fennick {

inline QString translate(const QString& id, const QStringList& parameters = {}) {
    return foundation::Localization::translate(id, parameters);
}

/// Marks an id that is kept in a table and translated later.
constexpr const char* textId(const char* id) {
    return id;
}

/// By the rules of the current language: the capital of a Turkish "i" keeps its dot.
QString inCapitals(const QString& text);

/// With the digit grouping of the current language: "1,234" in English, "1.234" in German.
QString formatWholeNumber(qint64 number);
/// Likewise, rounded to at most one fractional digit: "6.7", but "1" for 1.0.
QString formatDecimalNumber(double number);

} // namespace fennick
