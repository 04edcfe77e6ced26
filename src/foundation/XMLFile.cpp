#include "foundation/XMLFile.h"

#include <QFileInfo>
#include <QStringBuilder>
#include <QXmlStreamReader>

#include <algorithm>
#include <span>
#include <string_view>

namespace fennick::foundation {

namespace {

constexpr QStringView ROOT_START = u"<root>";
constexpr char16_t LINE_START[] = u"\n  <";

void overwrite(QString& text, QStringView with) {
    if (text != with)
        text.setUnicode(with.data(), with.size());
}

void setAttribute(XmlElement& element, std::size_t index, QStringView name, QStringView value) {
    if (index == element.attributes.size())
        element.attributes.emplace_back();
    overwrite(element.attributes[index].first, name);
    overwrite(element.attributes[index].second, value);
}

/// Reads elements that stand exactly as toText() writes them, with only letters in their names and nothing but letters,
/// digits and hyphens in their values. Those are all the lines of a saved game, for which QXmlStreamReader alone would
/// need most of a frame. Whatever is different, right or wrong, is left to it.
class PlainLines {
public:
    explicit PlainLines(QStringView text) : rest_(text) {}

    /// Where the line is not plain, the element is spoiled and the reader is of no further use.
    bool read(XmlElement& element) {
        const QStringView name = skip(LINE_START) ? takeWhile(isLetter) : QStringView();
        overwrite(element.name, name);
        std::size_t count = 0;
        while (skip(u" ")) {
            if (!readAttribute(element, count++))
                return false;
        }
        element.attributes.resize(count);
        return !name.isEmpty() && skip(u"/>");
    }

    [[nodiscard]] QStringView rest() const { return rest_; }

private:
    static bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
    static bool isPlain(QChar c) { return (c >= u'0' && c <= u'9') || c == u'-' || isLetter(c); }

    bool readAttribute(XmlElement& element, std::size_t index) {
        const QStringView name = takeWhile(isLetter);
        const auto isSame = [name](const auto& earlier) { return earlier.first == name; };
        if (name.isEmpty() || std::ranges::any_of(std::span(element.attributes).first(index), isSame) || !skip(u"=\""))
            return false;
        setAttribute(element, index, name, takeWhile(isPlain));
        return skip(u"\"");
    }

    bool skip(std::u16string_view expected) {
        const bool found = std::u16string_view(rest_.utf16(), rest_.size()).starts_with(expected);
        if (found)
            rest_ = rest_.sliced(std::ssize(expected));
        return found;
    }

    QStringView takeWhile(bool (*accepts)(QChar)) {
        const QStringView taken(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), accepts));
        rest_ = rest_.sliced(taken.size());
        return taken;
    }

    QStringView rest_;
};

/// Hands over the plain elements with which the root begins, and returns the document without them.
QString scanPlainLines(const QString& text, const XmlVisitor& visit) {
    if (!text.startsWith(ROOT_START))
        return text;
    QStringView unread = QStringView(text).sliced(ROOT_START.size());
    XmlElement element;
    for (PlainLines lines(unread); lines.read(element); unread = lines.rest())
        visit(element);
    return ROOT_START % unread;
}

/// One element is used over and over: a saved game has thousands, and they are nearly alike.
bool scanText(const QString& text, const XmlVisitor& visit) {
    if (QStringView(text).trimmed().isEmpty())
        return true;

    XmlElement element;
    QXmlStreamReader reader(scanPlainLines(text, visit));
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        overwrite(element.name, reader.name());
        std::size_t count = 0;
        for (const QXmlStreamAttribute& attribute : attributes)
            setAttribute(element, count++, attribute.name(), attribute.value());
        element.attributes.resize(count);
        visit(element);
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
    QString text = ROOT_START.toString();
    for (const XmlElement& element : elements) {
        text += LINE_START % element.name;
        for (const auto& [name, value] : element.attributes) {
            text += u' ' % name % u"=\"";
            appendEscaped(text, value);
            text += u'"';
        }
        text += u"/>";
    }
    text += u"\n</root>";
    return text;
}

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

bool XMLFile::scan(const XmlVisitor& visit) const {
    const auto text = readText(path_);
    return text && scanText(*text, visit);
}

bool XMLFile::write(const XmlDocument& document) const {
    return platform::writeFile(path_, document.toText().toUtf8());
}

} // namespace fennick::foundation
