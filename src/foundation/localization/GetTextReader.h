#pragma once

// Reads one catalogue file, a reduced form of gettext's ".po": every text stands on one line between quotation marks,
// without escape sequences, and an empty translation means the id. The reader looks for keywords and knows nothing of
// lines or comments, so no comment may hold "msgid" or "msgstr".

#include "foundation/localization/TextItemSet.h"

#include <QByteArray>

class QFileInfo;

namespace fennick::foundation {

class GetTextReader {
public:
    /// The full path of the catalogue that a language's folder is read from first, and that holds its label.
    static QString defaultFile(const QString& path, const QString& folder);
    /// The same, relative to the install directory.
    static QString defaultFileName(const QString& path, const QString& folder);
    static bool isOtherGetTextFile(const QFileInfo& file);

    /// A file that cannot be read counts as empty.
    explicit GetTextReader(const QString& path);

    /// The language's own name, between apostrophes at the head of a "default.po"; empty when there is none.
    QString readLabel() const;
    void readContent(TextItemSet& catalogue) const;

private:
    QByteArray content_;
};

} // namespace fennick::foundation
