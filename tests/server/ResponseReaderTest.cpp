#include "server/ResponseReader.h"

#include "support/Fixture.h"

#include <gmock/gmock.h>

namespace fennick::server {
namespace {

TEST(ResponseReaderTest, TellsMarkersAndWholeFramesFromDamage) {
    // F: a frame whose id reads as 7 or, without a number, holds nothing; D: damaged.
    const std::pair<const char*, const char*> kindOfReply[] = {
        {"Notice: old\nBEGIN\nid:7\nEND\nid:8\nEND", "F7"},
        {"BEGINid:7\nEND", "F7"},
        {"BEGIN\n\nid:7\n \nEND\n", "F7"},
        {"BEGIN\nid:7END", "F7"},
        {"BEGIN\nid:7END\n", "F7"},
        {"BEGIN\nname:LEGEND\nid:7\nEND", "F7"},
        {"BEGIN\nname:TERROR\nlast:NOT_ACTIVATED\nid:7\nEND", "F7"},
        {"BEGINEND", "F"},
        {"BEGIN\nEND", "F"},
        {"ERROR", "E"},
        {"Database: ERROR 17\nBEGIN\nid:7\nEND", "E"},
        {"BEGIN\nid:7\nERROR: no such row\nEND", "E"},
        {"BEGIN\nid:7\nEND\nstatus: ERROR", "E"},
        {"NOT_ACTIVATED ERROR", "E"},
        {"BEGIN\nid:7\nNOT_ACTIVATED\nEND", "N"},
        {"", "D"},
        {" \r\n", "D"},
        {"id:7\n", "D"},
        {"<html>Please log in</html>", "D"},
        {"BEGIN", "D"},
        {"BEGIN\nid:7\n", "D"},
        {"BEGIN\nid:7\nEN", "D"},
        {"BEGIN\nname:LEGEND\n", "D"},
        {"BEGIN\nid:7\n7\nEND", "D"},
        {"BEGIN\n:7\nid:7\nEND", "D"},
        {"BEGIN\nid:7\nnoteEND", "D"},
    };
    for (const auto& [reply, kind] : kindOfReply) {
        ResponseReader reader(reply);
        const QString expected(kind);
        EXPECT_EQ(reader.isError(), expected == "E") << reply;
        EXPECT_EQ(reader.isNotActivated(), expected == "N") << reply;
        EXPECT_EQ(reader.damaged(), expected == "D") << reply;
        if (expected == "F7") {
            EXPECT_EQ(reader.getUnsigned("id"), 7U) << reply;
        } else if (expected == "F") {
            EXPECT_TRUE(reader.isEmpty()) << reply;
        }
        EXPECT_EQ(reader.damaged(), expected == "D") << reply;
    }
}

TEST(ResponseReaderTest, ReadsForwardOnlyByWholeKeys) {
    ResponseReader reader("BEGIN\nskipped:1\nid:   7\t  \nid:8\nplayer0 id[12]:9\nn:12\r\ni:-1\nlast: x \nEND");

    EXPECT_EQ(reader.getKeyValue("id"), "7\t");
    EXPECT_EQ(reader.getKeyValue("id"), "8");
    EXPECT_EQ(reader.getUnsigned("player0 id", 12), 9U);
    EXPECT_EQ(reader.getUnsigned("n"), 12U);
    EXPECT_EQ(reader.getInteger("i"), -1);
    EXPECT_EQ(reader.getKeyValue("last"), "x");
    EXPECT_TRUE(reader.isEmpty());
    EXPECT_FALSE(reader.damaged());
}

TEST(ResponseReaderTest, AKeyThatIsMissingOrANumberThatDoesNotFitDamagesTheReply) {
    using Read = std::function<void(ResponseReader&)>;
    const auto text = [](const char* key, int index = ResponseReader::PLAIN) {
        return Read([=](ResponseReader& reader) { reader.getKeyValue(key, index); });
    };
    const auto count = [](const char* key) { return Read([=](ResponseReader& reader) { reader.getUnsigned(key); }); };
    const auto integer = [](const char* key) { return Read([=](ResponseReader& reader) { reader.getInteger(key); }); };
    const std::tuple<const char*, Read, bool> cases[] = {
        {"n:4294967295", count("n"), false},
        {"d:", text("d"), false},
        {"x:1", text("n"), true},
        {"n[0]:1", text("n", 1), true},
        {"player0 id:3", text("id"), true},
        {"first_name[0]:x id[0]:7", text("id", 0), true},
        {"n:4294967296", count("n"), true},
        {"n:-1", count("n"), true},
        {"n:7x", count("n"), true},
        {"n:", count("n"), true},
        {"i:one", integer("i"), true},
        {"i:2147483648", integer("i"), true},
    };
    for (const auto& [lines, read, damages] : cases) {
        ResponseReader reader(QString("BEGIN\n") + lines + "\nlast:1\nEND");
        read(reader);
        EXPECT_EQ(reader.damaged(), damages) << lines;
        // Once damaged, the reply yields nothing more.
        EXPECT_EQ(reader.getKeyValue("last"), damages ? "" : "1") << lines;
    }

    ResponseReader passedOver("BEGIN\na:1\nb:2\nEND");
    EXPECT_EQ(passedOver.getKeyValue("b"), "2");
    EXPECT_EQ(passedOver.getKeyValue("a"), "");
    EXPECT_TRUE(passedOver.damaged());
}

TEST(ResponseReaderTest, OnlyTheRouteThatSaysSoHasAValueThatSpansLines) {
    const QString reply = "BEGIN\nid:3\nmessage: SGV5IEND\nERRORAAA\nENDx\ncreated:2026-03-07 09:05:03\nEND";

    ResponseReader chat(reply, "message");
    EXPECT_EQ(chat.getKeyValue("message"), "SGV5IEND\nERRORAAA\nENDx");
    EXPECT_EQ(chat.getDateTime("created"), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    EXPECT_TRUE(chat.isEmpty());
    EXPECT_FALSE(chat.damaged());

    EXPECT_TRUE(ResponseReader(reply).isError());
    ResponseReader last("BEGIN\nmessage:SGV5\nSGV5\nEND", "message");
    EXPECT_EQ(last.getKeyValue("message"), "SGV5\nSGV5");
    EXPECT_TRUE(ResponseReader("BEGIN\nid:3\nname:SGV5\nSGV5\nEND", "message").damaged());
}

TEST(ResponseReaderTest, AListTakesWholeRecordsUpToTheNumberAskedFor) {
    const auto read = [](const char* payload, std::uint32_t maxRecords) {
        ResponseReader reader(QString("BEGIN\n") + payload + "END");
        const auto records = reader.readRecords(
            [&](int index) {
                const QString a = reader.getKeyValue("a", index);
                return QString(a + "/" + reader.getKeyValue("b", index));
            },
            maxRecords);
        return reader.damaged() ? QStringList{"damaged"} : QStringList(records.begin(), records.end());
    };
    const char* list = "first_result:1\na[0]:1\nskipped[0]:x\nb[0]:2\na[1]:3\nb[1]:4\n\nnote:x\n";

    EXPECT_THAT(read(list, 10), testing::ElementsAre("1/2", "3/4"));
    EXPECT_THAT(read(list, 1), testing::ElementsAre("1/2"));
    EXPECT_THAT(read("", 10), testing::IsEmpty());
    EXPECT_THAT(read("a[0]:1\nb[0]:2\nb[1]:4\n", 10), testing::ElementsAre("damaged"));
    EXPECT_THAT(read("a[0]:1\nb[0]:2\na[2]:3\nb[2]:4\n", 10), testing::ElementsAre("damaged"));
}

TEST(ResponseReaderTest, ATextIsCutWithoutHalvingACharacter) {
    ResponseReader reader(u"BEGIN\nname:Thomas\nsmile:ab\U0001F600\nEND"_qs);
    EXPECT_EQ(reader.getText("name", ResponseReader::PLAIN, 4), "Thom");
    EXPECT_EQ(reader.getText("smile", ResponseReader::PLAIN, 3), "ab");
    EXPECT_EQ(ResponseReader::cut(u"ab\U0001F600"_qs, 4), u"ab\U0001F600"_qs);
}

} // namespace
} // namespace fennick::server
