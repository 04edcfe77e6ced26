/*
 * Derives the shades of the cloth and the colour of the game bar from one primary colour, and
 * draws the cloth with them. set() replaces the process-wide set that instance() returns. The
 * cloth is drawn in two ways: createBackgroundGroup() uses a Cloth, which mixes two gradients into
 * an image and keeps it, while addBackgroundTo() lays two gradient rectangles over each other in a
 * given group. A Cloth copies its colours, so set() does not recolour one that exists.
 */
#include "table/looks/GamblingTableColorSet.h"

#include "display/elements/Group.h"
#include "display/elements/Shapes.h"
#include "foundation/appearance/BaseColors.h"
#include "platform/core/ProcessWide.h"
#include "toolkit/shapes/BackgroundFill.h"

#include <QImage>
#include <QPainter>

namespace fennick::table {

using foundation::BaseColors;
using foundation::RGBColor;
using toolkit::BackgroundFill;

namespace {

constexpr int SHADE_OFFSET = 32;
constexpr double ALPHA_OF_VERTICAL_LAYER = 0.5;

/// One line of pixels across the cloth's gradient.
QImage gradientLine(const std::array<Rgb, 3>& colors, int length) {
    QImage line(length, 1, QImage::Format_RGB32);
    // The vertical gradient's line is painted horizontally too, and weave() reads it from left to
    // right on its way down. The temporary painter ends with this statement, so none is active on
    // the image when it is returned.
    QPainter(&line).fillRect(line.rect(), display::toBrush(BackgroundFill::gamblingTable(colors, false), line.rect()));
    return line;
}

/// Halfway between two colours, in all channels at once.
constexpr QRgb mix(QRgb first, QRgb second) {
    // The shared bits plus half of the differing bits make the mean. The mask clears the lowest
    // bit of each channel, which the shift would otherwise push into the channel below. For 200
    // and 101 this is 64 + (172 >> 1) = 150, the mean rounded down.
    return (first & second) + (((first ^ second) & 0xFEFEFEFE) >> 1);
}

/// The even mix of a horizontal and a vertical gradient. It keeps its pixels for the last two sizes, those of both
/// orientations: over a whole screen, two gradients take longer to paint than all the cards on them.
class Cloth final : public display::Element {
public:
    explicit Cloth(const std::array<Rgb, 3>& colors) : colors_(colors) {}

private:
    QRectF paintBounds() const override { return box(); }
    // Holds because an RGB32 image has no transparency and its size is rounded up to whole pixels.
    bool isOpaque() const override { return true; }

    void paint(QPainter& painter) override {
        const QSize wanted = box().toAlignedRect().size();
        if (pixels_.front().size() != wanted) {
            // If the older image has the wanted size, the swap alone brings it back, as when the
            // device turns to and fro. Otherwise the older one, now in front, is overwritten, and
            // the image used last survives at the back.
            std::swap(pixels_.front(), pixels_.back());
            if (pixels_.front().size() != wanted)
                pixels_.front() = weave(wanted);
        }
        painter.drawImage(0, 0, pixels_.front());
    }

    QImage weave(QSize size) const {
        QImage pixels(size, QImage::Format_RGB32);
        const QImage across = gradientLine(colors_, size.width());
        const QImage down = gradientLine(colors_, size.height());
        // RGB32 stores each pixel in 32 bits, laid out as a QRgb, so whole lines can be read and
        // written as such.
        const auto* warp = reinterpret_cast<const QRgb*>(across.constBits());
        for (int y = 0; y < size.height(); ++y) {
            // Each row mixes the whole horizontal line with a single pixel of the vertical one, so
            // the gradients themselves are computed for two lines only.
            std::transform(warp, warp + size.width(), reinterpret_cast<QRgb*>(pixels.scanLine(y)),
                           [weft = down.pixel(y, 0)](QRgb color) { return mix(color, weft); });
        }
        return pixels;
    }

    std::array<Rgb, 3> colors_;
    /// The one used last comes first.
    std::array<QImage, 2> pixels_;
};

struct ColorsInForce {
    GamblingTableColorSet set = GamblingTableColorSet::get(GamblingTableColorSet::DEFAULT_COLOR_SET);
};

} // namespace

// All three sets pass a negative bar offset larger than the shade's 32, so the bar is darker than
// the cloth's darkest shade.
GamblingTableColorSet::GamblingTableColorSet(Rgb primary, int barOffset)
    : primaryColor(primary), lighterColor(RGBColor::changeColorByOffsetOf(primary, SHADE_OFFSET)),
      darkerColor(RGBColor::changeColorByOffsetOf(primary, -SHADE_OFFSET)),
      gameBarColor(RGBColor::changeColorByOffsetOf(primary, barOffset)) {}

GamblingTableColorSet GamblingTableColorSet::get(int id) {
    switch (id) {
    case RED:
        return {BaseColors::CHERRY_DARK, -48};
    case GREEN:
        return {BaseColors::FENNICK_PRIMARY, -48};
    default:
        return {BaseColors::QUILLO_PRIMARY, -80};
    }
}

const GamblingTableColorSet& GamblingTableColorSet::instance() {
    return processWide<ColorsInForce>().set;
}

void GamblingTableColorSet::set(int id) {
    processWide<ColorsInForce>().set = get(id);
}

std::shared_ptr<display::Group> GamblingTableColorSet::createBackgroundGroup(int id) {
    auto group = make<display::Group>();
    group->setFullSize();
    group->add<Cloth>((id < 0 ? instance() : get(id)).asVector())->setFullSize();
    return group;
}

void GamblingTableColorSet::addBackgroundTo(display::Group& group, const std::array<Rgb, 3>& colors,
                                            double cornerRadius) {
    // The horizontal gradient goes below at full opacity and the vertical one above it at half,
    // which gives the even mix that Cloth computes. In the reverse order the opaque layer would
    // hide the other.
    for (const bool vertical : {false, true}) {
        const auto layer = group.add<display::Rect>(BackgroundFill::gamblingTable(colors, vertical), cornerRadius);
        layer->setFullSize();
        layer->setAlpha(vertical ? ALPHA_OF_VERTICAL_LAYER : 1);
    }
}

} // namespace fennick::table
