#pragma once

// Gives a test program, and every process that it starts, the same surroundings on every machine: UTC, the C locale,
// no proxy, no session bus, none of the desktop's settings for Qt, and folders of its own in place of the user's.

#include <QTemporaryDir>

namespace fennick::test {

/// Made in main(), before the application.
class Environment {
public:
    Environment();

private:
    QTemporaryDir folder_;
};

} // namespace fennick::test
