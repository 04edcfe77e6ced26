// Chance that a seed repeats, with any standard library: it uses none of their distributions.
#pragma once

#include <iterator>
#include <random>

namespace fennick::tools {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// From 0 up to but excluding 1.
    double fraction() { return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0); }
    /// Both ends included.
    int between(int least, int most) { return least + static_cast<int>(fraction() * (most - least + 1)); }
    bool chance(double probability) { return fraction() < probability; }

    /// There must be a choice.
    template <class Choices>
    auto oneOf(const Choices& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return oneOf<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 engine_;
};

} // namespace fennick::tools
