// A real file system of its own on a folder, small enough for a test to fill to the last byte and empty again: a
// tmpfs, which only a process with the right to mount can have. Without that right, a test skips.
#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace fennick::test {

class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, int kilobytes = 1024)
        : folder_(folder.toLocal8Bit()), filler_(folder + "/filler") {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) != 0)
            refusal_ = QString("cannot mount a tmpfs on %1: %2").arg(folder, std::strerror(errno));
    }
    ~SmallDisk() {
        if (mounted())
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool mounted() const { return refusal_.isEmpty(); }
    /// Why it is not mounted.
    [[nodiscard]] const QString& refusal() const { return refusal_; }

    /// Takes all the space that is left.
    void fill() {
        QFile filler(filler_);
        if (!filler.open(QIODevice::Append | QIODevice::Unbuffered))
            return;
        for (const qsizetype block : {qsizetype{4096}, qsizetype{1}}) {
            const QByteArray bytes(block, 'f');
            while (filler.write(bytes) == block) {
            }
        }
    }
    void makeRoom() { QFile::remove(filler_); }

private:
    QByteArray folder_;
    QString filler_;
    QString refusal_;
};

} // namespace fennick::test
