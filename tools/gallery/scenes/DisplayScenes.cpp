// The elements that everything else is built from: text, shapes, pictures and filters.

#include "display/elements/DrawingSurface.h"
#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/style/Fonts.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "gallery/Scene.h"
#include "platform/Files.h"

namespace fennick::gallery {

namespace {

using namespace display;
using foundation::BaseColors;

// Shows the basic elements in two scenes, one for text and one for shapes and pictures. The text
// scene runs through styles, font families and the alignment of wrapped lines, for which this
// sentence is long enough to need several. The shapes scene loads one picture and hands it to the
// helpers for filters and transforms. Its samples go through a common tile helper, so that they
// share one size and differ only in the property on show.
constexpr auto RULE = "Play off your stock pile first: build the shared piles from the ace up to the queen.";

// The grey rectangle is added before the label and therefore lies behind it. It follows the size
// of the frame, which makes the label's full width visible and the alignment easy to judge.
void addFramedLabel(Group& row, HorizontalAlign align) {
    auto frame = row.add<Group>();
    frame->setFullWidth();
    frame->add<Rect>(SolidColor{BaseColors::PALE_GREY})->setFullSize();
    auto label = frame->add<Label>(RULE, "xsTextNormal");
    label->setFullWidth();
    label->setTextAlign(align);
}

const Scene text("text", [](Studio& studio) {
    auto page = studio.addPage();
    page->setGap(dp(4));
    // Each style name is printed in its own style. The sample adds an umlaut and a descender to
    // show the line's extent, a narrow no-break space between digits, and a few symbols that a
    // font may lack.
    for (const char* style : {"xxxsTextBold", "xxsTextNormal", "xsTextCondensed", "sTextMedium", "mTextThin",
                              "lTextNormal", "xlTextButton", "xxlTextBold"})
        page->add<Label>(QString(style) + " Äg 1\u202F234 \u2300 \u2191\u2193", style);

    auto faces = page->addRow();
    // The labels share one style name and override only the family, so differences between them
    // come from the font alone.
    for (const char* family : {FontFamily::UI_BLACK, FontFamily::UI_BLACK_ITALIC, FontFamily::UI_CONDENSED_LIGHT,
                               FontFamily::CARD_RANK_SERIF, FontFamily::CARD_GLYPHS})
        faces->add<Label>("K10\u2660", "xlTextNormal")->setStyle(Style::FONT_FAMILY, family);

    auto wrapped = page->addRow();
    wrapped->setFullWidth();
    addFramedLabel(*wrapped, HorizontalAlign::LEFT);
    addFramedLabel(*wrapped, HorizontalAlign::CENTER);
    addFramedLabel(*wrapped, HorizontalAlign::RIGHT);
});

// Passes the arguments on to the element's constructor and returns the concrete type rather than a
// base class, so that callers can chain setters such as setStroke or setDrawing.
template <class T, class... Args>
std::shared_ptr<T> addTile(Group& row, Args&&... args) {
    auto tile = row.add<T>(std::forward<Args>(args)...);
    tile->setSize(dp(52), dp(64));
    return tile;
}

void addShapes(Group& row) {
    const SolidColor green{BaseColors::lightColor()};
    const std::vector<GradientStop> stops{{BaseColors::YELLOW, 0}, {BaseColors::RED, 1}};
    addTile<Rect>(row, green)->setStroke(Stroke{SolidColor{BaseColors::BLACK}, dp(1)});
    addTile<Rect>(row, green, dp(8))->setStroke(Stroke{LinearGradient{stops, 80}, dp(3)});
    // Both stops sit at 0.5, so the colours meet in a hard edge halfway instead of blending. Only
    // two opposite corners are given a radius here.
    addTile<Rect>(row, LinearGradient{{{BaseColors::BLUE, 0.5}, {BaseColors::SAPPHIRE_BLUE, 0.5}}, 90})
        ->setRadii({.topLeft = dp(16), .bottomRight = dp(16)});
    addTile<Ellipse>(row, RadialGradient{stops})->setStroke(Stroke{SolidColor{BaseColors::BLACK}, dp(1.5)});

    // Coordinates are local to the surface, and the plate has the same 52 by 64 dp as the tile.
    // Its centre is at 26 by 32, so the circle of radius 16 spans 10 to 42 across, the same range
    // as the line.
    Drawing drawing;
    const QRectF plate(0, 0, dp(52), dp(64));
    drawing.addRect(plate, {.fill = SolidColor{BaseColors::PALE_GREY}}, CornerRadii::all(dp(4)));
    // Takes the same rectangle and corner radii as the plate, so that the shadow follows its
    // outline.
    drawing.addShadow(plate, {.alpha = 0.6, .blur = dp(6), .angle = 90, .distance = dp(2)}, CornerRadii::all(dp(4)));
    drawing.addCircle(plate.center(), dp(16), {.stroke = Stroke{green, dp(2)}});
    drawing.addLine({dp(10), dp(54)}, {dp(42), dp(10)}, {SolidColor{BaseColors::RED}, dp(2)});
    addTile<DrawingSurface>(row)->setDrawing(drawing);
}

void addFilters(Group& row, const Picture& picture) {
    addTile<Image>(row, picture)->setFilters({DropShadow{.blur = 6}});
    addTile<Image>(row, picture)->setFilters({DropShadow{.alpha = 0.7, .blur = 6, .distance = dp(6)}});
    addTile<Image>(row, picture)->setFilters({Glow{.color = 0x00FAFF, .alpha = 0.9, .blur = dp(6), .strength = 8}});
    addTile<Image>(row, picture)->setTint(ColorTransform{1, 0.7, 0.4});
    addTile<Image>(row, picture)->setEnabled(false);
}

void addTransforms(Group& row, const Picture& picture) {
    auto turned = addTile<Image>(row, picture);
    // The centre is a fraction of the size: 0.5 and 0.5 turn the tile about its middle instead of
    // a corner.
    turned->setRotationCenter({0.5, 0.5});
    turned->setRotation(15);
    turned->setFilters({DropShadow{.blur = 6}});
    // Each of these tiles starts from the unchanged picture, so the mirroring and the turns do not
    // add up.
    addTile<Image>(row, picture.mirrored(Qt::Vertical));
    addTile<Image>(row, picture.rotated(90));
    addTile<Image>(row, picture, ScaleMode::STRETCH);
    // A quarter turn swaps the picture's width and height, so its proportions no longer match the
    // upright tile and the scale mode decides how it is fitted.
    addTile<Image>(row, picture.rotated(90), ScaleMode::ZOOM);
}

const Scene shapes("shapes", [](Studio& studio) {
    auto page = studio.addPage();
    page->setGap(dp(16));
    const auto picture = Picture::fromFile(platform::installPath("assets/img/back/0.png"));
    addShapes(*page->addRow({.gap = dp(16)}));
    page->add<Line>(Stroke{SolidColor{BaseColors::LIGHT_GREY}, dp(1)})->setFullWidth();
    addFilters(*page->addRow({.gap = dp(16)}), picture);
    addTransforms(*page->addRow({.gap = dp(16)}), picture);
});

} // namespace

} // namespace fennick::gallery
