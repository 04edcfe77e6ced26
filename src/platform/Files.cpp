#include "platform/Files.h"

#include "platform/BuildConfiguration.h"
#include "platform/core/ProcessWide.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace fennick::platform {

namespace {

/// By path.
struct Writes {
    QSet<QString> begun;
    QSet<QString> failed;
};

/// A process that is killed while it replaces a file leaves QSaveFile's copy: the name, a dot and six random ASCII
/// letters, any six, so an ending that reads as a word may be one too. Other names, such as those of files set aside,
/// stay.
void removeUnfinishedCopies(const QFileInfo& file) {
    const QRegularExpression unfinished(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + R"(\.[A-Za-z]{6})"));
    QDir folder = file.dir();
    for (const QString& name : folder.entryList(QDir::Files).filter(unfinished))
        folder.remove(name);
}

class SavingFileWriter final : public FileWriter {
    std::optional<QString> replace(const QString& path, const QByteArray& content) override {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        // The explicit flush matters: commit() overlooks a failure of its own one and would put a cut file in place.
        if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit())
            return std::nullopt;
        return file.errorString();
    }
};

} // namespace

Directories::Directories()
    : install(QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(configuration::DATA_FROM_PROGRAM))),
      storage(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fennick") {}

QString resolvePath(Directory directory, const QString& relativePath) {
    const Directories& directories = processWide<Directories>();
    return QDir(directory == Directory::Install ? directories.install : directories.storage).filePath(relativePath);
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

std::unique_ptr<FileWriter> FileWriter::makeDefault() {
    return std::make_unique<SavingFileWriter>();
}

bool writeFile(const QString& path, const QByteArray& content) {
    auto& [begun, reported] = processWide<Writes>();
    if (!begun.contains(path)) {
        begun.insert(path);
        removeUnfinishedCopies(QFileInfo(path));
    }
    const std::optional<QString> failure = service<FileWriter>().replace(path, content);
    if (!failure) {
        reported.remove(path);
        return true;
    }
    if (!reported.contains(path)) {
        reported.insert(path);
        qWarning("Cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(*failure));
    }
    return false;
}

void setFileAside(const QString& path) {
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".damaged" + QString::number(number);
    if (QFile::rename(path, aside))
        qWarning("Cannot read %s: it is now %s", qUtf8Printable(path), qUtf8Printable(aside));
}

} // namespace fennick::platform
