/*
 * Paints small scenes and compares single pixels, repainted regions and work counters with
 * expected values. Tests build elements on the fixture's stage, then either call repaint() to
 * learn which region was painted or read pixel() directly, which has to reflect changes made just
 * before. Caching is checked through the paint statistics and through counters that grow when a
 * picture or a backdrop is painted. Those counts are compared around a change, so a pending change
 * must be painted before a measurement starts.
 */
#include "display/elements/DrawingSurface.h"
#include "display/elements/Graphic.h"
#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/paint/PixelOps.h"
#include "support/gui/StageFixture.h"

#include <QPainter>

namespace fennick::display {

namespace {

constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb BLACK = 0x000000;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb BLUE = 0x0000FF;

// Allows each colour channel to be off by 2, for values that come out of blending and rounding.
// Alpha is not compared.
MATCHER_P(IsAbout, color, "") {
    return std::abs(qRed(arg) - qRed(color)) <= 2 && std::abs(qGreen(arg) - qGreen(color)) <= 2 &&
           std::abs(qBlue(arg) - qBlue(color)) <= 2;
}

class PaintingTest : public test::StageFixture {
protected:
    static std::shared_ptr<Rect> addRect(Group& group, const QRectF& box, Fill fill) {
        auto rect = group.add<Rect>(std::move(fill));
        rect->setPosition(box.topLeft());
        rect->setSize(box.size());
        return rect;
    }

    /// Red on the left and blue on the right.
    Picture flag() {
        // The callback counts through the fixture, so the picture must not be rendered after the
        // fixture is gone. One picture drawn at two sizes would count twice.
        return Picture::drawn({20, 10}, [this](QPainter& painter) {
            ++flagRenderings;
            painter.fillRect(0, 0, 10, 10, Qt::red);
            painter.fillRect(10, 0, 10, 10, Qt::blue);
        });
    }

    QRegion repaint() {
        // Pending layout has to be settled first, or the returned region would miss what it still
        // moves.
        settle();
        return stage().render();
    }

