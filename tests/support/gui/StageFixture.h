#pragma once

// The base of every test with a screen: an empty stage of 800 x 480 pixels at 160 dpi with the app's style sheet and
// colours, worked through the functions of StageDriver.
//
//     const auto button = show<Button>("Ok");
//     tap(button);
//     EXPECT_TRUE(showsText("Done"));

#include "driver/StageDriver.h"
#include "support/Fixture.h"

#include <gmock/gmock.h>

/// Let a failed expectation show geometry as numbers.
void PrintTo(const QPointF& point, std::ostream* stream);
void PrintTo(const QSizeF& size, std::ostream* stream);
void PrintTo(const QRectF& rect, std::ostream* stream);

namespace fennick::test {

class StageFixture : public Fixture, public tools::StageDriver {
protected:
    explicit StageFixture(const tools::Screen& screen = {{800, 480}});

    /// Fails the test if the layout keeps changing.
    void TearDown() override;
};

} // namespace fennick::test
