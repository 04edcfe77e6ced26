/*
 * Fixed seeds and queued fractions go into the generator and the MathExtension helpers, and the
 * results are compared with exact numbers. Saved seeds must keep giving the same draws, so a
 * changed number here means changed shuffles. The generator tests need no fixture, while randomInt
 * takes its fractions from the fixture's randomSource.
 */
#include "foundation/MathExtension.h"
#include "foundation/ParkMillerRandomGenerator.h"
#include "support/Fixture.h"

#include <QScopeGuard>

#include <clocale>

namespace fennick::foundation {
namespace {

using Generator = ParkMillerRandomGenerator;
constexpr std::uint32_t LAST_STATE = Generator::MODULO - 1;

TEST(ParkMillerTest, MeetsThePublishedCheckValue) {
    Generator generator(1);
    generator.nextMaxInt(0); // a draw without a choice is a step too
    // The draw above is step 1, the loop makes steps 2 to 9,999, and the check reads step 10,000.
    for (int step = 2; step < 10'000; ++step)
        generator.nextState();
    EXPECT_EQ(generator.nextState(), 399268537U);
}

TEST(ParkMillerTest, ASeedGivesTheSameDrawsUnderADecimalComma) {
    // The locale belongs to the whole process, so it is put back even when an assertion leaves
    // early. The name is copied because a later setlocale call may overwrite the returned text.
    const auto restore = qScopeGuard(
        [before = std::string(std::setlocale(LC_NUMERIC, nullptr))] { std::setlocale(LC_NUMERIC, before.c_str()); });
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        ASSERT_TRUE(std::setlocale(LC_NUMERIC, locale)) << locale << " is not installed";
        // The seed's digits act as decimals: 47 becomes 0.47, and 0.47 of the modulus, cut to a
        // whole number, is 1009317314.
        const std::uint32_t state = Generator::generateInitialStateByInteger(47);
        EXPECT_EQ(state, 1009317314U);
        Generator generator(state);
        for (const unsigned expected : {19, 8, 19, 16, 9})
            EXPECT_EQ(generator.nextMaxInt(52), expected);
    }
}

TEST(ParkMillerTest, EverySeedGivesAValidState) {
    // 1, 10 and 100 share a state because 0.1, 0.10 and 0.100 are equal.
    const std::pair<std::uint32_t, std::uint32_t> seeds[] = {
        {0, 1}, {1, 214748364}, {10, 214748364}, {100, 214748364}, {4294967295, 922337203}};
    for (const auto& [seed, state] : seeds)
        EXPECT_EQ(Generator::generateInitialStateByInteger(seed), state) << seed;

    // Fractions outside the range end at the first or last state, and NaN at the first; state 0
    // would never change again.
    const std::pair<double, std::uint32_t> fractions[] = {
        {-1, 1}, {0, 1}, {1e-12, 1}, {NAN, 1}, {0.5, 1073741823}, {1, LAST_STATE}, {1e30, LAST_STATE}};
    for (const auto& [fraction, state] : fractions)
        EXPECT_EQ(Generator::generateInitialStateByNumber(fraction), state) << fraction;
}

using MathExtensionTest = test::Fixture;

TEST_F(MathExtensionTest, AWholeCircleIsNoArc) {
    for (const auto& [fraction, degrees] : {std::pair{-0.2, 0}, {0.25, 90}, {0.75, 270}, {1, 0}, {1.7, 0}})
        EXPECT_EQ(MathExtension::percent2Arc(fraction), degrees) << fraction;
}

TEST_F(MathExtensionTest, RandomIntStaysBelowItsBound) {
    // The largest double below 1 must still give 2, not the bound 3.
    randomSource.queued = {0, 0.5, std::nextafter(1.0, 0.0), 0.9};
    for (const int expected : {0, 1, 2})
        EXPECT_EQ(MathExtension::randomInt(3), expected);
    EXPECT_EQ(MathExtension::randomInt(0), 0);
}

} // namespace
} // namespace fennick::foundation
