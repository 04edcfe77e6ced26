/*
 * Turns flat XML text into elements and back, and ties that to whole files on disk. Both ways of
 * reading end in scanText(): parse() collects copies of the elements, while scan() hands them
 * straight to the caller. A result without a value stands for a failed read or a syntax error,
 * which keeps a damaged file apart from an empty document.
 */
#include "foundation/settings/XMLFile.h"

#include <QFileInfo>
#include <QStringBuilder>
#include <QXmlStreamReader>

#include <algorithm>

namespace fennick::foundation {

namespace {

// An equal text is left alone, so it goes on sharing its data with the copies that a visitor has
// kept.
void overwrite(QString& text, QStringView with) {
    if (text != with)
        text.setUnicode(with.data(), with.size());
}

/// One element is used over and over: a saved game has thousands, and they are nearly alike.
bool scanText(const QString& text, const XmlVisitor& visit) {
    // The reader would report a blank text as an error for want of a root.
    if (QStringView(text).trimmed().isEmpty())
        return true;

    XmlElement element;
    QXmlStreamReader reader(text);
    // Steps into the root, whose name is not checked.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        overwrite(element.name, reader.name());
        element.attributes.resize(attributes.size());
        for (qsizetype index = 0; index < attributes.size(); ++index) {
            overwrite(element.attributes[index].first, attributes[index].name());
            overwrite(element.attributes[index].second, attributes[index].value());
        }
        visit(element);
        // Moves on to the element's end tag, past nested content. Without this the next
        // readNextStartElement() would meet that end tag, return false and end the loop after one
        // element.
        reader.skipCurrentElement();
    }
    while (!reader.atEnd()) // whatever follows the root must be well-formed too
        reader.readNext();
    return !reader.hasError();
}

std::optional<QString> readText(const QString& path) {
    const std::optional<QByteArray> bytes = platform::readFile(path);
    return bytes ? std::optional(QString::fromUtf8(bytes->constData(), bytes->size())) : std::nullopt;
}

/// Leaves out the characters that XML cannot hold.
void appendEscaped(QString& text, const QString& value) {
    // Tabs and line breaks become numeric references, a line feed the one for 10, because a parser
    // turns raw ones in an attribute into spaces. Surrogate halves lie below U+FFFE and pass, so
    // characters beyond U+FFFF stay whole.
    for (const QChar character : value) {
        const char16_t code = character.unicode();
        if (code == u'\t' || code == u'\n' || code == u'\r')
            text += u"&#%1;"_qs.arg(static_cast<int>(code));
        else if (code == u'&' || code == u'<' || code == u'>' || code == u'"')
            text += QString(character).toHtmlEscaped();
        else if (code >= u' ' && code < QChar::ByteOrderSwapped)
            text += character;
    }
}

} // namespace

QString XmlElement::attribute(const QString& attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &std::pair<QString, QString>::first);
    return found == attributes.end() ? QString() : found->second;
}

std::optional<XmlDocument> XmlDocument::parse(const QString& text) {
    XmlDocument document;
    if (!scanText(text, [&](const XmlElement& element) { document.elements.push_back(element); }))
        return std::nullopt;
    return document;
}

// Not by QXmlStreamWriter: with it, saving a long game took most of a frame.
QString XmlDocument::toText() const {
    QString text = "<root>\n";
    for (const XmlElement& element : elements) {
        // Names go out unescaped, so they must be valid XML names.
        text += u"  <" % element.name;
        for (const auto& [name, value] : element.attributes) {
            text += u' ' % name % u"=\"";
            appendEscaped(text, value);
            text += u'"';
        }
        text += u"/>\n";
    }
    text += u"</root>";
    return text;
}

// The pointer leads into elements, so adding to that vector can invalidate it.
const XmlElement* XmlDocument::find(const QString& name) const {
    const auto found = std::ranges::find(elements, name, &XmlElement::name);
    return found == elements.end() ? nullptr : &*found;
}

XMLFile::XMLFile(const QString& relativePath, platform::Directory directory)
    : path_(platform::resolvePath(directory, relativePath)) {}

bool XMLFile::exists() const {
    return QFileInfo::exists(path_);
}

QDateTime XMLFile::modificationDate() const {
    return QFileInfo(path_).lastModified();
}

std::optional<XmlDocument> XMLFile::get() const {
    return exists() ? read() : XmlDocument();
}

std::optional<XmlDocument> XMLFile::read() const {
    const auto text = readText(path_);
    return text ? XmlDocument::parse(*text) : std::nullopt;
}

// A syntax error is found only after the elements before it have been visited, so on false the
// caller must discard what it has gathered.
bool XMLFile::scan(const XmlVisitor& visit) const {
    const auto text = readText(path_);
    return text && scanText(*text, visit);
}

bool XMLFile::write(const XmlDocument& document) const {
    return platform::writeFile(path_, document.toText().toUtf8());
}

} // namespace fennick::foundation
