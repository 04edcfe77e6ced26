/*
 * Loads a catalogue file whole and walks through it with a Scanner that only moves forward: each
 * search starts where the last one ended, so the reads must follow the order of the keywords in
 * the file. The entries go into the caller's TextItemSet; the label is cut from the head of the
 * file separately.
 */
#include "foundation/localization/GetTextReader.h"

#include "foundation/StringOperation.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace fennick::foundation {

namespace {

constexpr int LABEL_BYTES = 128;
constexpr const char* DEFAULT_CATALOGUE = "default.po";

class Scanner {
public:
    explicit Scanner(QStringView text) : rest_(text) {}

    /// The quoted text that follows the next occurrence of the keyword, or the empty text.
    QString valueAfter(QStringView keyword) {
        if (!skipPast(keyword) || !skipPast(u"\""))
            return {};
        const QStringView start = rest_;
        // The rest now begins after the closing quotation mark, so its size plus 1 for the mark is
        // what to cut off the end of start.
        return skipPast(u"\"") ? start.chopped(rest_.size() + 1).toString() : QString();
    }

    QString translationAfter(QStringView keyword, const QString& id) {
        const QString value = valueAfter(keyword);
        return StringOperation::allTrim(value).isEmpty() ? id : value;
    }

    // Looks no further than the next "msgstr", so that the plural of a later entry doesn't count.
    bool pluralComesNext() const { return rest_.left(rest_.indexOf(u"msgstr")).contains(u"msgid_plural"); }

private:
    bool skipPast(QStringView text) {
        const qsizetype position = rest_.indexOf(text);
        if (position >= 0)
            rest_ = rest_.sliced(position + text.size());
        return position >= 0;
    }

    QStringView rest_;
};

} // namespace

QString GetTextReader::defaultFile(const QString& path, const QString& folder) {
    return platform::installPath(defaultFileName(path, folder));
}

QString GetTextReader::defaultFileName(const QString& path, const QString& folder) {
    return StringOperation::formattedPath(path) + folder + '/' + DEFAULT_CATALOGUE;
}

bool GetTextReader::isOtherGetTextFile(const QFileInfo& file) {
    return file.suffix() == u"po" && file.fileName() != DEFAULT_CATALOGUE;
}

GetTextReader::GetTextReader(const QString& path) : content_(platform::readFile(path).value_or(QByteArray())) {}

QString GetTextReader::readLabel() const {
    const QStringList pieces = QString::fromUtf8(content_.left(LABEL_BYTES)).split('\'');
    return pieces.size() > 2 ? pieces[1] : QString();
}

void GetTextReader::readContent(TextItemSet& catalogue) const {
    // Must outlive the scanner, which holds only a view of it.
    const QString text = QString::fromUtf8(content_);
    Scanner scanner(text);
    // An empty id ends the reading, be it that no keyword is left or that an entry has "" as its
    // id; entries after such a one are not read.
    for (QString id = scanner.valueAfter(u"msgid"); !id.isEmpty(); id = scanner.valueAfter(u"msgid")) {
        if (scanner.pluralComesNext()) {
            // Has to be consumed here: "msgid" is also the start of "msgid_plural", so the loop
            // would otherwise take the plural for the next id.
            const QString pluralId = scanner.valueAfter(u"msgid_plural");
            const QString singular = scanner.translationAfter(u"msgstr[0]", id);
            catalogue.addItem({id, singular, pluralId, scanner.translationAfter(u"msgstr[1]", pluralId)});
        } else {
            catalogue.addItem({id, scanner.translationAfter(u"msgstr", id)});
        }
    }
}

} // namespace fennick::foundation
