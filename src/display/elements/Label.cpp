/*
 * Shows wrapped text by means of a TextBlock that is made on first use and shared by measuring,
 * layout and painting. A change of the text, the line limit or the format discards the block and
 * asks for a new measure, whereas colour and alignment only repaint. The final wrapping is that of
 * layOut(), which knows the width that the element has really been given.
 */
#include "display/elements/Label.h"

#include "display/paint/Fill.h"
#include "display/paint/TextBlock.h"
#include "display/style/Fonts.h"
#include "foundation/appearance/Dimensions.h"

#include <QPainter>

namespace fennick::display {

namespace {

constexpr double DEFAULT_FONT_SIZE_DP = 14;
/// A line is still shown if no more than this share of it sticks out of the box.
constexpr double LINE_OVERHANG = 0.4;
/// How far accents and slanted glyphs may reach beyond their line, as a share of the font size.
constexpr double GLYPH_OVERHANG = 0.5;

TextFormat formatOf(const Label& label) {
    return {label.style(Style::FONT_FAMILY, FontFamily::UI_REGULAR), std::max(label.fontSize(), 1.0),
            label.style(Style::FIRST_BASELINE)};
}

// A maximum of 0 or less means no limit.
int limitLines(int lines, int maximum) {
    return maximum > 0 ? std::min(lines, maximum) : lines;
}

} // namespace

Label::Label(QString text, const QString& styleName, std::optional<Rgb> color) : text_(std::move(text)) {
    setStyleName(styleName);
    if (color)
        setColor(*color);
}

Label::~Label() = default;

void Label::setText(const QString& text) {
    if (std::exchange(text_, text) != text_)
        discardBlock();
}

void Label::setMaxDisplayedLines(int lines) {
    if (std::exchange(maxDisplayedLines_, lines) != lines)
        discardBlock();
}

double Label::fontSize() const {
    return style(Style::FONT_SIZE, dp(DEFAULT_FONT_SIZE_DP));
}

double Label::baseline() const {
    return block().baseline();
}

double Label::lineHeight() const {
    return block().lineHeight();
}

int Label::numLines() const {
    return std::min(limitLines(block().numLines(), maxDisplayedLines_), linesThatFit());
}

bool Label::isTruncated() const {
    return numLines() < block().numLines();
}

int Label::linesThatFit() const {
    const double furtherLines = (height() - block().heightOf(1)) / block().lineHeight() + LINE_OVERHANG;
    return 1 + static_cast<int>(std::max(furtherLines, 0.0));
}

// A new block has not been wrapped to the label's width yet. That is why discardBlock()
// invalidates the size: measure() and layOut() then run again and wrap it.
TextBlock& Label::block() const {
    if (!block_)
        block_ = std::make_unique<TextBlock>(text_, formatOf(*this));
    return *block_;
}

void Label::discardBlock() {
    block_.reset();
    invalidateSize();
    invalidatePaint();
}

void Label::onStyleChanged(StyleChange change) {
    const bool formatAffected = change.affects(Style::FONT_FAMILY, Style::FONT_SIZE, Style::FIRST_BASELINE);
    // Comparing the formats keeps the block, and its wrapping, when a style change leaves the
    // resulting font, size and baseline as they were.
    if (formatAffected && block_ && block_->format() != formatOf(*this))
        discardBlock();
    else if (change.affects(Style::COLOR, Style::TEXT_ALIGN, Style::VERTICAL_ALIGN))
        invalidatePaint();
}

QSizeF Label::measure() {
    // A width that the parent dictates is known only from the last layout; layOut() asks again if it has changed.
    const bool dictated = widthRule().percent || (constraints().left && constraints().right);
    // Before the first layout a dictated width is still 0 and wrapping to it would make no sense.
    // An explicit width is in width() already, because setSizeRules() applies it at once.
    if (widthRule().explicitLength || (dictated && width() > 0))
        block().wrapTo(width());
    return {block().naturalWidth(), block().heightOf(limitLines(block().numLines(), maxDisplayedLines_))};
}

void Label::layOut() {
    const int linesBefore = block().numLines();
    block().wrapTo(width());
    // The measured height depends on the number of lines, so only a different number calls for
    // another measure; once it is stable, no further round is requested.
    if (block().numLines() != linesBefore)
        invalidateSize();
    invalidatePaint();
}

// Spreads the height that the shown lines leave free: 50 high with 20 of text leaves 30, of which
// a share of 0.5 puts 15 above. The spare height is negative if the last line sticks out.
double Label::textTop() const {
    const double spare = height() - block().heightOf(numLines());
    return spare * shareBefore(style(Style::VERTICAL_ALIGN, VerticalAlign::TOP));
}

QRectF Label::paintBounds() const {
    if (text_.isEmpty() || width() <= 0)
        return {};
    const double overhang = block().format().size * GLYPH_OVERHANG;
    // Lines wider than the box may stick out on either side, depending on the alignment, so both
    // sides get the excess: lines of 130 in a width of 100 at font size 14 give 7 + 30 = 37.
    const double aside = overhang + std::max(block().widthOfLines() - width(), 0.0);
    return QRectF(0, textTop(), width(), block().heightOf(numLines())).adjusted(-aside, -overhang, aside, overhang);
}

void Label::paint(QPainter& painter) {
    painter.setPen(toQColor(color()));
    painter.translate(0, textTop());
    block().paint(painter, numLines(), width(), style(Style::TEXT_ALIGN, HorizontalAlign::LEFT));
}

} // namespace fennick::display
