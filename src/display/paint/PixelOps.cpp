/*
 * Blurs, shadows, silhouettes and colour changes are computed here directly on image rows. A blur
 * copies one channel into a larger 8-bit mask, runs three box blurs along the rows and three down
 * the columns, and returns the mask with its offset moved to match. boxRadii() decides both the
 * boxes and the reach by which the mask grows, so the two agree. A shadow takes two steps,
 * blurredMask() and then castShadow(), and the mask can serve again when just the colour,
 * strength, alpha or place of the shadow changes.
 */
#include "display/paint/PixelOps.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace fennick::display {

namespace {

constexpr int OPAQUE = 255;
constexpr int CHANNEL_BITS = 8;
constexpr int ALPHA_SHIFT = 3 * CHANNEL_BITS;
/// A Gaussian blur with this deviation looks as wide as the filter's blur value says.
constexpr double DEVIATION_PER_BLUR = 0.3;

/// Three box blurs in a row come close to a Gaussian one, at a cost that does not grow with the radius.
std::array<int, 3> boxRadii(double blur) {
    // A box of radius r has the variance r(r + 1) / 3. Each pass takes an equal share of what is
    // left, so the next ones make up for its rounding. Blur 10 means deviation 3 and variance 9:
    // the radii become 3, 2 and 3, which reach 8 pixels.
    std::array<int, 3> radii{};
    double variance = std::pow(std::max(blur, 0.0) * DEVIATION_PER_BLUR, 2);
    for (std::size_t pass = 0; pass < radii.size(); ++pass) {
        // Rounding up may already have spent more than there was, and the root below needs a share
        // that is not negative.
        const double share = std::max(variance, 0.0) / static_cast<double>(radii.size() - pass);
        radii[pass] = qRound((std::sqrt(12 * share + 1) - 1) / 2);
        variance -= radii[pass] * (radii[pass] + 1) / 3.0;
    }
    return radii;
}

/// Divides by the width of a box, in fixed point.
class Averager {
public:
    explicit Averager(int radius) : factor_(ONE / (2 * radius + 1)) {}
    // The sum is at most 255 times the box width, so the product stays below 2^31 and fits an
    // unsigned. Adding half of ONE rounds to the nearest value.
    uchar operator()(unsigned sum) const { return static_cast<uchar>((sum * factor_ + ONE / 2) / ONE); }

private:
    static constexpr unsigned ONE = 1U << 23;
    unsigned factor_;
};

void blurRow(uchar* row, int width, int radius) {
    const Averager average(radius);
    // The zeros on both sides stand for the transparent surroundings. The copy is needed because
    // the row is overwritten while the window still has to subtract its old values.
    std::vector<uchar> padded(width + 2 * radius + 1);
    uchar* source = padded.data();
    std::copy_n(row, width, source + radius);
    // Holds the window for x = 0 except its rightmost value; each step adds that one, writes the
    // average and takes the leftmost away.
    unsigned sum = std::accumulate(source, source + 2 * radius, 0U);
    for (int x = 0; x < width; ++x) {
        sum += source[x + 2 * radius];
        row[x] = average(sum);
        sum -= source[x];
    }
}

void blurRows(QImage& mask, std::span<const int> radii) {
    const int width = mask.width();
    // Rows are compared as they were before blurring, because the row above has already been
    // changed in the mask. Equal input gives equal output, so its result can be copied.
    const QImage source = mask.copy();
    for (int y = 0; y < mask.height(); ++y) {
        // Most rows of a card or a panel are like the one above.
        if (y > 0 && std::equal(source.scanLine(y), source.scanLine(y) + width, source.scanLine(y - 1))) {
            std::copy_n(mask.constScanLine(y - 1), width, mask.scanLine(y));
            continue;
        }
        for (const int radius : radii)
            blurRow(mask.scanLine(y), width, radius);
    }
}

// Keeps one running sum per column and moves the window down a whole row at a time, reading memory
// in order.
void blurColumns(QImage& mask, int radius) {
    const Averager average(radius);
    const int width = mask.width();
    const int height = mask.height();
    const QImage source = mask.copy();
    std::vector<unsigned> columnSums(width);
    unsigned* sums = columnSums.data();
    // The steps before row 0 fill the sums. With radius 2, rows 0 and 1 are added first; at y = 0
    // row 2 joins them and the first row is written. Rows outside the mask count as 0.
    for (int y = -radius; y < height; ++y) {
        if (y + radius < height)
            std::transform(sums, sums + width, source.constScanLine(y + radius), sums, std::plus<>());
        if (y >= 0)
            std::transform(sums, sums + width, mask.scanLine(y), average);
        if (y - radius >= 0)
            std::transform(sums, sums + width, source.constScanLine(y - radius), sums, std::minus<>());
    }
}

const QRgb* pixelsOf(const QImage& image, int row) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(row));
}

// scanLine() detaches, so an image that shares its pixels gets its own copy before it is written
// to.
QRgb* writablePixelsOf(QImage& image, int row) {
    return reinterpret_cast<QRgb*>(image.scanLine(row));
}

/// The channel is the one that lies `shift` bits up in a pixel.
Pixels blurredChannel(const Pixels& source, int shift, double blur) {
    const int reach = blurReach(blur);
    // The margin equals the sum of the three radii, so the blur just reaches the edge and nothing
    // is cut off.
    QImage mask(source.image.size().grownBy({reach, reach, reach, reach}), QImage::Format_Alpha8);
    mask.fill(0);
    for (int y = 0; y < source.image.height(); ++y) {
        const QRgb* row = pixelsOf(source.image, y);
        std::transform(row, row + source.image.width(), mask.scanLine(y + reach) + reach,
                       [shift](QRgb pixel) { return static_cast<uchar>(pixel >> shift); });
    }
    const auto radii = boxRadii(blur);
    blurRows(mask, radii);
    for (const int radius : radii) {
        if (radius > 0)
            blurColumns(mask, radius);
    }
    return {mask, source.offset - QPoint(reach, reach)};
}

