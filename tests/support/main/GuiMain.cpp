/*
 * Runs GUI tests; environment and headless set-up come before QApplication, which chooses its
 * platform when constructed.
 */
#include "sandbox/Headless.h"
#include "support/Environment.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const fennick::test::Environment environment;
    const fennick::tools::Headless headless;
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
