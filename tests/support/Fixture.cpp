/*
 * Readies settings and language for tests, and prints texts for GoogleTest.
 */
#include "support/Fixture.h"

#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"

// Global like QString itself, so that argument-dependent lookup finds it.
void PrintTo(const QString& text, std::ostream* stream) {
    *stream << testing::PrintToString(text.toStdString());
}

namespace fennick::test {

bool Fixture::loadSettings() {
    // The keys are registered before their values are restored.
    foundation::SettingsKeys::registerAll({.uniqueId = UNIQUE_ID});
    return foundation::Settings::restoreFromDevice();
}

void Fixture::loadLanguage(const QString& code) {
    foundation::Localization::setLanguageTo(code);
    foundation::Localization::restoreFromDevice();
}

} // namespace fennick::test
