#include "support/Fixture.h"

namespace fennick::test {

Fixture::Fixture() : clock(replaceService<Clock, platform::ManualClock>()) {}

Fixture::~Fixture() {
    owner.reset();
    platform::resetProcessWideState();
}

} // namespace fennick::test
