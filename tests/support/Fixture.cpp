#include "support/Fixture.h"

#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/Files.h"
#include "platform/ProtectedStorage.h"
#include "platform/UrlOpener.h"

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << testing::PrintToString(text.toStdString());
}

namespace fennick::test {

double FakeRandomSource::nextFraction() {
    if (queued.empty())
        return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0);
    const double fraction = queued.front();
    queued.pop_front();
    return fraction;
}

Fixture::Fixture()
    : clock(replaceService<Clock, platform::ManualClock>()), device(platform::deviceFacts()),
      randomSource(replaceService<platform::RandomSource, FakeRandomSource>()),
      sounds(replaceService<platform::SoundService, platform::RecordingSoundService>()) {
    processWide<platform::Directories>().storage = storage.path();
    replaceService<platform::ProtectedStorage, platform::MemoryProtectedStorage>();
    device.osName = "Linux";
    device.language = "en-US";
    device.networkInterfaces = [] { return std::vector<platform::NetworkInterface>(); };
    processWide<platform::UrlOpener>().open = [this](const QUrl& url) {
        openedUrls.append(url.toString());
        return true;
    };
}

Fixture::~Fixture() {
    owner.reset();
    platform::resetProcessWideState();
}

bool Fixture::loadSettings() {
    foundation::SettingsKeys::registerAll({.uniqueId = "19A0B1C2D3E"});
    return foundation::Settings::restoreFromDevice();
}

void Fixture::loadLanguage(const QString& code) {
    foundation::Localization::setLanguageTo(code);
    foundation::Localization::restoreFromDevice();
}

} // namespace fennick::test
