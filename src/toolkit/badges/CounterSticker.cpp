/*
 * Places a one-line label over a filled circle and shrinks its font when a count is too wide. The
 * constructor makes both children, so a count can be written before initialize() adds and places
 * them. The font size also decides the label's height in the circle, so each count places it anew.
 */
#include "toolkit/badges/CounterSticker.h"

#include "display/style/Fonts.h"
#include "foundation/StringOperation.h"
#include "toolkit/shapes/RoundShapes.h"

#include <QFontMetricsF>

namespace fennick::toolkit {

using namespace display;
using foundation::StringOperation;

namespace {

/// The label starts at the top of its digits, not of the room for accents above them.
constexpr double DIGIT_HEIGHT = 0.73;
/// The share of the diameter that a count may take.
constexpr double MAX_TEXT_SHARE = 0.8;

} // namespace

CounterSticker::CounterSticker(double radius, Rgb labelColor, Rgb backgroundColor, const QString& styleName)
    : background_(make<Circle>(std::max(radius, minRadius()), backgroundColor)),
      label_(make<Label>(QString(), styleName, labelColor)) {}

void CounterSticker::initialize() {
    Group::initialize();
    const double diameter = background_->diameter();
    setSize(diameter, diameter);
    addElement(background_)->draw(background_->radius, background_->radius);

    addElement(label_);
    label_->setMaxDisplayedLines(1);
    label_->setWidth(diameter);
    label_->setTextAlign(HorizontalAlign::CENTER);
    label_->setStyle(Style::FIRST_BASELINE, DIGIT_HEIGHT);
    centerLabel();
}

void CounterSticker::centerLabel() {
    const double diameter = background_->diameter();
    // A diameter of 20 and a font size of 12.6 give (20 - 12) / 2 + 1.6 = 5.6.
    label_->setY((diameter - std::trunc(label_->fontSize())) / 2 + diameter * OFFSET_Y_RATIO);
}

void CounterSticker::showCount(int count) {
    label_->setText(QString::number(count) + unit);

    // Dropping the size set by an earlier count lets the font grow back when a shorter number
    // follows; otherwise it could only shrink.
    label_->clearStyle(Style::FONT_SIZE);
    const QFont font = fontFor(label_->style(Style::FONT_FAMILY, {}), label_->fontSize());
    // A diameter of 20 leaves 16 for the text. If that is 20 wide, the fit is 0.8 and a font size
    // of 10 becomes 8.
    const double fit = background_->diameter() * MAX_TEXT_SHARE / QFontMetricsF(font).horizontalAdvance(label_->text());
    if (fit < 1)
        label_->setStyle(Style::FONT_SIZE, label_->fontSize() * fit);
    centerLabel();
}

void CounterSticker::setBackgroundColor(Rgb color) {
    background_->setTint(color);
}

QString MultiplicatorCircle::multiplicationUnit() {
    return QString(StringOperation::NARROW_NB_SPACE) + StringOperation::MULTIPLICATION;
}

MultiplicatorCircle::MultiplicatorCircle(int count, double radius, const QString& styleName,
                                         std::optional<Rgb> labelColor, std::optional<Rgb> backgroundColor)
    : CounterSticker(radius, labelColor.value_or(DEFAULT_COLOR), backgroundColor.value_or(colorFor(count)), styleName) {
    // The unit has to be set first, because showCount() appends it and measures the text with it.
    unit = multiplicationUnit();
    showCount(count);
}

} // namespace fennick::toolkit
