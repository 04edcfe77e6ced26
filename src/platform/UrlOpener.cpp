#include "platform/UrlOpener.h"

#include "platform/core/ProcessWide.h"

namespace fennick::platform {

bool openUrl(const QString& address) {
    const UrlOpener& opener = processWide<UrlOpener>();
    return !address.isEmpty() && opener.open && opener.open(QUrl(address));
}

} // namespace fennick::platform
