/*
 * Checks how ProtectedStorage caches a secret, first against mocked load() and save(), then
 * against a real keychain. The mocked tests count the calls that get through read() and write().
 * The keychain tests start runs of the app through the fixture, which calls actAsTheApp(). Each
 * run returns one line of text, and the tests compare these lines to see what one run left for the
 * next.
 */
#include "platform/ProtectedStorage.h"
#include "support/KeychainFixture.h"

#include <gmock/gmock.h>

namespace fennick::platform {
namespace {

using ::testing::Return;
using ::testing::StartsWith;

// Replaces just the two calls that reach the device, so the code under test is the inherited
// read() and write().
struct MockStorage : ProtectedStorage {
    MOCK_METHOD(QString, load, (const QString&), (override));
    MOCK_METHOD(bool, save, (const QString&, const QString&), (override));
};

TEST(ProtectedStorageTest, ReadsOnceAndWritesOnlyChanges) {
    MockStorage storage;
    EXPECT_CALL(storage, load(QString("key"))).WillOnce(Return("old"));
    EXPECT_CALL(storage, save(QString("key"), QString("new"))).WillOnce(Return(true));
    EXPECT_CALL(storage, save(QString("key"), QString())).WillOnce(Return(true));

    EXPECT_EQ(storage.read("key"), "old");
    // The loaded value is "old", so writing "old" saves nothing. The first "new" is saved and its
    // repetition is not; the first "" is saved as an empty string and its repetition is not. A
    // skipped save still returns true.
    for (const char* secret : {"old", "new", "new", "", ""})
        EXPECT_TRUE(storage.write("key", secret)) << secret;
    EXPECT_EQ(storage.read("key"), std::nullopt);
}

TEST(ProtectedStorageTest, ARefusedSecretIsReportedAndLastsForTheRun) {
    MockStorage storage;
    EXPECT_CALL(storage, load(QString("key"))).WillOnce(Return(""));
    EXPECT_CALL(storage, save(QString("key"), QString("first"))).WillOnce(Return(false));
    EXPECT_CALL(storage, save(QString("key"), QString("second"))).WillOnce(Return(true));

    EXPECT_FALSE(storage.write("key", "first"));
    // The same word gives false again without a second save(), which WillOnce would report. The
    // refusal is remembered together with the word, and read() still returns it.
    EXPECT_FALSE(storage.write("key", "first")) << "asked again";
    EXPECT_EQ(storage.read("key"), "first");
    EXPECT_TRUE(storage.write("key", "second"));
}

/// Each run of the app reads the secret, writes the test's word, and tells what it found before and after, and
/// whether the keychain has kept the word.
struct KeychainTest : test::KeychainFixture {
    static constexpr const char* SECRET = "correct-horse";

    QString actAsTheApp(const QString& word) override {
        auto keychain = ProtectedStorage::makeDefault();
        const QString before = keychain->read("password").value_or("none");
        const bool kept = keychain->write("password", word);
        // Gives, for example, "none/correct-horse unkept": found before, found after, and the
        // result of write().
        return before + '/' + keychain->read("password").value_or("none") + (kept ? " kept" : " unkept");
    }
};

TEST_F(KeychainTest, ASecretOutlivesTheRunUntilItIsEmptied) {
    ASSERT_NO_FATAL_FAILURE(startKeyring());
    // The end of the line is left open here; that the word was kept is required by the next
    // expectation.
    EXPECT_THAT(runApp(SECRET), StartsWith("none/correct-horse"));
    EXPECT_TRUE(someRunFinds(SECRET, "correct-horse/correct-horse kept"));
    expectInNoFile(SECRET);
    EXPECT_TRUE(someRunFinds("", "correct-horse/none kept"));
    EXPECT_TRUE(someRunFinds("", "none/none kept"));
}

TEST_F(KeychainTest, WithoutAKeychainASecretLastsForTheRun) {
    EXPECT_EQ(runApp(SECRET), "none/correct-horse unkept");
    expectInNoFile(SECRET);
    // The word of the previous run is gone, so "none" comes first. Emptying what is already empty
    // counts as kept even without a keychain.
    EXPECT_EQ(runApp(""), "none/none kept");
}

TEST_F(KeychainTest, AKeychainThatNeverAnswersHoldsUpNeitherStartNorExit) {
    ASSERT_NO_FATAL_FAILURE(startSilentBus());
    EXPECT_EQ(runApp(SECRET), "none/correct-horse unkept");
}

} // namespace
} // namespace fennick::platform
