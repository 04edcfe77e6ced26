#pragma once

// The two places where the app has files, and whole-file reading and writing.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace fennick::platform {

enum class Directory {
    Install, // read-only; holds "assets"
    Storage, // private to the user; holds the settings and the saved game
};

/// Where the two directories are. Tests and tools point processWide<Directories>() elsewhere.
struct Directories {
    Directories();

    QString install; // found beside the program
    QString storage;
};

/// An absolute path is returned as it is.
QString resolvePath(Directory directory, const QString& relativePath);

/// installPath("assets/img/back/0.png")
inline QString installPath(const QString& relativePath) {
    return resolvePath(Directory::Install, relativePath);
}

std::optional<QByteArray> readFile(const QString& path);

/// What puts a whole file in place. Reach it by service<FileWriter>(); tests replace it to play a full disk.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    static std::unique_ptr<FileWriter> makeDefault();

    /// Replaces the file atomically. Returns why that failed, or nothing.
    virtual std::optional<QString> replace(const QString& path, const QByteArray& content) = 0;
};

/// Creates missing folders and replaces the file atomically, so that neither a crash nor a full disk damages the old
/// one. A failure is reported on standard error, once for each file until a write to it succeeds again.
bool writeFile(const QString& path, const QByteArray& content);

/// Renames a damaged file, to a name that is still free, so that a new one does not overwrite what might be rescued.
void setFileAside(const QString& path);

} // namespace fennick::platform
