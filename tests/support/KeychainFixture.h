#pragma once

// Runs the system's keychain for real, in child processes with a home and a session bus of their own, so that the
// developer's keyring is never touched. A child is this test program again, running the same test, and stands for one
// run of the app: in it, the fixture calls actAsTheApp() in place of the test.
//
//     struct LoginTest : test::KeychainFixture {
//         QString actAsTheApp(const QString& word) override { ...; return what the run has found; }
//     };
//     TEST_F(LoginTest, ...) { startKeyring(); EXPECT_EQ(runApp("hunter2"), "..."); }

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fennick::test {

class KeychainFixture : public testing::Test {
protected:
    KeychainFixture();
    ~KeychainFixture() override;

    void SetUp() override;

    /// One run of the app, given the test's word. What it returns is what runApp() returns.
    virtual QString actAsTheApp(const QString& word) = 0;
    /// The home folder, which the test and every run of the app share.
    [[nodiscard]] QString appHome() const;

    /// Without it, the app finds no keychain.
    void startKeyring();
    /// Which runs a keychain would serve, but nothing answers there.
    void startSilentBus();
    std::string runApp(const QString& word);
    /// The app gives up on a slow keychain, so on a busy machine any one run may fail to read or to write.
    bool someRunFinds(const QString& word, const std::string& expected);
    void expectInNoFile(const QString& secret) const;

private:
    void start(QProcess& process, const QString& program, const QStringList& arguments);
    bool keyringAnswers();

    QTemporaryDir home_;
    QString busPath_ = home_.filePath("bus");
    QProcessEnvironment environment_;
    QProcess bus_;
    QProcess keyring_;
    std::unique_ptr<QObject> silentBus_;
};

} // namespace fennick::test
