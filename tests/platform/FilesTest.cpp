#include "platform/Files.h"
#include "support/Fixture.h"

#include <QDir>
#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

namespace fennick::platform {
namespace {

/// Makes writes fail as on a full disk, also for root, whom file permissions do not stop.
auto limitFileSizeTo(rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limited{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    return qScopeGuard([before, handler = std::signal(SIGXFSZ, SIG_IGN)] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

using FilesTest = test::Fixture;

TEST_F(FilesTest, AssetsAreFoundBesideTheProgram) {
    EXPECT_TRUE(readFile(installPath("assets/settings/locales/en_US/default.po")));
    EXPECT_FALSE(readFile(installPath("assets/missing")));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWholeAndIsReportedOnce) {
    const QString path = resolvePath(Directory::Storage, "new/folder/file");
    ASSERT_TRUE(writeFile(path, "old"));

    testing::internal::CaptureStderr();
    {
        const auto fullDisk = limitFileSizeTo(1000);
        EXPECT_FALSE(writeFile(path, QByteArray(2000, 'x'))); // fits into the write buffer
        EXPECT_FALSE(writeFile(path, QByteArray(200'000, 'x')));
    }
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()).count(path), 1);

    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), QStringList{"file"});
}

TEST_F(FilesTest, TheFirstWriteRemovesWhatAKilledProcessHasLeftAndNothingElse) {
    // Six letters of either case are what QSaveFile puts after the name, words and capitals included.
    const QStringList left{"file.DkPlRV", "file.aaaaaZ", "file.BACKUP", "file.Backup", "file.backup"};
    const QStringList kept{"file.DkPl1V",   "file.DkPlR", "file.DkPlRVx", "file.damaged",
                           "file.damaged2", "file.xml",   "other.DkPlRV", "xfile.DkPlRV"};
    for (const QString& name : left + kept)
        writeFile(storage.filePath(name), "left");

    ASSERT_TRUE(writeFile(storage.filePath("file"), "new"));
    QStringList expected = kept + QStringList{"file"};
    expected.sort();
    EXPECT_EQ(QDir(storage.path()).entryList(QDir::Files, QDir::Name), expected);
}

TEST_F(FilesTest, AFileSetAsideOverwritesNoEarlierOne) {
    const QString path = storage.filePath("file");
    for (const char* content : {"first", "second"}) {
        writeFile(path, content);
        setFileAside(path);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(readFile(path + ".damaged"), "first");
    EXPECT_EQ(readFile(path + ".damaged2"), "second");
}

} // namespace
} // namespace fennick::platform
