#include "platform/ProtectedStorage.h"
#include "platform/Files.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cstdio>

namespace fennick::platform {
namespace {

using ::testing::Return;

struct MockStorage : ProtectedStorage {
    MOCK_METHOD(QString, load, (const QString&), (override));
    MOCK_METHOD(void, save, (const QString&, const QString&), (override));
};

TEST(ProtectedStorageTest, ReadsOnceAndWritesOnlyChanges) {
    MockStorage storage;
    EXPECT_CALL(storage, load(QString("key"))).WillOnce(Return("old"));
    EXPECT_CALL(storage, save(QString("key"), QString("new")));
    EXPECT_CALL(storage, save(QString("key"), QString()));

    EXPECT_EQ(storage.read("key"), "old");
    for (const char* secret : {"old", "new", "new", "", ""})
        storage.write("key", secret);
    EXPECT_EQ(storage.read("key"), std::nullopt);
}

/// Runs the real keychain in child processes with a home and a session bus of their own, so that the developer's
/// keyring is never touched. A child is this program again, and stands for one run of the app.
class KeychainTest : public testing::Test {
protected:
    static constexpr const char* SECRET = "correct-horse";
    static constexpr const char* SECRET_VARIABLE = "FENNICK_TEST_SECRET";
    static constexpr const char* BUS_VARIABLE = "FENNICK_TEST_BUS";
    /// Only for what would otherwise never end.
    static constexpr int PATIENCE_MILLISECONDS = 120'000;

    KeychainTest() {
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("HOME", home.path());
        environment.insert("TMPDIR", home.path());
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + busPath);
        environment.insert(BUS_VARIABLE, "unix:path=" + busPath);
        environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // the keychain's libraries never free their state
    }

    ~KeychainTest() override {
        for (QProcess* daemon : {&keyring, &bus}) {
            daemon->terminate();
            daemon->waitForFinished();
        }
    }

    void SetUp() override {
        if (qEnvironmentVariableIsSet(SECRET_VARIABLE))
            actAsTheApp();
    }

    void start(QProcess& process, const QString& program, const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(-1)) << program.toStdString();
    }

    void startKeyring() {
        start(bus, "dbus-daemon", {"--session", "--print-address", "--address=unix:path=" + busPath});
        ASSERT_TRUE(bus.waitForReadyRead(-1));
        start(keyring, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        keyring.write("login password");
        keyring.closeWriteChannel();
        keyring.waitForBytesWritten(-1);
        for (const QDeadlineTimer deadline(PATIENCE_MILLISECONDS); !keyringAnswers();)
            ASSERT_FALSE(deadline.hasExpired());
    }

    /// What a run finds at its start and, after a slash, what it has once it has written the secret.
    std::string runAppWriting(const QString& secret) {
        environment.insert(SECRET_VARIABLE, secret);
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        QProcess app;
        start(app, QCoreApplication::applicationFilePath(), {"--gtest_filter=KeychainTest." + QString(test.c_str())});
        EXPECT_TRUE(app.waitForFinished(PATIENCE_MILLISECONDS));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        return app.readAllStandardOutput().split('\n').last().toStdString();
    }

    /// The app gives up on a slow keychain, so on a busy machine any one run may fail to read or to write.
    bool someRunWriting(const QString& secret, const std::string& expected) {
        for (const QDeadlineTimer deadline(PATIENCE_MILLISECONDS); !deadline.hasExpired();) {
            if (runAppWriting(secret) == expected)
                return true;
        }
        return false;
    }

    void expectSecretInNoFile() const {
        for (QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();)
            EXPECT_FALSE(readFile(files.next()).value_or("").contains(SECRET)) << files.filePath().toStdString();
    }

    QTemporaryDir home;
    QString busPath = home.filePath("bus");

private:
    [[noreturn]] static void actAsTheApp() {
        qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv(BUS_VARIABLE)); // every test program starts without a bus
        auto keychain = ProtectedStorage::makeDefault();
        const QString before = keychain->read("password").value_or("none");
        keychain->write("password", qEnvironmentVariable(SECRET_VARIABLE));
        std::printf("%s/%s", qPrintable(before), qPrintable(keychain->read("password").value_or("none")));
        keychain.reset();
        std::exit(0);
    }

    bool keyringAnswers() {
        QProcess query;
        start(query, "dbus-send",
              {"--print-reply", "--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.GetNameOwner",
               "string:org.freedesktop.secrets"});
        return query.waitForFinished(-1) && query.exitCode() == 0;
    }

    QProcessEnvironment environment;
    QProcess bus;
    QProcess keyring;
};

TEST_F(KeychainTest, ASecretOutlivesTheRunUntilItIsEmptied) {
    ASSERT_NO_FATAL_FAILURE(startKeyring());
    EXPECT_EQ(runAppWriting(SECRET), "none/correct-horse");
    EXPECT_TRUE(someRunWriting(SECRET, "correct-horse/correct-horse"));
    expectSecretInNoFile();
    EXPECT_TRUE(someRunWriting("", "correct-horse/none"));
    EXPECT_TRUE(someRunWriting("", "none/none"));
}

TEST_F(KeychainTest, WithoutAKeychainASecretLastsForTheRun) {
    EXPECT_EQ(runAppWriting(SECRET), "none/correct-horse");
    expectSecretInNoFile();
    EXPECT_EQ(runAppWriting(""), "none/none");
}

TEST_F(KeychainTest, AKeychainThatNeverAnswersHoldsUpNeitherStartNorExit) {
    QLocalServer silentBus;
    ASSERT_TRUE(silentBus.listen(busPath));
    EXPECT_EQ(runAppWriting(SECRET), "none/correct-horse");
}

} // namespace
} // namespace fennick::platform