    int flagRenderings = 0;
};

TEST_F(PaintingTest, AMovedShadowedElementRepaintsOnlyItsBoundsAndBlursNothing) {
    auto card = addRect(stage(), {100, 100, 50, 70}, SolidColor{RED});
    card->setFilters({DropShadow{.blur = 6}});
    addRect(stage(), {420, 320, 50, 70}, SolidColor{BLUE})->setFilters({DropShadow{.blur = 6}});
    repaint();
    // Taken after the first painting, which has to blur both shadows, so that the comparisons at
    // the end see just the work caused by the changes.
    const PaintStatistics before = stage().paintStatistics();

    card->setPosition(400.3, 300.6);
    const QRegion repainted = repaint();
    const QMargins shadow(10, 10, 10, 10);
    // The new position of 400.3 and 300.6 is painted at 400 and 300. Only the old and new boxes,
    // each widened by 10 for the shadow, may be in the region. The blue card overlaps the new
    // place and has to be painted again from what is kept.
    EXPECT_TRUE((repainted - (QRect(100, 100, 50, 70) + shadow) - (QRect(400, 300, 50, 70) + shadow)).isEmpty());
    EXPECT_EQ(pixel({99, 130}), WHITE);
    EXPECT_EQ(pixel({410, 310}), RED);

    // Blur stays at 6 while the other values change, so the blurred shape can be used again. Angle
    // 180 and distance 30 put the shadow at x 370 to 420, and half-transparent black on white
    // gives 0x80 at x 385.
    card->changeFilter<DropShadow>(
        [](DropShadow& each) { each = {.alpha = 0.5, .blur = 6, .angle = 180, .distance = 30}; });
    EXPECT_THAT(pixel({385, 330}), IsAbout(0x808080));
    card->setAlpha(0.5);
    repaint();
    EXPECT_EQ(stage().paintStatistics().blurs, before.blurs);
    EXPECT_EQ(stage().paintStatistics().layersRendered, before.layersRendered);
}

TEST_F(PaintingTest, ShapesAlikeShareOneBlurWhereverTheyLieInTheirLayers) {
    // A mark too faint to cast a shadow widens the layer, and so moves the card within its pixels.
    const auto addCard = [&](QPointF position, QPointF faintMark, QSizeF size) {
        auto card = stage().add<Group>();
        card->setPosition(position);
        card->setFilters({DropShadow{.blur = 6}});
        addRect(*card, {{}, size}, SolidColor{RED});
        addRect(*card, {faintMark, QSizeF(2, 2)}, SolidColor{BLUE, 0.02});
    };
    addCard({100, 100}, {60, 0}, {50, 70});
    // Here the mark lies 20 to the left and 10 above the card, so the layer starts further out
    // than the first card's, and the red box sits at other pixels within it.
    addCard({300, 100}, {-20, -10}, {50, 70});
    repaint();
    EXPECT_EQ(stage().paintStatistics().blurs, 1);
    // One point below the card, one to its right and one off its top left corner, each compared
    // with the same point 200 further right.
    for (const QPoint below : {QPoint(125, 176), QPoint(156, 140), QPoint(97, 97)})
        EXPECT_EQ(pixel(below + QPoint(200, 0)), pixel(below)) << "the shared shadow lies where its own would";

    // One pixel more in width is a different shape, so it needs a blur of its own.
    addCard({100, 300}, {}, {51, 70});
    repaint();
    EXPECT_EQ(stage().paintStatistics().blurs, 2);
}

TEST_F(PaintingTest, TheOutlineOfAPictureIgnoresWhereItLiesAndFaintDifferences) {
    const auto picture = [](QPoint corner, int edge) {
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        // The temporary painter ends with this statement, so the image is free for the direct
        // pixel writes that follow.
        QPainter(&image).fillRect(QRect(corner, QSize(10, 8)), Qt::black);
        // The top right pixel of the box gets the given alpha, to tell how far an edge may differ.
        // 200 and 204 count as alike, 200 and 240 do not. The stray pixel of alpha 9 in the far
        // corner must not widen the box.
        image.setPixel(corner + QPoint(9, 0), qPremultiply(qRgba(0, 0, 0, edge)));
        image.setPixel(39, 29, qPremultiply(qRgba(0, 0, 0, 9)));
        return silhouetteOf(image);
    };
    const Silhouette card = picture({3, 4}, 200);
    EXPECT_EQ(card.box, QRect(3, 4, 10, 8));
    EXPECT_EQ(picture({20, 1}, 204), card);
    EXPECT_NE(picture({20, 1}, 240), card);
    EXPECT_NE(picture({20, 1}, 0), card);

    QImage faint(5, 5, QImage::Format_ARGB32_Premultiplied);
    faint.fill(qPremultiply(qRgba(0, 0, 0, 9)));
    EXPECT_TRUE(silhouetteOf(faint).box.isEmpty());
}

/// Fills its box with one colour, and counts how often it is painted.
class Backdrop final : public Element {
public:
    explicit Backdrop(Rgb color) : color_(color) {}
    int paintings = 0;

private:
    QRectF paintBounds() const override { return box(); }
    // A promise that the whole box is covered, which lets the stage skip what lies beneath. It
    // holds because paint() fills exactly this box with a solid colour.
    bool isOpaque() const override { return true; }
    void paint(QPainter& painter) override {
        ++paintings;
        painter.fillRect(box(), toQColor(color_));
    }

