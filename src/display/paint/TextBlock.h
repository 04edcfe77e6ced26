#pragma once

// A text in one font, broken into lines. Qt's fonts come in whole pixel sizes, so the block shapes the text at the
// nearest one and scales it the rest of the way.

#include "display/layout/Geometry.h"

#include <QFont>
#include <QGlyphRun>
#include <QStringList>

#include <vector>

class QPainter;

namespace fennick::display {

struct TextFormat {
    QString family;
    double size = 0;
    /// As a share of the size; the usual ascent unless given.
    std::optional<double> firstBaseline;

    bool operator==(const TextFormat&) const = default;
};

class TextBlock {
public:
    TextBlock(const QString& text, TextFormat format);

    [[nodiscard]] const TextFormat& format() const { return format_; }
    /// The width of the longest paragraph, unwrapped.
    [[nodiscard]] double naturalWidth() const { return naturalWidth_; }
    [[nodiscard]] double baseline() const;
    [[nodiscard]] double lineHeight() const;
    [[nodiscard]] double heightOf(int lines) const;

    /// Breaks the text for this width; without one, only at its line breaks.
    void wrapTo(std::optional<double> width);
    [[nodiscard]] int numLines() const { return static_cast<int>(lines_.size()); }
    /// No line is wider than this.
    [[nodiscard]] double widthOfLines() const;

    /// Paints the first lines from (0, 0). If more follow, the last one ends in an ellipsis.
    void paint(QPainter& painter, int lines, double width, HorizontalAlign align);

private:
    struct Line {
        QString text;
        /// The line with what follows it in its paragraph.
        QString rest;
    };

    struct ShapedLine {
        QList<QGlyphRun> runs;
        double width;
    };

    void breakParagraph(const QString& paragraph);
    [[nodiscard]] QString withEllipsis(const Line& line) const;
    [[nodiscard]] ShapedLine shape(const QString& line) const;

    QStringList paragraphs_;
    TextFormat format_;
    QFont font_;
    double scale_;
    double naturalWidth_ = 0;
    std::optional<double> wrapWidth_;
    std::vector<Line> lines_;
    std::vector<ShapedLine> shaped_;
};

} // namespace fennick::display
