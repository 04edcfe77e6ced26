// What every picture is made with: an oversampled canvas, the SVG drawings, lettering and a few shapes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace fennick::artwork {

/// Exchanges colours ("#c8242f") and prefixes of part references ("#hearts") of a drawing, written without the "#".
using Swaps = QMap<QString, QString>;

enum class Typeface { SERIF, SANS, CONDENSED_SANS };

/// Moves, turns and scales a painter's origin until the end of the scope, and then undoes every change of its state.
class Placement {
public:
    explicit Placement(QPainter& painter, QPointF origin = {}, double scale = 1, double degrees = 0);
    ~Placement();
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

private:
    QPainter& painter_;
};

QImage paintPicture(QSize size, const std::function<void(QPainter&)>& paint);

/// Writes img/NAME.png with a palette, which makes the file a third of the size and quicker to decode.
void savePicture(const QImage& picture, const QString& name);
void saveFile(const QByteArray& content, const QString& name);

/// Paints "drawings:" + name + ".svg" in its own coordinates.
void paintDrawing(QPainter& painter, const QString& name, const Swaps& swaps = {});
QString swapColor(const QColor& color);

/// The outline of a text, centred in the box: its capitals are as high as the box, and it is squeezed if too wide.
QPainterPath lettering(const QString& text, Typeface typeface, const QRectF& box);
QPainterPath roundedRect(const QRectF& rect, double radius);
QPainterPath circle(QPointF centre, double radius);
QPainterPath star(QPointF centre, double radius, int points = 5, double innerRatio = 0.46);
QPainterPath rays(QPointF centre, double radius, int count);
/// A dune that fills the box below a crest running from the left height to the right one.
QPainterPath dune(const QRectF& box, double leftY, double rightY);

QPen roundPen(const QColor& color, double width);
void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& outline, double width);
QColor mix(const QColor& from, const QColor& to, double share);

} // namespace fennick::artwork
