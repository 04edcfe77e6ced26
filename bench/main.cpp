// Runs the benchmarks. Their figures mean something only in the release build.

#include "sandbox/Headless.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    const fennick::tools::Headless headless(fennick::tools::Headless::UNLESS_A_PLATFORM_IS_NAMED);
    const QApplication application(argc, argv);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
