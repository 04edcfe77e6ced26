// Holds the shipped catalogues against the ids that the sources and the manual use.

#include "foundation/localization/Localization.h"
#include "platform/BuildConfiguration.h"
#include "platform/Files.h"
#include "support/Fixture.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace fennick::foundation {
namespace {

using testing::IsEmpty;

const QString ENGLISH = "en_US";
// The languages are listed by hand, so the catalogue tests run for a new folder only once it is
// added here.
const QStringList FOLDERS{"cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT",
                          "nl_NL", "pl_PL", "pt_PT", "sv_SV", "tr_TR"};
// Kept in order of name, because the sorted folder listing is compared with it directly.
const QStringList FILES{"custom.po", "default.po", "game.po", "manual.po"};
/// Ids that are no English text, so that English needs a translation too.
const QStringList KEYS{"ClauseAndLaw",
                       "DatePrompt",
                       "RemoveAccountHint",
                       "SendActivationCodeFailed",
                       "SendActivationCodeSuccessful",
                       "Detailed Description",
                       "Number of card packs",
                       "Order of playing cards",
                       "Placing a joker on top of another joker"};

// A file that cannot be read gives an empty text; the checks on its contents then fail.
QString read(const QString& path) {
    return QString::fromUtf8(platform::readFile(path).value_or(QByteArray()));
}

// Returns the first group of every match, so the pattern must have one.
QStringList captures(const QString& text, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

// Finds ids only where a literal stands directly in the call; one passed in a variable goes
// unseen. Lines that are wholly comments are dropped first, hence the copy.
QStringList idsIn(QString source) {
    source.remove(QRegularExpression(R"((?m)^\s*//.*$)"));
    QStringList ids;
    // The outer pattern takes a whole run of adjacent literals, with or without u and _qs, and the
    // inner one joins their contents. An id must not contain an escaped quotation mark, which
    // would end the literal early.
    for (const QString& literals : captures(source, R"(\b(?:translate|textId)\(\s*((?:u?"[^"]*"(?:_qs)?\s*)+))"))
        ids << captures(literals, "\"([^\"]*)\"").join(QString());
    return ids;
}

QStringList idsOfManual() {
    // The attribute has to be the last in its tag, and the text must run to the next tag without
    // markup inside.
    return captures(read(platform::installPath("assets/manual/manual.html")), " data-l10n>([^<]*)<");
}

QSet<QString> usedIds() {
    // The country comes from the build's configuration and not from a literal in a call, so it is
    // added by hand.
    QStringList ids = idsOfManual() << configuration::COMPANY_COUNTRY;
    for (QDirIterator sources(FENNICK_SOURCES, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         sources.hasNext();)
        ids << idsIn(read(sources.next()));
    return {ids.begin(), ids.end()};
}

QStringList placeholders(const QString& text) {
    // The closing brace is optional, so that a broken "{0" is found as well and differs from
    // "{0}". Sorting lets a translation change the order of its placeholders.
    QStringList found = captures(text, R"((\{[^}]*\}?))");
    found.sort();
    return found;
}

// An entry without a plural has an empty pluralId and one text; one with a plural has two.
struct Entry {
    QString file;
    QString pluralId;
    QStringList texts;
};

/// Stricter than the app's reader, which passes over a slip in silence and loses an entry by it.
QMap<QString, Entry> readStrictly(const QString& folder) {
    // Ids and texts stay on one line and hold neither quotation marks nor backslashes.
    const QString text = R"re("([^"\\\n]*)"\n)re";
    // The (?| numbers the groups of both branches alike: 1 is the id, 2 the plural id or the empty
    // (), and the texts start at 3. Comment lines that mention msgid or msgstr are refused, so an
    // entry that is commented out counts as malformed, as does an empty id.
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"((?:#(?!.*msg(?:id|str)).*\n)*msgid (?!""))" + text + "(?|()msgstr " + text + "|msgid_plural " + text +
        R"(msgstr\[0\] )" + text + R"(msgstr\[1\] )" + text + ')'));

    const QDir directory(platform::installPath(Localization::CATALOGUE_FOLDER + folder));
    // Fails on a file too many as well as on one too few. The function returns a value, so it can
    // use EXPECT but not ASSERT.
    EXPECT_EQ(directory.entryList(QDir::Files, QDir::Name), FILES);
    QMap<QString, Entry> entries;
    for (const QString& file : FILES) {
        QString content = read(directory.filePath(file));
        EXPECT_FALSE(content.contains(QChar::ReplacementCharacter)) << qPrintable(file) << " is not UTF-8";
        // The leading remark stands in a block of its own, which the form would refuse.
        if (file == "default.po")
            content.remove(QRegularExpression(R"(\A#\. '[^'\n]+'\n\n)"));
        // The lookbehind leaves each entry its last line break, which the form needs. A second
        // empty line in a row makes an empty block and is reported.
        for (const QString& block : content.split(QRegularExpression(R"((?<=\n)\n)"))) {
            const auto match = form.match(block);
            if (!match.hasMatch())
                ADD_FAILURE() << "Malformed in " << qPrintable(file) << ":\n" << qPrintable(block);
            else if (entries.contains(match.captured(1)))
                ADD_FAILURE() << "Twice: " << qPrintable(match.captured(1));
            else
                entries[match.captured(1)] = {file, match.captured(2), match.capturedTexts().mid(3)};
        }
    }
    return entries;
}

using CataloguesTest = test::Fixture;

TEST_F(CataloguesTest, IdsAreFoundAsTheCompilerJoinsThem) {
    // The commented call is dropped, the two literals become one id, and the painter's translate()
    // has no literal and does not count.
    EXPECT_EQ(idsIn(R"(// translate("comment")
                       f(translate("one, "
                                   "two", {"parameter"}), textId(u"three"_qs), painter.translate(0, 1));)"),
              (QStringList{"one, two", "three"}));
}

TEST_F(CataloguesTest, EveryLanguageIsListedUnderItsOwnName) {
    QStringList listed;
    for (const auto& [code, label] : Localization::availableLanguages())
        listed << code + ' ' + label;
    EXPECT_EQ(listed.join(", "), "de-DE Deutsch, en-US English, es-ES Español, fr-FR Français, it-IT Italiano, "
                                 "nl-NL Nederlands, pl-PL Polski, pt-PT Português, sv-SV Svenska, tr-TR Türkçe, "
                                 "cs-CZ Česky");
}

struct CatalogueTest : test::Fixture, testing::WithParamInterface<QString> {
    // Read anew for each test, so a malformed catalogue fails every test of its language.
    const QMap<QString, Entry> entries = readStrictly(GetParam());
};

TEST_P(CatalogueTest, HoldsExactlyTheIdsInUse) {
    const QSet<QString> used = usedIds();
    const QSet<QString> held(entries.keyBegin(), entries.keyEnd());
    EXPECT_THAT((used - held).values(), IsEmpty()) << "are missing";
    // The default country stays when a build names another.
    EXPECT_THAT((held - used - QSet<QString>{"Germany"}).values(), IsEmpty()) << "are not used";
}

TEST_P(CatalogueTest, TranslatesEveryEntryInTheShapeOfTheEnglishOne) {
    const auto english = readStrictly(ENGLISH);
    // An id that English lacks yields an empty entry there, and the comparison of the file names
    // fails.
    for (const auto& [id, entry] : entries.asKeyValueRange()) {
        SCOPED_TRACE(qPrintable(id));
        EXPECT_EQ(entry.file, english[id].file);
        EXPECT_EQ(entry.pluralId, english[id].pluralId);
        for (const QString& text : entry.texts) {
            // English may leave a text empty where the id itself is the text; the ids in KEYS need
            // one even there. The other texts, both plural forms included, must have the
            // placeholders of the id.
            if (text.trimmed().isEmpty())
                EXPECT_TRUE(GetParam() == ENGLISH && !KEYS.contains(id)) << "is not translated";
            else
                EXPECT_EQ(placeholders(text), placeholders(id));
        }
    }
}

// The prompt must have ten characters in the shape of "DD-MM-YYYY", one letter repeated per part;
// (*UCP) lets \w match letters beyond ASCII.
TEST_P(CatalogueTest, TextsSuitTheCodeThatTakesThemApart) {
    loadLanguage(QString(GetParam()).replace('_', '-'));
    // The date field cuts its three prompts out by position.
    EXPECT_TRUE(translate("DatePrompt").contains(QRegularExpression(R"((*UCP)^(\w)\1\W(\w)\2\W(\w)\3{3}$)")));
    // A result box sets the unit apart from the number before it.
    for (const QString points : {"1", "2"})
        EXPECT_TRUE(translate("{0} pt", {points}).startsWith(points));
    // The manual takes its texts in without escaping them.
    for (const QString& id : idsOfManual())
        EXPECT_FALSE(translate(id).contains(QRegularExpression("[<&]"))) << qPrintable(id);
}

// GoogleTest allows only letters, digits and underscores in these names, so the folder names fit
// and the codes with a hyphen would not.
INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, testing::ValuesIn(FOLDERS),
                         [](const auto& folder) { return folder.param.toStdString(); });

} // namespace
} // namespace fennick::foundation
