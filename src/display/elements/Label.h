#pragma once

// Plain text. It breaks at a carriage return or a line feed, wraps when it is given less than its natural width, and
// ends in an ellipsis when it needs more lines than it may show.
// Styles: COLOR, FONT_FAMILY, FONT_SIZE, TEXT_ALIGN, VERTICAL_ALIGN, FIRST_BASELINE.

#include "display/elements/Element.h"

namespace fennick::display {

class TextBlock;

class Label : public Element {
public:
    explicit Label(QString text = {}, const QString& styleName = {}, std::optional<Rgb> color = {});
    ~Label() override;

    [[nodiscard]] const QString& text() const { return text_; }
    void setText(const QString& text);

    /// 0, as at first, allows any number of lines.
    [[nodiscard]] int maxDisplayedLines() const { return maxDisplayedLines_; }
    void setMaxDisplayedLines(int lines);

    /// Short forms for the label's own styles.
    [[nodiscard]] Rgb color() const { return style(Style::COLOR, 0); }
    void setColor(Rgb color) { setStyle(Style::COLOR, color); }
    void setTextAlign(HorizontalAlign align) { setStyle(Style::TEXT_ALIGN, align); }
    void setVerticalAlign(VerticalAlign align) { setStyle(Style::VERTICAL_ALIGN, align); }
    [[nodiscard]] double fontSize() const;

    /// The first baseline's distance from the top of the text.
    [[nodiscard]] double baseline() const;
    /// From one baseline to the next.
    [[nodiscard]] double lineHeight() const;
    /// Both as of the last layout.
    [[nodiscard]] int numLines() const;
    [[nodiscard]] bool isTruncated() const;

    [[nodiscard]] QString shownText() const override { return text_; }
    [[nodiscard]] std::string_view styleKind() const override { return "Label"; }

protected:
    void onStyleChanged(StyleChange change) override;
    QSizeF measure() override;
    void layOut() override;
    void paint(QPainter& painter) override;
    [[nodiscard]] QRectF paintBounds() const override;

private:
    /// The text broken into lines; made anew when the text or its format has changed.
    [[nodiscard]] TextBlock& block() const;
    [[nodiscard]] double textTop() const;
    [[nodiscard]] int linesThatFit() const;
    void discardBlock();

    QString text_;
    int maxDisplayedLines_ = 0;
    mutable std::unique_ptr<TextBlock> block_;
};

} // namespace fennick::display
