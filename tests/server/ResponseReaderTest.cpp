#include "server/ResponseReader.h"

#include "support/Fixture.h"

#include <gmock/gmock.h>

namespace fennick::server {
namespace {

TEST(ResponseReaderTest, FindsTheMarkersOutsideValuesOnly) {
    const std::pair<const char*, const char*> streamOfReply[] = {
        {"", ""},
        {"id:7\n", ""},
        {"Notice: old\nBEGIN\nid:7\nEND\nid:8\nEND", "\nid:7\n"},
        {"BEGINid:7\nEND", "id:7\n"},
        {"BEGINEND", ""},
        {"BEGIN\nid:7\n", "\nid:7\n"},
        {"BEGIN\nname:TomEND", "\nname:Tom"},
        {"BEGIN\nid:7END\n", "\nid:7"},
        {"ERROR", "ERROR"},
        {"Database: ERROR 17\nBEGIN\nid:7\nEND", "ERROR"},
        {"BEGIN\nid:7\nERROR: no such row\nEND", "ERROR"},
        {"BEGIN\nid:7\nEND\nstatus: ERROR", "ERROR"},
        {"NOT_ACTIVATED ERROR", "ERROR"},
        {"BEGIN\nid:7\nNOT_ACTIVATED\nEND", "NOT_ACTIVATED"},
        {"BEGIN\nname:LEGEND\nid:7\nEND", "\nname:LEGEND\nid:7\n"},
        {"BEGIN\nname:LEGEND\n", "\nname:LEGEND\n"},
        {"BEGIN\nname:TERROR\nlast:NOT_ACTIVATED\nEND", "\nname:TERROR\nlast:NOT_ACTIVATED\n"},
    };
    for (const auto& [reply, stream] : streamOfReply) {
        const ResponseReader reader(reply);
        EXPECT_EQ(reader.stream().toString(), stream) << reply;
        EXPECT_EQ(reader.isError(), QString(stream) == "ERROR") << reply;
        EXPECT_EQ(reader.isNotActivated(), QString(stream) == "NOT_ACTIVATED") << reply;
    }
}

TEST(ResponseReaderTest, TellsForeignTextFromABlankReply) {
    EXPECT_TRUE(ResponseReader("<html>Please log in</html>").isForeign());
    for (const char* reply : {"", " \r\n", "BEGIN", "ERROR", "NOT_ACTIVATED"})
        EXPECT_FALSE(ResponseReader(reply).isForeign()) << reply;
}

TEST(ResponseReaderTest, ReadsForwardOnly) {
    ResponseReader reader("BEGIN\nskipped:1\nid:   7\t  \nid:8\nplayer0 user_id[12]:9\nlast: x END");

    EXPECT_EQ(reader.getKeyValue("missing"), "");
    EXPECT_EQ(reader.getKeyValue("id"), "7\t");
    EXPECT_EQ(reader.getKeyValue("skipped"), "");
    EXPECT_EQ(reader.getKeyValue("id"), "8");
    EXPECT_EQ(reader.getKeyValue("id", 1), "");
    EXPECT_EQ(reader.getKeyValue("id", 12), "9");
    EXPECT_EQ(reader.getKeyValue("last"), " x ");
    EXPECT_EQ(reader.stream().toString(), "last: x ");
}

TEST(ResponseReaderTest, AKeyInsideAValueForgesNothing) {
    ResponseReader reader("BEGIN\nfirst_name[0]:x id[0]:7\nid[0]:31\nEND");
    EXPECT_EQ(reader.getUnsigned("id", 0), 31U);
    EXPECT_TRUE(reader.isEmpty());
}

TEST(ResponseReaderTest, AChatTextSpansLinesWhateverItSpells) {
    ResponseReader reader("BEGIN\nid:3\nmessage: SGV5IEND\nERRORAAA\nENDx\ncreated:2026-03-07 09:05:03\nEND");

    EXPECT_EQ(reader.getKeyValueAndTruncateStream("message", ResponseReader::PLAIN, "created:"),
              "SGV5IEND\nERRORAAA\nENDx\n");
    EXPECT_EQ(reader.getDateTime("created"), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    EXPECT_TRUE(reader.isEmpty());
}

TEST(ResponseReaderTest, JunkAndOverflowAreNoNumbers) {
    ResponseReader reader("BEGIN\nn:4294967295\nn:4294967296\nn:-1\nn:7x\nn:12\r\ni:-1\ni:one\nEND");
    for (const std::uint32_t expected : {4294967295U, 0U, 0U, 0U, 12U})
        EXPECT_EQ(reader.getUnsigned("n"), expected);
    EXPECT_EQ(reader.getInteger("i"), -1);
    EXPECT_EQ(reader.getInteger("i"), std::nullopt);
    EXPECT_EQ(reader.getInteger("i"), std::nullopt);
}

TEST(ResponseReaderTest, AListKeepsPartialRecordsAndEndsAtStrayText) {
    ResponseReader reader("BEGIN\na[0]:1\nb[0]:2\nb[1]:3\n\na[2]:4END");
    const auto records = reader.readRecords([&](int index) {
        const QString a = reader.getKeyValue("a", index);
        return QString(a + "/" + reader.getKeyValue("b", index));
    });
    EXPECT_THAT(records, testing::ElementsAre("1/2", "/3"));
}

} // namespace
} // namespace fennick::server
