/*
 * Keeps one picture for each path in a process-wide table and reads its file on the first request.
 */
#include "toolkit/symbols/SharedPicture.h"

#include "platform/Files.h"
#include "platform/core/ProcessWide.h"

#include <QHash>

namespace fennick::toolkit {

using display::Picture;

namespace {

struct SharedPictures {
    QHash<QString, Picture> byPath;
};

} // namespace

Picture sharedPicture(const QString& path) {
    Picture& picture = processWide<SharedPictures>().byPath[path];
    // A picture that is still empty after loading is tried again next time.
    if (!picture)
        picture = Picture::fromFile(platform::installPath(path));
    return picture;
}

} // namespace fennick::toolkit