    Rgb color_;
};

TEST_F(PaintingTest, WhatAnOpaqueElementHidesIsNotPainted) {
    auto beneath = stage().add<Backdrop>(BLUE);
    beneath->setSize(800, 480);
    auto panel = stage().add<Group>();
    panel->setSize(800, 480);
    auto backdrop = panel->add<Backdrop>(WHITE);
    backdrop->setSize(800, 240);
    const auto inside = addRect(stage(), {100, 100, 50, 30}, SolidColor{RED});
    // The backdrop ends at y 240. This one spans 220 to 260 and so reaches past it, while the
    // others end at 130 and 220.
    const auto across = addRect(stage(), {100, 220, 50, 40}, SolidColor{RED});
    const auto low = addRect(stage(), {100, 190, 50, 30}, SolidColor{RED});
    repaint();
    EXPECT_EQ(pixel({20, 20}), WHITE);
    EXPECT_EQ(pixel({20, 300}), BLUE);

    const auto paintedBeneath = [&](Rect& changed) {
        const int before = beneath->paintings;
        // The colour flips on each call, because setting an equal fill would repaint nothing and
        // prove nothing.
        changed.setFill(SolidColor{changed.solidFill()->color == RED ? BLACK : RED});
        repaint();
        return beneath->paintings > before;
    };
    EXPECT_FALSE(paintedBeneath(*inside));
    EXPECT_FALSE(paintedBeneath(*low));
    EXPECT_TRUE(paintedBeneath(*across)) << "the change reaches beyond the backdrop";

    panel->setClipped(true);
    panel->setHeight(200);
    // Paints the clip itself first. Otherwise that painting would count towards the next
    // measurement of the layer beneath. The panel now ends at 200, which the rectangle from 190 to
    // 220 crosses.
    repaint();
    EXPECT_TRUE(paintedBeneath(*low)) << "the clip cuts the backdrop short";
    EXPECT_FALSE(paintedBeneath(*inside));

    backdrop->setAlpha(0.5);
    repaint();
    EXPECT_TRUE(paintedBeneath(*inside)) << "what is faded hides nothing";
    EXPECT_THAT(pixel({20, 20}), IsAbout(0x8080FF));
}

TEST_F(PaintingTest, ATurnPaintsTheWholeFrameAndLeavesCopiesOfTheFormerOneAlone) {
    addRect(stage(), {0, 0, 100, 100}, SolidColor{RED});
    repaint();
    rotate();
    EXPECT_EQ(stage().frame().size(), QSize(480, 800));
    EXPECT_EQ(pixel({50, 50}), RED);
    // Row 83 of a frame 480 wide starts at pixel 39840, so this is pixel 40090. In the former
    // frame, 800 wide, that was row 50, column 90, inside the red square.
    EXPECT_EQ(pixel({250, 83}), WHITE) << "where the frame's memory held red before";

    // This copy shares its pixels with the stage's frame, while the next one is deep. If the next
    // turn painted into shared memory, the two would differ.
    const QImage before = stage().frame();
    const QImage kept = before.copy();
    rotate();
    EXPECT_EQ(pixel({700, 50}), WHITE);
    EXPECT_EQ(before, kept);
}

TEST_F(PaintingTest, AKeptElementIsPaintedAgainOnlyWhenItChanges) {
    auto panel = stage().add<Group>();
    panel->keepAsLayer();
    auto rect = panel->add<Rect>(SolidColor{RED});
    rect->setSize(10, 10);
    repaint();

    panel->setX(20);
    EXPECT_EQ(pixel({25, 5}), RED);
    EXPECT_EQ(stage().paintStatistics().layersRendered, 1);
    rect->setFill(SolidColor{BLUE});
    EXPECT_EQ(pixel({25, 5}), BLUE);
}

TEST_F(PaintingTest, EqualValuesRepaintNothing) {
    auto rect = stage().add<Rect>();
    auto label = stage().add<Label>();
    auto surface = stage().add<DrawingSurface>();
    const auto setAll = [&] {
        rect->setSize(10, 10);
        rect->setFill(SolidColor{RED});
        rect->setFilters({Glow{}});
        rect->setTint(BLUE);
        label->setText("Text");
        label->setColor(RED);
        label->setStyleName("sTextBold");
        Drawing drawing;
        drawing.addShadow({0, 0, 20, 20}, {});
        surface->setDrawing(drawing);
    };
    // The second round builds a new Drawing and new filters with the same content, so setters must
    // compare by value. Nothing may even be scheduled, as the pending tasks show.
    setAll();
    EXPECT_FALSE(repaint().isEmpty());
    setAll();
    EXPECT_EQ(clock.pendingTasks(), 0);
    EXPECT_TRUE(repaint().isEmpty());
}

TEST_F(PaintingTest, RectanglesLieOnWholePixelsWithTheirStrokeInside) {
    // The edges are rounded, not the size: 10.4 becomes 10 and 30.7 becomes 31, so pixel 30 is the
    // last one inside. The stroke of 1.5 takes two whole pixels, 10 and 11 on the left.
    addRect(stage(), {10.4, 10.4, 20.3, 20.3}, SolidColor{RED})->setStroke(Stroke{SolidColor{BLUE}, 1.5});
    const std::vector<Rgb> across{pixel({9, 20}),  pixel({10, 20}), pixel({11, 20}), pixel({12, 20}),
                                  pixel({28, 20}), pixel({30, 20}), pixel({31, 20})};
    EXPECT_THAT(across, testing::ElementsAre(WHITE, BLUE, BLUE, RED, RED, BLUE, WHITE));

    addRect(stage(), {100, 100, 40, 40}, SolidColor{RED})->setRadii({.topRight = 15});
    EXPECT_EQ(pixel({100, 100}), RED);
    EXPECT_EQ(pixel({139, 100}), WHITE);
}

TEST_F(PaintingTest, TwoGradientStopsAtOneRatioMakeAHardEdge) {
    addRect(stage(), {0, 0, 50, 100}, LinearGradient{{{RED, 0.5}, {BLUE, 0.5}}, 90});
    EXPECT_EQ(pixel({25, 49}), RED);
    EXPECT_EQ(pixel({25, 50}), BLUE);
}

TEST_F(PaintingTest, AGroupFadesAsOneLayerAndDimsWhenDisabled) {
    auto group = show<Group>();
    addRect(*group, {0, 0, 20, 20}, SolidColor{BLUE});
    addRect(*group, {0, 0, 20, 20}, SolidColor{RED});
    group->setEnabled(false);
    // Half-transparent red on white. Had each child been faded alone, the blue below would show
    // through and give about 0xC04080.
    EXPECT_THAT(pixel({5, 5}), IsAbout(0xFF8080));
    group->setStyle(Style::DISABLED_ALPHA, 1);
    EXPECT_EQ(pixel({5, 5}), RED);
}

TEST_F(PaintingTest, FiltersApplyInTheirOrderAndTheTintLast) {
    const ColorMatrix toRed = ColorTransform::solid(RED).toMatrix();
    const DropShadow shadow{.blur = 0, .angle = 0, .distance = 20};
    auto rect = addRect(stage(), {0, 0, 20, 20}, SolidColor{BLUE});
    const auto bodyAndShadow = [&] { return std::pair(pixel({10, 10}), pixel({30, 10})); };

    rect->setFilters({toRed, shadow});
    // The shadow is moved 20 to the right, so x 30 lies in its middle. A filter works on what the
    // earlier ones made: recolouring first leaves the shadow black, recolouring last turns it red
    // too.
    EXPECT_EQ(bodyAndShadow(), std::pair(RED, BLACK));
    rect->setFilters({shadow, toRed});
    EXPECT_EQ(bodyAndShadow(), std::pair(RED, RED));
    rect->setTint(ColorTransform{.redMultiplier = 0.4});
    // 0.4 of 255 is 102, or 0x66. Were the tint applied before the filters, they would make the
    // blue body fully red again.
    EXPECT_EQ(pixel({10, 10}), 0x660000U);
    rect->setTint(0x123456);
    EXPECT_EQ(pixel({10, 10}), 0x123456U);
    EXPECT_EQ(pixel({10, 21}), WHITE);
}

TEST_F(PaintingTest, StrengthHardensAGlow) {
    auto rect = addRect(stage(), {100, 100, 100, 100}, SolidColor{RED});
    rect->setFilters({Glow{.blur = 20, .strength = 1}});
    // Just outside the edge a little less than half of the glow is left, since black at 119 of 255
    // on white gives 136. A strength of 8 multiplies that up to full black, even at x 96.
    EXPECT_NEAR(qGray(pixel({99, 150})), 136, 8);
    EXPECT_EQ(pixel({99, 150}), pixel({150, 200})) << "alike on every side";
    rect->changeFilter<Glow>([](Glow& glow) { glow.strength = 8; });
    EXPECT_EQ(pixel({96, 150}), BLACK);
}

TEST_F(PaintingTest, ABlurMixesColoursAndSpreadsBeyondTheBox) {
    auto group = show<Group>();
    addRect(*group, {100, 100, 100, 100}, SolidColor{RED});
    addRect(*group, {200, 100, 100, 100}, SolidColor{BLUE});
    group->setFilters({Blur{20}});
    EXPECT_EQ(pixel({150, 150}), RED);
    // Both children are blurred as one picture, so the colours mix at the seam, with 0x88 and 0x77
    // adding up to 0xFF. At x 150 the seam is 50 away, too far to reach.
    EXPECT_THAT(pixel({199, 150}), IsAbout(0x880077));
    EXPECT_THAT(pixel({99, 150}), IsAbout(0xFF8888));
}

TEST_F(PaintingTest, ADrawnShadowLeavesItsInsideClear) {
    Drawing drawing;
    drawing.addShadow({20, 20, 40, 40}, {.blur = 2, .angle = 90, .distance = 10});
    show<DrawingSurface>()->setDrawing(drawing);
    // Angle 90 moves the shadow down by 10, to y 30 to 70. The part under the given rectangle, up
    // to y 60, is left out, so y 50 is clear and y 64 is dark.
    EXPECT_EQ(pixel({40, 50}), WHITE);
    EXPECT_EQ(pixel({40, 64}), BLACK);
}

TEST_F(PaintingTest, ClippingAndScrollingShowOnlyTheBox) {
    auto viewport = show<Group>();
    viewport->setSize(50, 50);
    viewport->setClipped(true);
    addRect(*viewport, {0, 100, 200, 200}, SolidColor{RED});
    // The content starts at y 100, so scrolling by 75 brings its top edge to y 25.
    viewport->setScrollPosition({0, 75});
    EXPECT_EQ(pixel({49, 24}), WHITE);
    EXPECT_EQ(pixel({49, 25}), RED);
    EXPECT_EQ(pixel({50, 25}), WHITE);
}

TEST_F(PaintingTest, APictureIsRenderedOnceForEachSizeOnTheScreen) {
    const Picture picture = flag();
    // The half pixel in the second position must not count as another size, or the picture would
    // be rendered twice.
    for (const double y : {0.0, 100.5}) {
        auto card = show<Graphic>();
        card->add<Image>(picture);
        card->setSize(200, 100);
        card->setY(y);
    }
    EXPECT_EQ(pixel({99, 150}), RED) << "sharp at ten times its size";
    EXPECT_EQ(pixel({100, 150}), BLUE);
    EXPECT_EQ(flagRenderings, 1);
}

TEST_F(PaintingTest, PicturesAreFittedTurnedAndMirrored) {
    struct Case {
        Picture picture;
        ScaleMode mode;
        Rgb topLeft, middleLeft;
    };
    auto image = show<Image>();
    image->setSize(100, 100);
    for (const Case& each :
         {Case{flag(), ScaleMode::LETTERBOX, WHITE, RED}, Case{flag(), ScaleMode::STRETCH, RED, RED},
          Case{flag().mirrored(Qt::Horizontal), ScaleMode::ZOOM, BLUE, BLUE},
          Case{flag().rotated(90), ScaleMode::STRETCH, RED, BLUE}, Case{Picture(), ScaleMode::STRETCH, WHITE, WHITE}}) {
        image->setSource(each.picture);
        image->setScaleMode(each.mode);
        EXPECT_EQ(pixel({5, 5}), each.topLeft);
        EXPECT_EQ(pixel({5, 60}), each.middleLeft);
        EXPECT_EQ(pixel({100, 60}), WHITE);
    }
}

TEST_F(PaintingTest, SvgIsShownAndUnreadableDataGivesNoPicture) {
    show<Image>(Picture::fromSvg(R"(<svg width="8" height="8"><rect width="8" height="8" fill="blue"/></svg>)"));
    EXPECT_EQ(pixel({7, 7}), BLUE);
    EXPECT_FALSE(Picture::fromSvg("nonsense"));
    EXPECT_FALSE(Picture::fromFile(storage.filePath("missing.png")));
}

} // namespace

} // namespace fennick::display
