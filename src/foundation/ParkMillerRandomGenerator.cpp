/*
 * Turns a seed into a valid state and steps it by multiplication modulo MODULO. Both ways of
 * seeding end in checkLimitsOfState(), and each draw is scaled from the state that nextState() has
 * just stored, so the number and order of draws decide every later result.
 */
#include "foundation/ParkMillerRandomGenerator.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace fennick::foundation {

namespace {
// 64 bits wide, so that the product in nextState() is formed without overflow before the modulo.
constexpr std::uint64_t MULTIPLIER = 48271;
}

std::uint32_t ParkMillerRandomGenerator::checkLimitsOfState(std::uint32_t value) {
    // 0 and MODULO must not become states: either would make every following state 0.
    return std::clamp<std::uint32_t>(value, 1, MODULO - 1);
}

std::uint32_t ParkMillerRandomGenerator::generateInitialStateByInteger(std::uint32_t seed) {
    // Not strtod: under a locale with a decimal comma it reads 0, and that device would deal other cards.
    const std::string text = "0." + std::to_string(seed);
    double fraction = 0;
    std::from_chars(text.data(), text.data() + text.size(), fraction);
    // Seed 25 becomes "0.25", and MODULO * 0.25 is cut down to the state 536870911.
    return generateInitialStateByNumber(fraction);
}

std::uint32_t ParkMillerRandomGenerator::generateInitialStateByNumber(double fraction) {
    const double limited = fraction > 0 ? std::min(fraction, 1.0) : 0; // NaN becomes 0 too
    return checkLimitsOfState(static_cast<std::uint32_t>(MODULO * limited));
}

std::uint32_t ParkMillerRandomGenerator::nextState() {
    state_ = static_cast<std::uint32_t>(state_ * MULTIPLIER % MODULO);
    return state_;
}

std::uint32_t ParkMillerRandomGenerator::nextMaxInt(std::uint32_t bound) {
    // The state is below MODULO, so the quotient stays below 1 and the result below the bound.
    return static_cast<std::uint32_t>(static_cast<double>(nextState()) / MODULO * bound);
}

} // namespace fennick::foundation
