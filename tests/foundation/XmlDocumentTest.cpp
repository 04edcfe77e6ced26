/*
 * Documents are written as text and parsed again, which shows that escaping and reading fit
 * together.
 */
#include "foundation/settings/XMLFile.h"
#include "support/Fixture.h"

namespace fennick::foundation {
namespace {

TEST(XmlDocumentTest, ElementsOfAnyShapeAndTextSurviveWritingAndReading) {
    // Repeated names, missing attributes and a character outside the 16-bit range are included on
    // purpose.
    const XmlDocument document{
        {{"first", {{"a", u"<&>\"' \t\r\n ü 🃏"_qs}, {"b", "2"}}}, {"second", {{"b", ""}}}, {"second", {}}}};
    EXPECT_EQ(XmlDocument::parse(document.toText()), document);
}

TEST(XmlDocumentTest, CharactersThatXmlCannotHoldAreLeftOut) {
    // The hyphen also ends the hexadecimal escape; without it the b would be read as another
    // digit.
    const XmlDocument document{{{"name", {{"value", u"a\x01\xffff-b"_qs}}}}};
    EXPECT_EQ(XmlDocument::parse(document.toText()).value().elements.at(0).attribute("value"), "a-b");
}

} // namespace
} // namespace fennick::foundation
