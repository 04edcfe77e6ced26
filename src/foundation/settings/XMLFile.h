#pragma once

// The app's XML files (settings, saved game) are all of one shape: a root element "root" with a flat list of empty
// elements that carry attributes. XmlDocument is that shape; XMLFile reads and writes one whole.

#include "platform/Files.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace fennick::foundation {

struct XmlElement {
    QString name;
    std::vector<std::pair<QString, QString>> attributes; // in the order in which they are written

    /// The empty text when the element has no such attribute.
    QString attribute(const QString& attributeName) const;

    bool operator==(const XmlElement&) const = default;
};

using XmlVisitor = std::function<void(const XmlElement&)>;

struct XmlDocument {
    std::vector<XmlElement> elements; // the root's children

    /// Nothing when the text is not well-formed. A text of blanks is the empty document.
    static std::optional<XmlDocument> parse(const QString& text);

    QString toText() const;
    bool empty() const { return elements.empty(); }
    /// The first element of that name, or null.
    const XmlElement* find(const QString& name) const;

    bool operator==(const XmlDocument&) const = default;
};

class XMLFile {
public:
    explicit XMLFile(const QString& relativePath, platform::Directory directory = platform::Directory::Storage);

    const QString& path() const { return path_; }
    bool exists() const;
    QDateTime modificationDate() const;

    /// Like read(), but a missing file is the empty document.
    std::optional<XmlDocument> get() const;
    /// Nothing when the file cannot be read or is not well-formed.
    std::optional<XmlDocument> read() const;
    /// Hands over one element after another and keeps none. False where read() would give nothing.
    bool scan(const XmlVisitor& visit) const;
    /// Replaces the file atomically. A failure leaves the old file whole and is reported on standard error.
    bool write(const XmlDocument& document) const;

private:
    QString path_;
};

} // namespace fennick::foundation
