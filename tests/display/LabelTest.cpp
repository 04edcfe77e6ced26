/*
 * Checks how a label breaks, wraps, cuts and places its text, partly from the sizes it reports and
 * partly from the pixels it paints. ink() finds the painted area in a grabbed picture of the
 * stage, so its results are stage coordinates and cover whatever else is shown.
 */
#include "display/elements/Label.h"
#include "support/gui/StageFixture.h"

namespace fennick::display {

namespace {

constexpr auto SENTENCE = "Build the shared piles from the ace up to the queen, and play off your stock pile.";

class LabelTest : public test::StageFixture {
protected:
    /// The bounds of all that is not white.
    QRect ink() {
        const QImage image = grab();
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The threshold leaves out the faintest edge pixels of smoothed letters, which
                // would otherwise widen the bounds.
                if (qGray(image.pixel(x, y)) < 200)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }
};

TEST_F(LabelTest, BreaksAtEachKindOfLineEndAndShowsMarkupAsText) {
    // A carriage return followed by a line feed is one break, so four lines come out and not five.
    EXPECT_EQ(show<Label>("one\rtwo\nthree\r\nfour")->numLines(), 4);
    EXPECT_GT(show<Label>("<b>a</b>")->width(), 3 * show<Label>("a")->width());
    EXPECT_EQ(show<Label>("")->height(), show<Label>("a")->height());
}

TEST_F(LabelTest, WrapsToTheWidthItIsGivenAndPushesItsNeighbourDown) {
    auto column = stage().addColumn({.gap = 0});
    column->setFullWidth();
    auto label = column->add<Label>(SENTENCE, "mTextNormal");
    label->setFullWidth();
    auto next = column->add<Label>();
    settle();
    // With no gap the neighbour starts where the label ends, so its y is the label's height, here
    // one line.
    const double oneLine = next->y();

    resize(250, 480);
    EXPECT_EQ(label->numLines(), 3);
    EXPECT_NEAR(next->y(), 3 * oneLine, 2);
    EXPECT_LT(ink().right(), 250);

    label->setText("Short");
    settle();
    EXPECT_EQ(next->y(), oneLine);
    label->setText(SENTENCE);
    resize(800, 480);
    EXPECT_EQ(next->y(), oneLine);
}

TEST_F(LabelTest, IsCutToItsLinesAndToItsHeight) {
    auto label = show<Label>(SENTENCE, "mTextNormal");
    label->setWidth(100);
    label->setMaxDisplayedLines(1);
    EXPECT_LT(ink().right(), 100);
    EXPECT_GT(ink().right(), 85) << "cut within a word, not at the last blank";
    EXPECT_TRUE(label->isTruncated());

    // Zero lifts the limit on lines, which leaves the height to decide how many are shown.
    label->setMaxDisplayedLines(0);
    label->setHeight(40);
    EXPECT_LT(ink().bottom(), 42);
    EXPECT_EQ(label->numLines(), 2);

    label->setText("Fits");
    label->setHeight(5);
    settle();
    EXPECT_FALSE(label->isTruncated()) << "one line always shows";
}

TEST_F(LabelTest, IsAlignedInItsBoxOrPlacedByItsBaseline) {
    auto label = show<Label>("H");
    label->setStyle(Style::FONT_SIZE, 100);
    label->setSize(400, 300);
    label->setTextAlign(HorizontalAlign::CENTER);
    label->setVerticalAlign(VerticalAlign::MIDDLE);
    EXPECT_NEAR(ink().center().x(), 200, 2);
    EXPECT_NEAR(ink().center().y(), 150, 3);

    label->setVerticalAlign(VerticalAlign::TOP);
    label->setStyle(Style::FIRST_BASELINE, 0.75);
    // The baseline lies at 0.75 of the font size of 100, so 75 pixels down. An H stands on it, and
    // its last inked row is row 74.
    EXPECT_EQ(ink().bottom(), 74);
}

TEST_F(LabelTest, FontSizesAreFractional) {
    const auto widthAt = [&](double size) {
        auto label = make<Label>(SENTENCE);
        label->setStyle(Style::FONT_SIZE, size);
        return label->naturalSize().width();
    };
    // A size rounded to 13 or 14 would give one of the two outer widths instead of their middle.
    EXPECT_NEAR(widthAt(13.5), (widthAt(13) + widthAt(14)) / 2, 2);
}

} // namespace

} // namespace fennick::display
