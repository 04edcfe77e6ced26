/*
 * Plays launches of the app one after another until the asked number of steps is used up or the
 * monkey reports a problem. One Dice and one World are shared by all launches, while Launch and
 * Monkey are made anew for each. An alarm watches over every step, and the visits counted per
 * front screen are printed if the run ends well.
 */
#include "autoplay/monkey/MonkeyRun.h"

#include "autoplay/monkey/Dice.h"
#include "autoplay/monkey/Inspection.h"
#include "autoplay/monkey/Launch.h"
#include "autoplay/monkey/Monkey.h"

#include <csignal>
#include <iostream>
#include <map>

#include <unistd.h>

namespace fennick::tools {

namespace {

constexpr int MAX_STEPS_PER_LAUNCH = 3000;
/// Of real time, with ample room for the sanitizers on a busy machine.
constexpr unsigned MAX_SECONDS_PER_STEP = 200;

// Runs as a signal handler, where iostream is not allowed, hence the bare write() and abort().
void abortEndlessStep(int) {
    constexpr std::string_view MESSAGE = "A step does not return.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, MESSAGE.data(), MESSAGE.size());
    std::abort();
}

} // namespace

bool MonkeyRun::run() const {
    std::signal(SIGALRM, abortEndlessStep);
    Dice dice(seed);
    World world;
    std::map<QString, unsigned> visits;

    for (unsigned step = 0; step < steps;) {
        Launch launch(world, dice);
        Monkey monkey(launch, dice);
        // At step 2990, a draw of 50 sets the end at 3040. The loop stops earlier if the run's
        // total is smaller.
        const unsigned end = step + dice.between(1, MAX_STEPS_PER_LAUNCH);
        for (; step < std::min(end, steps) && monkey.problems().isEmpty(); ++step) {
            // A new alarm replaces the pending one, so the limit counts for each step and not for
            // the launch.
            alarm(MAX_SECONDS_PER_STEP);
            const QString front = nameOfFront(launch.driver);
            ++visits[front];
            // Flushed before the step, so the screen's name is out even if the step crashes.
            if (trace)
                std::cout << step + 1 << ' ' << front.toStdString() << ": " << std::flush;
            const char* action = monkey.step();
            if (trace)
                std::cout << action << '\n';
        }
        if (step == end && monkey.problems().isEmpty() && dice.chance(0.5))
            monkey.goHome();
        // The last step's alarm is still running during goHome(), which has to finish within what
        // is left of it.
        alarm(0);

        if (!monkey.problems().isEmpty()) {
            // The three texts go in through one arg() call, so a "%1" that the monkey has pasted
            // into the app is not taken for a place marker.
            std::cerr << u"Seed %1, step %2, on %3: %4\nThe screen shows: %5\n"_qs.arg(seed)
                             .arg(step)
                             .arg(nameOfFront(launch.driver), monkey.problems().join(u'\n'),
                                  launch.driver.texts().join(u" | "))
                             .toStdString();
            return false;
        }
    }
    for (const auto& [front, count] : visits)
        std::cout << front.toStdString() << ' ' << count << '\n';
    return true;
}

} // namespace fennick::tools
