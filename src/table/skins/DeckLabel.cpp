/*
 * Draws the badges from a few values: the side follows from the pile's width, and font, frame and
 * corner radius follow from the side. Subclasses pass their texts and colors through setText() and
 * setColors(). The countdown badge has a second label, which holds the former number while the new
 * one fades in; each change first ends the fades that are still running, so the badge starts from
 * a settled state. The numbered badge stores two color schemes and applies one of them when it is
 * activated or deactivated.
 */
#include "table/skins/DeckLabel.h"

#include "display/animation/ElementAnimation.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/style/StyleManager.h"
#include "toolkit/shapes/BackgroundFill.h"

namespace fennick::table {

using namespace display;
using namespace std::chrono_literals;
using foundation::BaseColors;

namespace {

/// The badge's side, as a share of the pile's width.
constexpr double WIDTH_RATIO = 0.33;
// Shares of the badge's side.
constexpr double FONT_SIZE_RATIO = 0.67;
constexpr double MARGIN_WEIGHT_RATIO = 0.08;
constexpr double RADIUS_RATIO = 0.18;
/// Where the badges' styles put the baseline, as a share of the font size: about the height of a digit.
constexpr double BASELINE_RATIO = 0.75;

constexpr Milliseconds FADING_DURATION = 800ms;
constexpr Milliseconds FADING_IN_DELAY = 100ms;

constexpr int MAX_COUNTED_HIDDEN_CARDS = 9;

constexpr Rgb darkened(Rgb color, int offset) {
    return foundation::RGBColor::changeColorByOffsetOf(color, -offset);
}

// The text in dark mode has no entry here, since it is white in all phases.
struct PhaseColors {
    Rgb backgroundInDarkMode;
    Rgb textInLightMode;
    Rgb backgroundInLightMode;
};

constexpr Rgb LIME_GREEN = 0x87A100;
constexpr Rgb YELLOW = 0xE5BF00;
constexpr Rgb ORANGE = 0xE4610A;

// Ordered from a full pile to a nearly empty one. The number of rows is also the number of phases
// in determinePhase(), so the thresholds depend on it.
constexpr std::array<PhaseColors, 5> PHASES{{
    {BaseColors::GREEN, darkened(BaseColors::GREEN, 32), 0xADCF9F},
    {LIME_GREEN, darkened(LIME_GREEN, 48), 0xD1DB9F},
    {darkened(YELLOW, 32), darkened(YELLOW, 64), 0xF5E69F},
    {ORANGE, darkened(ORANGE, 64), 0xF4C3A2},
    {BaseColors::RED, darkened(BaseColors::RED, 32), 0xF4A1A5},
}};

// Yields the badge's top left point, so the side is subtracted at the right and bottom edges. On a
// pile from x = 0 to 100, a badge of side 33 starts at x = 67 in a right corner.
QPointF positionInCorner(Qt::Corner corner, double side, const QRectF& pile) {
    const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
    const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
    return {left ? pile.left() : pile.right() - side, top ? pile.top() : pile.bottom() - side};
}

} // namespace

void DeckLabel::initialize() {
    keepAsLayer();
    setVisible(false);
    setHitArea(HitArea::NONE);

    const ColorScheme colors;
    background_ = add<Rect>(colors.background);
    background_->setFullSize();
    background_->setStroke(Stroke{colors.stroke});
    foreground_ = addText();
}

std::shared_ptr<Label> DeckLabel::addText() {
    auto text = add<Label>();
    text->setFullWidth();
    text->setMaxDisplayedLines(1);
    text->setTextAlign(HorizontalAlign::CENTER);
    return text;
}

// A pile 100 wide gives a side of 33 and a font size of 22, rounded down from 22.11. The text then
// starts at y = (33 - 16.5) / 2 = 8.25, which centers the digits by their height up from the
// baseline rather than by the whole line.
void DeckLabel::resize(const QRectF& pile, const QString& styleName) {
    const double side = pile.width() * WIDTH_RATIO;
    setSize(side, side);
    setPosition(positionInCorner(alignment_, side, pile));
    background_->setRadius(side * (shape_ == Shape::CIRCLE ? 0.5 : RADIUS_RATIO));
    background_->setStrokeWeight(side * MARGIN_WEIGHT_RATIO);

    const double fontSize = std::floor(side * FONT_SIZE_RATIO);
    StyleManager::instance().declaration("Label." + styleName).set(Style::FONT_SIZE, fontSize);
    // Goes through the children instead of using foreground_, so that the countdown's second label
    // is fitted too, and a badge with a pictogram has no text to fit.
    for (const ElementPtr& element : elements()) {
        if (auto* text = dynamic_cast<Label*>(element.get())) {
            text->setStyleName(styleName);
            text->setY((side - fontSize * BASELINE_RATIO) / 2);
        }
    }
}

QString DeckLabel::text() const {
    return foreground_->text();
}

void DeckLabel::setText(const QString& text) {
    foreground_->setText(text);
    setVisible(!text.isEmpty());
}

// The color is a style of the whole badge, while the alpha goes to the foreground label alone. The
// countdown's former number thus keeps the alpha that its fade gives it.
void DeckLabel::setColors(SolidColor font, SolidColor stroke, const Fill& fill) {
    setStyle(Style::COLOR, font.color);
    foreground_->setAlpha(font.alpha);
    background_->setStrokePaint(stroke);
    background_->setFill(fill);
}

// The removed label stays alive through foreground_, so text() and setColors() can still be
// called. Visibility is not touched here and remains the caller's task.
void DeckLabel::replaceForegroundWith(const ElementPtr& element) {
    removeElement(foreground_);
    addElement(element)->setFullSize();
}

void CountdownDeckLabel::initialize() {
    DeckLabel::initialize();
    formerNumber_ = addText();
}

// Multiplies instead of dividing, so no share is lost to rounding. Of 20 cards, 17 give 85 > 80
// and thus phase 1, 16 give 80 <= 80 and thus phase 2, and 4 or fewer reach phase 5. The result
// stays between 1 and 5, which changeColorScheme() relies on when it subtracts 1 for the index.
int CountdownDeckLabel::determinePhase(int remaining, int total) {
    constexpr int LAST = PHASES.size();
    int phase = 1;
    while (phase < LAST && remaining * LAST <= total * (LAST - phase))
        ++phase;
    return phase;
}

void CountdownDeckLabel::changeColorScheme(int remaining, int total) {
    const PhaseColors& phase = PHASES[determinePhase(remaining, total) - 1];
    const Rgb font = darkMode_ ? BaseColors::WHITE : phase.textInLightMode;
    setColors({font}, {labelStrokeColorOf(font, darkMode_)},
              SolidColor{darkMode_ ? phase.backgroundInDarkMode : phase.backgroundInLightMode});
}

// The fades must end first: they would go on changing the alpha values that are settled here. This
// is also the state in which fadeToNumCards() finishes.
void CountdownDeckLabel::setNumCards(int remaining, int total) {
    endFades();
    changeColorScheme(remaining, total);
    setText(remaining > 0 ? QString::number(remaining) : QString());
}

// The old text is read before setNumCards() overwrites it, and given to the second label
// afterwards, because ending the fades clears that label. At 0 setNumCards() hides the badge, so
// it has to be made visible again for its fade.
void CountdownDeckLabel::fadeToNumCards(int remaining, int total) {
    const QString former = text();
    setNumCards(remaining, total);
    setVisible(true);
    formerNumber_->setText(former);

    if (remaining > 0) {
        fades_ = {make<Fade>(formerNumber_, FADING_DURATION, 1, 0), make<Fade>(foreground(), FADING_DURATION, 0, 1)};
        // The new number starts later and so ends last, after 900 ms against 800 ms. That is why
        // the listener below can wait for the last fade alone. Holding the start value keeps the
        // new number invisible during the delay.
        fades_.back()->setStartDelay(FADING_IN_DELAY);
        fades_.back()->setHoldsStartDuringDelay(true);
    } else {
        // The foreground is empty by now, so the former number fades away together with its
        // background.
        fades_ = {make<Fade>(weak(this), FADING_DURATION, 1, 0)};
    }
    fades_.back()->addEventListener(Animation::END, this, [this, remaining, total] { setNumCards(remaining, total); });
    for (const auto& fade : fades_)
        fade->play();
}

// Empties the list before stopping the fades, so a call that came back here from stop() would find
// nothing left to stop. The foreground's alpha is not reset here; setColors() sets it right
// afterwards in setNumCards().
void CountdownDeckLabel::endFades() {
    for (const auto& fade : std::exchange(fades_, {}))
        fade->stop();
    setAlpha(1);
    formerNumber_->setAlpha(1);
    formerNumber_->setText({});
}

void NumberedDeckLabel::setLook(const PlayerLook& look) {
    activatedColors_ = look.activatedColors();
    deactivatedColors_ = look.deactivatedColors();
}

void NumberedDeckLabel::activate() {
    const ColorScheme& colors = activatedColors_;
    setColors(
        colors.fontAndSymbol, colors.labelStroke,
        toolkit::BackgroundFill::twoColored(colors.labelLightBackground.color, colors.labelBackground.color, true));
}

void NumberedDeckLabel::deactivate() {
    setColors(deactivatedColors_.fontAndSymbol, deactivatedColors_.labelStroke, deactivatedColors_.labelBackground);
}

// Takes negative counts as well, which arise when a pile has fewer cards than its fan can show. A
// count of 9 reads "+9", and 10 or more read ">9", so the text never exceeds two characters.
void NumberedDeckLabel::setNumHiddenCards(int count) {
    if (count <= 0)
        setText({});
    else if (count <= MAX_COUNTED_HIDDEN_CARDS)
        setText(u'+' + QString::number(count));
    else
        setText(u'>' + QString::number(MAX_COUNTED_HIDDEN_CARDS));
}

} // namespace fennick::table
