/*
 * Cuts a text into paragraphs, breaks these into lines for a width, and shapes and paints the
 * lines. Breaking and shaping work in the pixels of font_, so widths are divided by scale_ on the
 * way in and multiplied by it on the way out. wrapTo refills lines_ and drops shaped_; paint
 * shapes the lines it needs and keeps them for the next call.
 */
#include "display/paint/TextBlock.h"

#include "display/paint/PixelGrid.h"
#include "display/style/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace fennick::display {

namespace {

// The proportions of a line, as shares of the font size. They are the same for every face, so that labels side by
// side share a baseline, and capitals stand in the middle of their line.
constexpr double ASCENT = 0.95;
constexpr double DESCENT = 0.25;
// With a size of 20, widthOfLines turns a wrap width of 10 into 25.
constexpr double WIDEST_GLYPH = 1.25;
constexpr double UNLIMITED_WIDTH = 1e6;
constexpr QChar ELLIPSIS{0x2026};

// The pair must go first: a "\r\n" replaced character by character would leave an extra empty
// paragraph. An empty text still gives one empty paragraph.
QStringList paragraphsOf(QString text) {
    return text.replace("\r\n", "\r").replace(u'\n', u'\r').split(u'\r');
}

} // namespace

// Starts unwrapped, with one line per paragraph, which matches the empty wrapWidth_.
TextBlock::TextBlock(const QString& text, TextFormat format)
    : paragraphs_(paragraphsOf(text)), format_(std::move(format)), font_(fontFor(format_.family, format_.size)),
      scale_(format_.size / font_.pixelSize()) {
    const QFontMetricsF metrics(font_);
    for (const QString& paragraph : paragraphs_) {
        naturalWidth_ = std::max(naturalWidth_, std::ceil(metrics.horizontalAdvance(paragraph) * scale_));
        lines_.push_back({paragraph, paragraph});
    }
}

double TextBlock::baseline() const {
    return format_.firstBaseline.value_or(ASCENT) * format_.size;
}

double TextBlock::lineHeight() const {
    return (ASCENT + DESCENT) * format_.size;
}

// With a size of 20 and the usual ascent, two lines take 19 + 24 + 5 = 48. A given first baseline
// shifts the whole block but leaves the distance between lines alone.
double TextBlock::heightOf(int lines) const {
    return std::round(baseline() + (lines - 1) * lineHeight() + DESCENT * format_.size);
}

void TextBlock::wrapTo(std::optional<double> width) {
    // Sums of fractions may fall short of the natural width by a hair.
    if (width && *width + 0.5 >= naturalWidth_)
        width.reset();
    // Stores the new width and compares it with the former one, so the lines are broken again only
    // after a change. A width of 99.6 for a natural width of 100 already counts as unlimited.
    if (std::exchange(wrapWidth_, width) == width)
        return;
    lines_.clear();
    shaped_.clear();
    for (const QString& paragraph : paragraphs_)
        breakParagraph(paragraph);
}

double TextBlock::widthOfLines() const {
    // A line holds at least one glyph, however little room there is.
    return wrapWidth_ ? std::max(*wrapWidth_, WIDEST_GLYPH * format_.size) : naturalWidth_;
}

void TextBlock::breakParagraph(const QString& paragraph) {
    if (!wrapWidth_ || paragraph.isEmpty()) {
        lines_.push_back({paragraph, paragraph});
        return;
    }
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(paragraph, font_);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(*wrapWidth_ / scale_);
        // Runs on to the end of the paragraph, so that withEllipsis can fill the line beyond its
        // break.
        const QString rest = paragraph.mid(line.textStart());
        QString text = rest.left(line.textLength());
        while (text.endsWith(u' '))
            text.chop(1);
        lines_.push_back({text, rest});
    }
    layout.endLayout();
}

// The ellipsis is appended before eliding, so it shows even where the rest of the paragraph fits
// and only further paragraphs are cut off.
QString TextBlock::withEllipsis(const Line& line) const {
    const double width = wrapWidth_.value_or(naturalWidth_) / scale_;
    return QFontMetricsF(font_).elidedText(line.rest + ELLIPSIS, Qt::ElideRight, width);
}

TextBlock::ShapedLine TextBlock::shape(const QString& text) const {
    QTextLayout layout(text, font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(UNLIMITED_WIDTH);
    // Puts the baseline at y = 0, which lets paint move straight to the baseline of each line.
    line.setPosition({0, -line.ascent()});
    layout.endLayout();
    return {layout.glyphRuns(), line.horizontalAdvance() * scale_};
}

void TextBlock::paint(QPainter& painter, int lines, double width, HorizontalAlign align) {
    // The number of lines is enough as a key, since wrapTo clears the shapes whenever the breaks
    // change. Another number may move the ellipsis, so all are shaped again. It must not exceed
    // numLines().
    if (std::ssize(shaped_) != lines) {
        shaped_.clear();
        for (int i = 0; i < lines; ++i)
            shaped_.push_back(shape(i + 1 == lines && lines < numLines() ? withEllipsis(lines_[i]) : lines_[i].text));
    }

    const QTransform blockTransform = painter.transform();
    for (int i = 0; i < lines; ++i) {
        // Each line starts from the block's transform; otherwise offsets and scales would add up.
        painter.setTransform(blockTransform);
        painter.translate((width - shaped_[i].width) * shareBefore(align), baseline() + i * lineHeight());
        // Snapping precedes scaling, so it acts on the origin of the line, about which the glyphs
        // are then scaled.
        snapToPixel(painter);
        painter.scale(scale_, scale_);
        for (const QGlyphRun& run : shaped_[i].runs)
            painter.drawGlyphRun({}, run);
    }
}

} // namespace fennick::display
