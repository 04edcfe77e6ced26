/*
 * Plays both the test and the app's runs with one program. The parent starts the daemons and
 * launches itself again through runApp(). The child knows its role by an environment variable,
 * does the app's part in SetUp() and exits before the test body. Its answer comes back as the last
 * line of standard output.
 */
#include "support/KeychainFixture.h"

#include "platform/Files.h"
#include "platform/core/ProcessWide.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLocalServer>

#include <cstdio>

namespace fennick::test {

namespace {

constexpr const char* WORD_VARIABLE = "FENNICK_TEST_WORD";
constexpr const char* BUS_VARIABLE = "FENNICK_TEST_BUS";
/// Only for what would otherwise never end.
constexpr int PATIENCE_MILLISECONDS = 120'000;

} // namespace

KeychainFixture::KeychainFixture() {
    // The environment begins empty, so children get only what is inserted here. PATH is needed to
    // find the daemons.
    environment_.insert("PATH", qEnvironmentVariable("PATH"));
    environment_.insert("HOME", home_.path());
    environment_.insert("TMPDIR", home_.path());
    environment_.insert("XDG_RUNTIME_DIR", home_.path());
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + busPath_);
    // A second copy, because the child's main() overwrites the usual variable. SetUp() puts it
    // back.
    environment_.insert(BUS_VARIABLE, "unix:path=" + busPath_);
    environment_.insert("ASAN_OPTIONS", "detect_leaks=0"); // the keychain's libraries never free their state
}

KeychainFixture::~KeychainFixture() {
    // The keyring is a client of the bus, so it ends first. For a daemon that never started, both
    // calls return at once.
    for (QProcess* daemon : {&keyring_, &bus_}) {
        daemon->terminate();
        daemon->waitForFinished();
    }
}

void KeychainFixture::SetUp() {
    if (!qEnvironmentVariableIsSet(WORD_VARIABLE))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv(BUS_VARIABLE)); // every test program starts without a bus
    const QString found = actAsTheApp(qEnvironmentVariable(WORD_VARIABLE));
    platform::resetProcessWideState(); // as at the end of the app, which waits for the keychain
    std::printf("%s", qPrintable(found));
    // Leaves before GoogleTest can print anything after the answer.
    std::exit(0);
}

QString KeychainFixture::appHome() const {
    // In a child, home_ is a new folder of its own. The shared one is in HOME.
    return qEnvironmentVariableIsSet(WORD_VARIABLE) ? qEnvironmentVariable("HOME") : home_.path();
}

void KeychainFixture::start(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted(-1)) << program.toStdString();
}

void KeychainFixture::startKeyring() {
    start(bus_, "dbus-daemon", {"--session", "--print-address", "--address=unix:path=" + busPath_});
    // The printed address shows that the bus is listening.
    ASSERT_TRUE(bus_.waitForReadyRead(-1));
    start(keyring_, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    keyring_.write("login password");
    // The daemon reads the password up to the end of its input.
    keyring_.closeWriteChannel();
    keyring_.waitForBytesWritten(-1);
    // A started process may not yet have claimed its name on the bus, so this polls.
    for (const QDeadlineTimer deadline(PATIENCE_MILLISECONDS); !keyringAnswers();)
        ASSERT_FALSE(deadline.hasExpired());
}

// Takes the same socket path as startKeyring(), so a test uses one or the other.
void KeychainFixture::startSilentBus() {
    auto server = std::make_unique<QLocalServer>();
    ASSERT_TRUE(server->listen(busPath_));
    silentBus_ = std::move(server);
}

std::string KeychainFixture::runApp(const QString& word) {
    environment_.insert(WORD_VARIABLE, word);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess app;
    start(app, QCoreApplication::applicationFilePath(),
          {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    EXPECT_TRUE(app.waitForFinished(PATIENCE_MILLISECONDS));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << app.readAllStandardError().toStdString();
    // Skips GoogleTest's own lines before the answer, which must therefore be a single line: of
    // "a\nb" only "b" would arrive.
    return app.readAllStandardOutput().split('\n').last().toStdString();
}

// Only a different answer is tried again; a run that hangs or crashes still fails the test. The
// deadline is checked between runs.
bool KeychainFixture::someRunFinds(const QString& word, const std::string& expected) {
    for (const QDeadlineTimer deadline(PATIENCE_MILLISECONDS); !deadline.hasExpired();) {
        if (runApp(word) == expected)
            return true;
    }
    return false;
}

// Searches for the secret's UTF-8 bytes, in hidden files too. A file without a readable value
// counts as empty.
void KeychainFixture::expectInNoFile(const QString& secret) const {
    for (QDirIterator files(home_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        EXPECT_FALSE(platform::readFile(files.next()).value_or("").contains(secret.toUtf8()))
            << files.filePath().toStdString();
}

bool KeychainFixture::keyringAnswers() {
    QProcess query;
    start(query, "dbus-send",
          {"--print-reply", "--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.GetNameOwner",
           "string:org.freedesktop.secrets"});
    return query.waitForFinished(-1) && query.exitCode() == 0;
}

} // namespace fennick::test
