#pragma once

// The base of every test that touches process-wide state: it starts from nothing, on a manual clock.

#include "platform/core/ManualClock.h"

#include <gtest/gtest.h>

namespace fennick::test {

class Fixture : public ::testing::Test {
protected:
    Fixture();
    ~Fixture() override;

    platform::ManualClock& clock;
    /// Owns the test's own listeners and tasks.
    std::shared_ptr<Lifetime> owner = make<Lifetime>();
};

} // namespace fennick::test
