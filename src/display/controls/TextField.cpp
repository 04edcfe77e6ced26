/*
 * Switches a text label between painting itself and lending its place to a native editor. follow()
 * takes over the control's text and decides from focus, enabling and stage whether an editor
 * should exist; editor_ alone records that state. While there is one, its edits go straight to the
 * control, its caret moves become CARET_MOVE events, and placeEditor() refits it when a frame has
 * been laid out.
 */
#include "display/controls/TextField.h"

#include "display/controls/NativeEditor.h"
#include "display/controls/TextInput.h"
#include "display/paint/Fill.h"
#include "display/stage/Stage.h"
#include "display/style/Fonts.h"

#include <QFontMetricsF>

namespace fennick::display {

namespace {

Qt::InputMethodHints inputHintsOf(const TextControl& control) {
    Qt::InputMethodHints hints;
    hints.setFlag(Qt::ImhNoPredictiveText, !control.autoCorrect());
    hints.setFlag(Qt::ImhNoAutoUppercase, !control.autoCorrect());
    hints.setFlag(Qt::ImhEmailCharactersOnly, control.softKeyboardType() == SoftKeyboardType::EMAIL);
    hints.setFlag(Qt::ImhDigitsOnly, control.softKeyboardType() == SoftKeyboardType::NUMBER);
    return hints;
}

QFont scaledFont(const Label& label, double factor) {
    return fontFor(label.style(Style::FONT_FAMILY, {}), label.fontSize() * factor);
}

/// The part of the stage in which the element can be seen.
QRectF visibleArea(const Element& element) {
    // Starts from the whole stage and is cut by the element and its ancestors where they clip. One
    // invisible element on the way leaves nothing.
    QRectF area = element.stage()->box();
    for (const Element* each = &element; each; each = each->parent()) {
        if (!each->visible())
            return {};
        if (each->clipped())
            area &= each->stageBounds();
    }
    return area;
}

} // namespace

TextField::TextField() {
    setTextAlign(HorizontalAlign::LEFT);
}

// Defined here, where NativeEditor is complete, because std::unique_ptr must be able to delete it.
TextField::~TextField() = default;

double TextField::lineHeight() const {
    return std::ceil(QFontMetricsF(scaledFont(*this, 1)).height());
}

QSizeF TextField::measure() {
    return Label::measure().expandedTo({0, lineHeight()});
}

void TextField::paint(QPainter& painter) {
    if (!editing())
        Label::paint(painter);
}

void TextField::follow(TextControl& control) {
    const QString& text = control.text();
    setMaxDisplayedLines(control.multiline() ? 0 : 1);
    // The label gets one mask character for each QChar, while the editor below gets the real text
    // and the password flag.
    setText(control.displayAsPassword() ? QString(text.size(), NativeEditor::MASK) : text);

    if (!control.hasFocus() || !control.enabled() || !stage()) {
        endEditing();
        return;
    }
    if (!editing())
        beginEditing(control);
    editor_->setText(text, control.displayAsPassword());
}

void TextField::beginEditing(TextControl& control) {
    editor_ = NativeEditor::create(
        stage()->widget(), control.multiline(),
        {.edited = {&control, &TextControl::acceptEdit}, .caretMoved = {this, [this] { dispatchEvent(CARET_MOVE); }}});
    editor_->setInputHints(inputHintsOf(control));
    stage()->addEventListener(Stage::FRAME_LAID_OUT, this, &TextField::placeEditor);
    placeEditor();
    invalidatePaint();
}

void TextField::endEditing() {
    editor_.reset();
    invalidatePaint();
}

void TextField::placeEditor() {
    const Stage* const ownStage = stage();
    if (!editing() || !ownStage)
        return;
    // The editor measures in widget units, so the font shrinks by the pixel ratio: 32 device
    // pixels become 16 at a ratio of 2.
    const QFont font = scaledFont(*this, 1 / ownStage->pixelRatio());
    editor_->setLook(font, toQColor(color()));

    // Qt rounds its baseline down the screen, and the text must not jump when the editing begins.
    const double top = std::round(baseline()) - std::ceil(QFontMetricsF(font).ascent()) * ownStage->pixelRatio();
    // At a ratio of 2, a baseline of 27.2 and an ascent of 13.6 give 27 - 14 * 2 = -1, so the box
    // may begin above the field.
    const QRectF textBox(0, top, width(), maxDisplayedLines() == 1 ? lineHeight() : height());
    editor_->place(ownStage->toWidget(transformToStage().mapRect(textBox)), ownStage->toWidget(visibleArea(*this)));
}

void TextField::select(int anchor, int caret) {
    if (editing())
        editor_->select(anchor, caret);
}

QRectF TextField::caretBounds() const {
    if (!editing() || !stage())
        return {};
    // Back from widget units to device pixels, the reverse of the font's scaling in placeEditor().
    const double ratio = stage()->pixelRatio();
    return QTransform::fromScale(ratio, ratio).mapRect(QRectF(editor_->caretRect()));
}

} // namespace fennick::display
