#pragma once

// The unseeded random source, for what never has to be repeated.

#include <memory>

namespace fennick::platform {

class RandomSource {
public:
    static std::unique_ptr<RandomSource> makeDefault();

    virtual ~RandomSource() = default;

    /// Uniform from 0 up to but excluding 1.
    virtual double nextFraction() = 0;
};

/// The next fraction of service<RandomSource>().
double randomFraction();

} // namespace fennick::platform
