// Lets the monkey loose on one launch of the app after another, each cut off at some step. It prints how many steps
// were taken on each screen and pop-up. The same seed repeats a run exactly, and more steps only continue it.
#pragma once

namespace fennick::tools {

struct MonkeyRun {
    /// Returns false, after printing why, on a stall, a layout that never rests, a lost card or a table that differs
    /// from the model. A step that never returns aborts the process.
    [[nodiscard]] bool run() const;

    unsigned seed = 0;
    unsigned steps = 0;
    /// Prints each step, which tells where a crash has happened.
    bool trace = false;
};

} // namespace fennick::tools
