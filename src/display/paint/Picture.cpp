/*
 * A picture is a size and a function that renders it at a pixel size, both held in a Source that
 * copies share. The factories differ in the function they supply: scaling kept pixels, decoding a
 * compressed bitmap, or running a painter. rendered() calls that function when the size is not
 * among the kept renderings. rotated() and mirrored() wrap the picture in a new one, whose
 * function goes back through the original's rendered() and so uses its kept sizes too.
 */
#include "display/paint/Picture.h"

#include "foundation/SystemLogging.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <deque>

namespace fennick::display {

namespace {

/// Enough for a card in two seat sizes, lifted, and in a preview.
constexpr std::size_t KEPT_RENDERINGS = 4;
constexpr auto FORMAT = QImage::Format_ARGB32_Premultiplied;

QImage scaledTo(QSize size, const QImage& image) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A file that proves damaged behind its header gives one transparent pixel.
QImage decode(const QByteArray& content, const QString& path) {
    QImage image = QImage::fromData(content).convertToFormat(FORMAT);
    if (image.isNull()) {
        foundation::SystemLogging::addEntry("Cannot decode the picture " + path);
        image = QImage(1, 1, FORMAT);
        image.fill(0);
    }
    return image;
}

} // namespace

struct Picture::Source {
    QSizeF size;
    std::function<QImage(QSize)> render;
    /// The one used last comes first.
    std::deque<QImage> renderings;
};

// An empty size leaves no Source, so the picture tests false and its function is never called. An
// unreadable file ends here too, since QSize() is empty.
Picture::Picture(QSizeF size, std::function<QImage(QSize)> render)
    : source_(size.isEmpty() ? nullptr : std::make_shared<Source>(Source{size, std::move(render)})) {}

Picture Picture::fromImage(const QImage& image) {
    QImage pixels = image.convertToFormat(FORMAT);
    pixels.setDevicePixelRatio(1);
    return {pixels.size(), [pixels](QSize size) { return scaledTo(size, pixels); }};
}

Picture Picture::fromSvg(const QByteArray& document) {
    // Shared because std::function must be able to copy its closure, and a QSvgRenderer cannot be
    // copied.
    const auto renderer = std::make_shared<QSvgRenderer>(document);
    if (!renderer->isValid())
        return {};
    const QRectF box({}, renderer->defaultSize());
    return drawn(box.size(), [renderer, box](QPainter& painter) { renderer->render(&painter, box); });
}

Picture Picture::fromFile(const QString& path) {
    QByteArray content = platform::readFile(path).value_or(QByteArray());
    if (path.endsWith(".svg", Qt::CaseInsensitive))
        return fromSvg(content);

    QBuffer buffer(&content);
    // Asks for the size without decoding the bitmap; an unknown format gives an invalid size and
    // so no picture.
    const QSize size = content.isEmpty() ? QSize() : QImageReader(&buffer).size();
    return {size, [content, path](QSize pixels) { return scaledTo(pixels, decode(content, path)); }};
}

Picture Picture::drawn(QSizeF size, std::function<void(QPainter&)> paint) {
    return {size, [size, paint = std::move(paint)](QSize pixels) {
                QImage image(pixels, FORMAT);
                image.fill(0);
                QPainter painter(&image);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                // A size of 100 by 50 rendered to 200 by 100 pixels paints at scale 2. Neither
                // divisor is 0, as an empty size never gets this far.
                painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
                paint(painter);
                painter.end();
                return image;
            }};
}

QSizeF Picture::size() const {
    return source_ ? source_->size : QSizeF(0, 0);
}

QImage Picture::rendered(QSize pixels) const {
    if (!source_ || pixels.isEmpty())
        return {};
    // Changes the list that copies share, although the method is const. A hit moves to the front,
    // so A, B, C becomes C, A, B when C is asked for, and the cut below drops the one unused
    // longest.
    auto& kept = source_->renderings;
    if (const auto found = std::ranges::find(kept, pixels, &QImage::size); found != kept.end())
        std::rotate(kept.begin(), found, found + 1);
    else
        kept.push_front(source_->render(pixels));
    kept.resize(std::min(kept.size(), KEPT_RENDERINGS));
    return kept.front();
}

void Picture::dropRenderings() const {
    if (source_)
        source_->renderings.clear();
}

Picture Picture::rotated(double degrees) const {
    // 90 and 270 leave 90 and exchange the sides, 180 leaves 0 and does not; an oblique angle such
    // as 45 exchanges them too.
    const bool sideways = std::fmod(degrees, 180) != 0;
    return {sideways ? size().transposed() : size(), [original = *this, degrees, sideways](QSize pixels) {
                const QImage upright = original.rendered(sideways ? pixels.transposed() : pixels);
                const QImage turned = upright.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
                // Centres the cut. A margin is negative where the turned image is smaller than
                // asked for, and copy() then fills the rest with transparent pixels.
                const QSize margin = (turned.size() - pixels) / 2;
                return turned.copy({QPoint(margin.width(), margin.height()), pixels});
            }};
}

Picture Picture::mirrored(Qt::Orientations directions) const {
    return {size(), [original = *this, directions](QSize pixels) {
                return original.rendered(pixels).mirrored(directions & Qt::Horizontal, directions & Qt::Vertical);
            }};
}

} // namespace fennick::display
