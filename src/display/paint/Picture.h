#pragma once

// What an Image shows: pixels, an SVG document or a painting function. A picture is a handle that is cheap to copy;
// copies are equal and share their renderings, so a card face is scaled once per size however often it is shown.

#include <QSizeF>

#include <functional>
#include <memory>

class QByteArray;
class QImage;
class QPainter;
class QString;

namespace fennick::display {

class Picture {
public:
    /// No picture. Loading gives this too when the data cannot be read.
    Picture() = default;

    static Picture fromImage(const QImage& image);
    static Picture fromSvg(const QByteArray& document);
    /// An SVG document, or a bitmap in a format that Qt reads. A bitmap stays compressed in memory and is decoded only
    /// to be rendered, so a picture costs next to nothing until it is shown.
    static Picture fromFile(const QString& path);
    /// A vector picture. The function paints into (0, 0) to `size`.
    static Picture drawn(QSizeF size, std::function<void(QPainter&)> paint);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    [[nodiscard]] QSizeF size() const;
    [[nodiscard]] double width() const { return size().width(); }
    [[nodiscard]] double height() const { return size().height(); }

    /// The picture stretched to this many pixels. The last few sizes are kept.
    [[nodiscard]] QImage rendered(QSize pixels) const;
    /// Frees the sizes that are kept.
    void dropRenderings() const;

    /// A new picture, turned clockwise about its centre. Its sides are exchanged unless it lies level again, and what
    /// an oblique angle puts beyond them is cut off.
    [[nodiscard]] Picture rotated(double degrees) const;
    [[nodiscard]] Picture mirrored(Qt::Orientations directions) const;

private:
    struct Source;

    Picture(QSizeF size, std::function<QImage(QSize)> render);

    std::shared_ptr<Source> source_;
};

} // namespace fennick::display
