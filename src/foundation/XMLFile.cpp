#include "foundation/XMLFile.h"

#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace fennick::foundation {

QString XmlElement::attribute(const QString& attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &std::pair<QString, QString>::first);
    return found == attributes.end() ? QString() : found->second;
}

std::optional<XmlDocument> XmlDocument::parse(const QString& text) {
    XmlDocument document;
    if (text.trimmed().isEmpty())
        return document;

    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        XmlElement element{reader.name().toString(), {}};
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            element.attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
        document.elements.push_back(std::move(element));
        reader.skipCurrentElement();
    }
    while (!reader.atEnd()) // whatever follows the root must be well-formed too
        reader.readNext();
    if (reader.hasError())
        return std::nullopt;
    return document;
}

QString XmlDocument::toText() const {
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartElement("root");
    for (const XmlElement& element : elements) {
        writer.writeEmptyElement(element.name);
        for (const auto& [name, value] : element.attributes)
            writer.writeAttribute(name, value);
    }
    writer.writeEndElement();
    return text.trimmed();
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
    const std::optional<QByteArray> bytes = platform::readFile(path_);
    return bytes ? XmlDocument::parse(QString::fromUtf8(bytes->constData(), bytes->size())) : std::nullopt;
}

bool XMLFile::write(const XmlDocument& document) const {
    return platform::writeFile(path_, document.toText().toUtf8());
}

} // namespace fennick::foundation
