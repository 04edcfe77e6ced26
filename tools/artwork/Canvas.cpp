/*
 * Runs painting callbacks on an enlarged canvas, scales the result down and writes it as a palette
 * PNG, and supplies the paths, lettering and drawings that such callbacks use. A picture goes from
 * paintPicture to savePicture, which reduces its colours, encodes it in memory and hands the bytes
 * to saveFile. The shape functions only return paths, so a caller can fill, stroke, clip or
 * combine them.
 */
#include "Canvas.h"

#include <QBuffer>
#include <QDir>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>

#include <libimagequant.h>

#include <memory>
#include <numbers>
#include <span>
#include <stdexcept>

namespace fennick::artwork {
namespace {

// Clip paths have hard edges and abutting shapes show seams; painting larger and scaling down hides both.
constexpr int OVERSAMPLING = 3;

[[noreturn]] void fail(const QString& problem) {
    throw std::runtime_error(problem.toStdString());
}

QImage withPalette(const QImage& picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    // Locals are destroyed in reverse order, so this sequence releases the result first, then the
    // image, then the settings. libimagequant reads the pixels of rgba in place, so rgba must
    // outlive the image.
    const std::unique_ptr<liq_attr, void (*)(liq_attr*)> settings(liq_attr_create(), liq_attr_destroy);
    const std::unique_ptr<liq_image, void (*)(liq_image*)> source(
        liq_image_create_rgba(settings.get(), rgba.constBits(), rgba.width(), rgba.height(), 0), liq_image_destroy);
    const std::unique_ptr<liq_result, void (*)(liq_result*)> result(liq_quantize_image(settings.get(), source.get()),
                                                                    liq_result_destroy);
    if (!result)
        fail("cannot find a palette");

    QImage indexed(rgba.size(), QImage::Format_Indexed8);
    std::vector<unsigned char*> rows;
    for (int y = 0; y < indexed.height(); ++y)
        rows.push_back(indexed.scanLine(y));
    liq_set_dithering_level(result.get(), 0);
    liq_write_remapped_image_rows(result.get(), source.get(), rows.data());

    // Read after the remapping, because that step can still adjust the palette. The entries must
    // keep their order, as the pixels are indices into it.
    const liq_palette* palette = liq_get_palette(result.get());
    QList<QRgb> colors;
    for (const liq_color& color : std::span(palette->entries, palette->count))
        colors << qRgba(color.r, color.g, color.b, color.a);
    indexed.setColorTable(colors);
    return indexed;
}

QFont fontOf(Typeface typeface) {
    QFont font(typeface == Typeface::SERIF ? "DejaVu Serif" : "Roboto");
    font.setWeight(typeface == Typeface::SANS ? QFont::Black : QFont::Bold);
    if (typeface == Typeface::CONDENSED_SANS)
        font.setFamily("Roboto Condensed");
    font.setPixelSize(400);
    // Qt silently substitutes another font for a missing one; QFontInfo tells which family was
    // really matched.
    if (QFontInfo(font).family() != font.family())
        fail("the font " + font.family() + " is not installed");
    return font;
}

// Counts turns clockwise from the top, since y grows downwards: 0 gives a point straight above the
// centre, 0.25 one to its right.
QPointF onCircle(QPointF centre, double radius, double turns) {
    const double angle = 2 * std::numbers::pi * turns;
    return centre + radius * QPointF(std::sin(angle), -std::cos(angle));
}

QPainterPath closedPath(const QPolygonF& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

} // namespace

Placement::Placement(QPainter& painter, QPointF origin, double scale, double degrees) : painter_(painter) {
    painter.save();
    // Each call acts inside the system set up before it, so a point is scaled first, then turned,
    // then moved. Thus (0, 0) lands on origin whatever the scale and angle.
    painter.translate(origin);
    painter.rotate(degrees);
    painter.scale(scale, scale);
}

Placement::~Placement() {
    painter_.restore();
}

QImage paintPicture(QSize size, const std::function<void(QPainter&)>& paint) {
    QImage large(size * OVERSAMPLING, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(OVERSAMPLING, OVERSAMPLING);
    paint(painter);
    painter.end();
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void savePicture(const QImage& picture, const QString& name) {
    constexpr int SMALLEST_FILE = 0;
    QBuffer png;
    if (!withPalette(picture).save(&png, "PNG", SMALLEST_FILE))
        fail("cannot encode " + name);
    saveFile(png.data(), "img/" + name + ".png");
}

void saveFile(const QByteArray& content, const QString& name) {
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves an earlier file as it was.
    QSaveFile file(name);
    QDir().mkpath(QFileInfo(name).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        fail("cannot write " + name + ": " + file.errorString());
}

void paintDrawing(QPainter& painter, const QString& name, const Swaps& swaps) {
    QFile file("drawings:" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read the drawing " + name);

    // One pass, so that two colours can change places.
    static const QRegularExpression word("^\\w+");
    QStringList pieces = QString::fromUtf8(file.readAll()).split('#');
    for (QString& piece : pieces) {
        // Each piece after the first starts with what followed a "#". The word at its start is the
        // key: "hearts" is taken from "hearts-pip", while a colour must match whole and in the
        // same case. A word without an entry replaces itself.
        const QString key = word.match(piece).captured();
        piece.replace(0, key.size(), swaps.value(key, key));
    }

    QSvgRenderer renderer(pieces.join('#').toUtf8());
    if (!renderer.isValid())
        fail("the drawing " + name + " is not valid SVG");
    renderer.render(&painter, renderer.viewBoxF());
}

QString swapColor(const QColor& color) {
    return color.name().mid(1);
}

QPainterPath lettering(const QString& text, Typeface typeface, const QRectF& box) {
    const auto outline = [font = fontOf(typeface)](const QString& letters) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addText(0, 0, font, letters);
        return path;
    };
    const QPainterPath path = outline(text);
    const QRectF bounds = path.boundingRect();
    // The tails of J and Q stay inside the box too.
    const double top = outline("H").boundingRect().top();
    // Heights count from the baseline at 0, so top is negative. If capitals rise 300 and a tail
    // hangs 50, a box 35 high gives scaleY 35 / 350 = 0.1 but allows scaleX up to 35 / 300, about
    // 0.117: a tail flattens the letters without narrowing them.
    const double scaleY = box.height() / (std::max(bounds.bottom(), 0.0) - top);
    const double scaleX = std::min(box.height() / -top, box.width() / bounds.width());
    return QTransform::fromTranslate(box.center().x(), box.top())
        .scale(scaleX, scaleY)
        .translate(-bounds.center().x(), -top)
        .map(path);
}

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath star(QPointF centre, double radius, int points, double innerRatio) {
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i)
        corners << onCircle(centre, i % 2 == 0 ? radius : radius * innerRatio, i / (2.0 * points));
    return closedPath(corners);
}

QPainterPath rays(QPointF centre, double radius, int count) {
    QPolygonF corners;
    // A ray is half as wide as the spacing: of 4 rays, the second spans 0.1875 to 0.3125 turns.
    // Going back to the centre before each ray closes the previous triangle.
    for (int i = 0; i < count; ++i)
        corners << centre << onCircle(centre, radius, (i - 0.25) / count)
                << onCircle(centre, radius, (i + 0.25) / count);
    return closedPath(corners);
}

QPainterPath dune(const QRectF& box, double leftY, double rightY) {
    // The control points overshoot the ends, which bends the crest into an S. From 326 to 296 the
    // swing is 13.5, so they lie at 339.5 and 282.5; equal heights give a level line.
    const double swing = (leftY - rightY) * 0.45;
    QPainterPath path({box.left(), leftY});
    path.cubicTo(box.left() + box.width() * 0.4, leftY + swing, box.left() + box.width() * 0.55, rightY - swing,
                 box.right(), rightY);
    path.lineTo(box.bottomRight());
    path.lineTo(box.bottomLeft());
    path.closeSubpath();
    return path;
}

QPen roundPen(const QColor& color, double width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                  double width) {
    // The pen is centred on the edge, so a width of 5 strokes 10 and the fill then covers the
    // inner 5. The fill must be opaque and come second.
    painter.strokePath(path, roundPen(outline, 2 * width));
    painter.fillPath(path, fill);
}

QColor mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

} // namespace fennick::artwork
