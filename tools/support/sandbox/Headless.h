#pragma once

// Lets a program paint without a display or a desktop session. Make one in main(), before the application.

#include <QTemporaryDir>

#include <optional>

namespace fennick::tools {

class Headless {
public:
    enum Rule {
        ALWAYS,
        /// With QT_QPA_PLATFORM set, the program can be watched in a window.
        UNLESS_A_PLATFORM_IS_NAMED,
    };

    explicit Headless(Rule rule = ALWAYS);

private:
    std::optional<QTemporaryDir> runtimeFolder_;
};

} // namespace fennick::tools
