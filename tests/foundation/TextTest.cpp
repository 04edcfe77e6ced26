/*
 * The text helpers and the Base64 decoder are checked on plain inputs and results, mostly at their
 * edges: empty texts, empty padding and foreign characters.
 */
#include "foundation/Decoder.h"
#include "foundation/StringOperation.h"
#include "support/Fixture.h"

#include <QRegularExpression>

namespace fennick::foundation {
namespace {

using Text = StringOperation;

TEST(StringOperationTest, TrimsPadsAndFormats) {
    // allTrim removes spaces only, so a tab or a no-break space stays and shields what is behind
    // it. rightPad adds the whole filler until the length is reached, so "a" grows to "axy" and
    // then "axyxy", past the 4 asked for. An empty filler must return at once, as it could never
    // reach the length.
    const std::pair<QString, QString> cases[] = {
        {Text::allTrim("  a b  "), "a b"},
        {Text::allTrim("   "), ""},
        {Text::allTrim(" \ta\u00A0 "), "\ta\u00A0"},
        {Text::leftTrim("00100", "0"), "100"},
        {Text::rightTrim("00100", "0"), "001"},
        {Text::leftTrim("a", ""), "a"},
        {Text::leftPad("7", 2, "0"), "07"},
        {Text::leftPad("123", 2, "0"), "123"},
        {Text::rightPad("a", 4, "xy"), "axyxy"},
        {Text::rightPad("a", 4, ""), "a"},
        {Text::reverse("abc"), "cba"},
        {Text::formattedTitleCase("únor a"), "Únor a"},
        {Text::formattedTitleCase(""), ""},
        {Text::formattedPath(""), ""},
        {Text::formattedPath("a"), "a/"},
        {Text::formattedPath("a/"), "a/"},
        {Text::formattedResolutionInPixels(1079.6, 2340.4), "1080×2340px"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(StringOperationTest, FindsAnEmailAddressAnywhereInAText) {
    for (const QString text : {"a@b.cd", "A@B.CD", "write to a.b+c@d-e.org today"})
        EXPECT_TRUE(text.contains(Text::regExpEmail())) << qPrintable(text);
    for (const QString text : {"a@b.c", "a@bcd", "@b.cd", ""})
        EXPECT_FALSE(text.contains(Text::regExpEmail())) << qPrintable(text);
}

TEST(DecoderTest, SkipsForeignCharactersAndStopsAtThePadding) {
    // The ten characters before the padding carry 60 bits: seven bytes, with four bits left over.
    // END consists of valid Base64 letters, so only the stop at the padding keeps it out.
    for (const char* base64 : {"R3LDvMOfZQ==", "R3LD\r\nvMOfZQ==\n", "R3LDvMOfZQ\n", "R3LDvMOfZQ==\nEND"})
        EXPECT_EQ(Decoder::decodeToText(base64), "Grüße") << base64;
    EXPECT_EQ(Decoder::decodeToText("=QQ"), "");
}

} // namespace
} // namespace fennick::foundation
