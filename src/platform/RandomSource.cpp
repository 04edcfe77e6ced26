#include "platform/RandomSource.h"

#include "platform/core/ProcessWide.h"

#include <QRandomGenerator>

namespace fennick::platform {

namespace {

class SystemRandomSource final : public RandomSource {
public:
    double nextFraction() override { return QRandomGenerator::global()->generateDouble(); }
};

} // namespace

std::unique_ptr<RandomSource> RandomSource::makeDefault() {
    return std::make_unique<SystemRandomSource>();
}

double randomFraction() {
    return service<RandomSource>().nextFraction();
}

} // namespace fennick::platform