// The matrix applies to colours that are not premultiplied. Each of its four rows has five values:
// factors for red, green, blue and alpha, and a constant on the 0 to 255 scale. A fully
// transparent pixel counts as 0 throughout, so just the constants act on it.
QRgb transformed(QRgb premultiplied, const ColorMatrix& matrix) {
    const QRgb pixel = qUnpremultiply(premultiplied);
    const auto channel = [&](std::size_t row) {
        const double* factors = &matrix.values[row * 5];
        const double value = factors[0] * qRed(pixel) + factors[1] * qGreen(pixel) + factors[2] * qBlue(pixel) +
                             factors[3] * qAlpha(pixel) + factors[4];
        return qRound(std::clamp<double>(value, 0, OPAQUE));
    };
    return qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
}

} // namespace

Pixels Pixels::transparent(const QRect& rect) {
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return {image, rect.topLeft()};
}

int blurReach(double blur) {
    const auto radii = boxRadii(blur);
    return std::accumulate(radii.begin(), radii.end(), 0);
}

// Angle 0 points right and 90 down, as y grows downwards. Distance 4 at 45 degrees gives 2.83 each
// way, rounded to (3, 3).
QPoint shadowOffset(const DropShadow& shadow) {
    const double radians = qDegreesToRadians(shadow.angle);
    return (QPointF(std::cos(radians), std::sin(radians)) * shadow.distance).toPoint();
}

Silhouette silhouetteOf(const QImage& image) {
    constexpr int LEVEL_SHIFT = 4;
    // Alpha 0 to 15 gives level 0 and counts as empty, 16 gives 1 and 255 gives 15.
    const auto levelOf = [](QRgb pixel) { return static_cast<char>(qAlpha(pixel) >> LEVEL_SHIFT); };
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = pixelsOf(image, y);
        const auto shows = [&](QRgb pixel) { return levelOf(pixel) != 0; };
        const QRgb* first = std::find_if(row, row + image.width(), shows);
        if (first == row + image.width())
            continue;
        // Searches backwards from the right end. base() points one past the pixel found, hence the
        // -1 below.
        const QRgb* last =
            std::find_if(std::reverse_iterator(row + image.width()), std::reverse_iterator(first), shows).base();
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last - row) - 1);
        top = std::min(top, y);
        bottom = y;
    }
    if (bottom < 0)
        return {};

    Silhouette silhouette{QRect(QPoint(left, top), QPoint(right, bottom)), {}};
    silhouette.levels.resize(silhouette.box.width() * silhouette.box.height());
    char* out = silhouette.levels.data();
    for (int y = top; y <= bottom; ++y) {
        const QRgb* row = pixelsOf(image, y);
        out = std::transform(row + left, row + right + 1, out, levelOf);
    }
    return silhouette;
}

Pixels blurredMask(const Pixels& source, double blur) {
    return blurredChannel(source, ALPHA_SHIFT, blur);
}

Pixels blurred(const Pixels& source, double blur) {
    const int reach = blurReach(blur);
    Pixels result = Pixels::transparent(source.rect().adjusted(-reach, -reach, reach, reach));
    // Blue, green, red and alpha in turn. The channels are premultiplied, so transparent pixels
    // add no colour of their own, and the result starts at 0, so each can simply be merged in with
    // OR.
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += CHANNEL_BITS) {
        const QImage channel = blurredChannel(source, shift, blur).image;
        for (int y = 0; y < channel.height(); ++y) {
            QRgb* row = writablePixelsOf(result.image, y);
            std::transform(row, row + channel.width(), channel.constScanLine(y), row,
                           [shift](QRgb pixel, QRgb value) { return pixel | value << shift; });
        }
    }
    return result;
}

Pixels castShadow(const Pixels& mask, const DropShadow& shadow) {
    std::array<QRgb, OPAQUE + 1> shades{};
    for (int opacity = 0; opacity <= OPAQUE; ++opacity) {
        // Strength is capped before alpha applies, so a strong shadow never gets denser than its
        // alpha allows: opacity 200 at strength 2 is cut to 255, and alpha 0.5 makes that 128.
        const double alpha =
            std::clamp<double>(opacity * shadow.strength, 0, OPAQUE) * std::clamp(shadow.alpha, 0.0, 1.0);
        shades[opacity] =
            qPremultiply(qRgba(qRed(shadow.color), qGreen(shadow.color), qBlue(shadow.color), qRound(alpha)));
    }

    QImage image(mask.image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = mask.image.constScanLine(y);
        std::transform(row, row + image.width(), writablePixelsOf(image, y),
                       [&](uchar opacity) { return shades[opacity]; });
    }
    return {image, mask.offset + shadowOffset(shadow)};
}

void applyColorMatrix(QImage& image, const ColorMatrix& matrix) {
    // Pictograms are mostly runs of one colour.
    QRgb last = 0;
    // The remembered result must belong to `last` from the start, since an image that begins with
    // transparent pixels uses it at once.
    QRgb lastResult = transformed(last, matrix);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = writablePixelsOf(image, y);
        for (int x = 0; x < width; ++x) {
            if (row[x] != last) {
                last = row[x];
                lastResult = transformed(last, matrix);
            }
            row[x] = lastResult;
        }
    }
}

} // namespace fennick::display
