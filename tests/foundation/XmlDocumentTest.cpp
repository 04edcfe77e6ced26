#include "foundation/XMLFile.h"
#include "support/Fixture.h"

namespace fennick::foundation {
namespace {

TEST(XmlDocumentTest, ElementsOfAnyShapeAndTextSurviveWritingAndReading) {
    const XmlDocument document{
        {{"first", {{"a", u"<&>\"' \t\r\n ü 🃏"_qs}, {"b", "2"}}}, {"second", {{"b", ""}}}, {"second", {}}}};
    EXPECT_EQ(XmlDocument::parse(document.toText()), document);
}

TEST(XmlDocumentTest, CharactersThatXmlCannotHoldAreLeftOut) {
    const XmlDocument document{{{"name", {{"value", u"a\x01\xffff-b"_qs}}}}};
    EXPECT_EQ(XmlDocument::parse(document.toText()).value().elements.at(0).attribute("value"), "a-b");
}

TEST(XmlDocumentTest, ADamagedFileReadsAlikeWhateverItsFirstLine) {
    const QString lines = "\n  <a b=\"-1\" c=\"x\"/>\n  <d/>\n  <a b=\"\"/>\n</root>";
    for (qsizetype position = 0; position < lines.size(); ++position) {
        for (const char* damage : {"", " ", "b", "1", "-", "<", ">", "/", "&", "=", "\"", "\n", "ä"}) {
            const QString damaged = QString(lines).replace(position, 1, damage);
            // The blank keeps the file from the short cut for plain lines.
            EXPECT_EQ(XmlDocument::parse("<root>" + damaged), XmlDocument::parse("<root >" + damaged))
                << qPrintable(damaged);
        }
    }
}

} // namespace
} // namespace fennick::foundation
