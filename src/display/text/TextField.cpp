/*
 * Shows a control's text as a label until the control is being edited, then lays a Qt editor over
 * the same spot and stops painting the label. The control calls follow() after its changes, and
 * that alone decides whether an editor begins or ends, apart from removal from the stage. Edits go
 * from the editor straight to the control, which stores them and calls follow() again. Stage
 * pixels become widget lengths on the way to the editor, and the reverse on the way back.
 */
#include "display/text/TextField.h"

#include "display/paint/Fill.h"
#include "display/stage/Stage.h"
#include "display/style/Fonts.h"
#include "display/text/NativeEditor.h"
#include "display/text/TextInput.h"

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

/// The part of the stage in which the element can be seen.
QRectF visibleArea(const Element& element) {
    // Starts from the whole stage and is narrowed by the element and its ancestors where they
    // clip; one hidden link in that chain leaves nothing.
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

TextField::~TextField() = default;

void TextField::paint(QPainter& painter) {
    if (!editing())
        Label::paint(painter);
}

void TextField::follow(TextControl& control) {
    const QString& text = control.text();
    setMaxDisplayedLines(control.multiline() ? 0 : 1);
    // One mark per UTF-16 unit, so an emoji made of a surrogate pair shows as two.
    setText(control.displayAsPassword() ? QString(text.size(), NativeEditor::MASK) : text);

    if (!control.hasFocus() || !control.enabled() || !stage()) {
        endEditing();
        return;
    }
    if (!editing())
        beginEditing(control);
    // Comes after beginEditing(), so that a new editor has its text at once.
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
    if (!editing())
        return;
    // Read before the reset, since without an editor firstVisibleLine() returns only the value
    // remembered earlier.
    formerFirstLine_ = firstVisibleLine();
    editor_.reset();
    invalidatePaint();
}

void TextField::placeEditor() {
    const Stage* const ownStage = stage();
    if (!editing() || !ownStage)
        return;
    // At a ratio of 2, a font of 32 stage pixels becomes 16 in the widget's lengths.
    const double ratio = ownStage->pixelRatio();
    editor_->setLook(fontFor(style(Style::FONT_FAMILY, FontFamily::UI_REGULAR), fontSize() / ratio), toQColor(color()));
    editor_->place({.textBox = ownStage->toWidget(stageBounds()),
                    .visiblePart = ownStage->toWidget(visibleArea(*this)),
                    .baseline = qRound(baseline() / ratio),
                    .lineHeight = qRound(lineHeight() / ratio)});
    // Taken out as it is used, so that the next frames do not undo the user's own scrolling.
    if (const auto line = std::exchange(wantedLine_, std::nullopt))
        editor_->scrollToLine(*line);
}

int TextField::firstVisibleLine() const {
    return editing() ? editor_->firstVisibleLine() : formerFirstLine_;
}

void TextField::scrollToLine(int line) {
    wantedLine_ = line;
    invalidatePaint();
}

void TextField::scrollToRange(int start) const {
    if (editing() && stage())
        scrollToRangeHandler(editor_->topOfCharacter(start) * stage()->pixelRatio());
}

void TextField::select(int anchor, int caret) {
    if (editing() && stage())
        editor_->select(anchor, caret);
}

QRectF TextField::caretBounds() const {
    if (!editing() || !stage())
        return {};
    const double ratio = stage()->pixelRatio();
    return QTransform::fromScale(ratio, ratio).mapRect(QRectF(editor_->caretRect()));
}

} // namespace fennick::display
