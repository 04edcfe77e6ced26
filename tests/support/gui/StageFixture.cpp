/*
 * Prints geometry for failed expectations and checks the layout after each test.
 */
#include "support/gui/StageFixture.h"

void PrintTo(const QPointF& point, std::ostream* stream) {
    *stream << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QSizeF& size, std::ostream* stream) {
    *stream << size.width() << " x " << size.height();
}

// A 100 by 50 rectangle at (10, 20) prints as "100 x 50 at (10, 20)".
void PrintTo(const QRectF& rect, std::ostream* stream) {
    *stream << testing::PrintToString(rect.size()) << " at " << testing::PrintToString(rect.topLeft());
}

namespace fennick::test {

// The clock belongs to Fixture, the base constructed first.
StageFixture::StageFixture(const tools::Screen& screen) : StageDriver(clock, screen) {}

void StageFixture::TearDown() {
    stage().validateNow();
    EXPECT_TRUE(stage().atRest()) << "the layout does not come to rest";
}

} // namespace fennick::test
