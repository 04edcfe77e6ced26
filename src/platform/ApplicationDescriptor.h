#pragma once

// How the app names itself to the user and to the system.

#include "platform/BuildConfiguration.h"

namespace fennick::platform {

struct ApplicationDescriptor {
    static constexpr const char* NAME = "Fennick";
    static constexpr const char* VERSION_LABEL = configuration::VERSION;
    static constexpr const char* RIGHTS = configuration::RIGHTS;
};

} // namespace fennick::platform
