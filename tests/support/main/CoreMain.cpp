/*
 * Runs tests without a GUI, fixing the environment before the application object exists.
 */
#include "support/Environment.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const fennick::test::Environment environment;
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
