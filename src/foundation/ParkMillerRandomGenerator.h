#pragma once

// The seedable generator behind every shuffle. Its output is fixed to the bit: in an online game each device deals
// from the same seed, and no card travels between them.

#include <cstdint>

namespace fennick::foundation {

class ParkMillerRandomGenerator {
public:
    static constexpr std::uint32_t MODULO = 2147483647;

    /// Takes the result of one of the two seeding functions.
    explicit ParkMillerRandomGenerator(std::uint32_t state) : state_(state) {}

    /// The nearest valid state, from 1 to MODULO - 1.
    static std::uint32_t checkLimitsOfState(std::uint32_t value);
    /// For shared deals. The seed's digits are read as a fraction, so 1, 10 and 100 give the same state.
    static std::uint32_t generateInitialStateByInteger(std::uint32_t seed);
    /// For deals that nobody has to repeat, from a fraction between 0 and 1.
    static std::uint32_t generateInitialStateByNumber(double fraction);

    std::uint32_t nextState();
    /// From 0 to bound - 1, and 0 for a bound of 0. Always advances by one step.
    std::uint32_t nextMaxInt(std::uint32_t bound);

private:
    std::uint32_t state_;
};

} // namespace fennick::foundation
