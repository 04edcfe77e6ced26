/*
 * Lays a real Qt text widget over a window so that its text falls where a label would draw it.
 * create() picks a line or an area editor; both report edits and caret moves through the tasks.
 * place() lets the chosen editor turn the label's text box into widget geometry, then clips the
 * widget to the visible part. The widget is a child of the window, takes the keyboard when it is
 * made and hands it back when the editor is destroyed.
 */
#include "display/text/NativeEditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace fennick::display {

namespace {

// Makes the protected cursorRect() public, which caretRect() needs.
class LineEdit final : public QLineEdit {
public:
    using QLineEdit::cursorRect;
    using QLineEdit::QLineEdit;
};

class TextEdit final : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

private:
    void keyPressEvent(QKeyEvent* event) override {
        // On an empty line Qt's own Enter would only drop the line's fixed height.
        if (!event->matches(QKeySequence::InsertParagraphSeparator))
            return QTextEdit::keyPressEvent(event);
        insertPlainText(QStringLiteral("\n"));
        // Inserting text doesn't scroll, so a caret on a new line below the visible part has to be
        // brought into view.
        ensureCursorVisible();
    }
};

class LineEditor final : public NativeEditor {
public:
    LineEditor(QWidget& window, Tasks tasks) : NativeEditor(new LineEdit(&window), std::move(tasks)) {
        edit().setFrame(false);
        // The style sheet takes the mask character as its Unicode number.
        edit().setStyleSheet(
            QStringLiteral("background: transparent; lineedit-password-character: %1").arg(int{MASK.unicode()}));
        // textEdited reports the user's edits but not setText(), so setText() can do without
        // blocking signals.
        QObject::connect(&edit(), &QLineEdit::textEdited,
                         [this](const QString& text) { tasks_.edited(text, edit().cursorPosition()); });
        QObject::connect(&edit(), &QLineEdit::cursorPositionChanged, [this] { tasks_.caretMoved(); });
    }

    // The echo mode is set even if the text is the same. Equal text isn't set again, as that would
    // throw the caret to the end.
    void setText(const QString& text, bool masked) override {
        if (!widget_)
            return;
        edit().setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        if (text != edit().text())
            edit().setText(text);
    }

    // The sign of the step count gives the direction: anchor 5 and caret 2 make -3 steps, which
    // selects three characters and leaves the caret at 2.
    void select(int anchor, int caret) override {
        const int length = static_cast<int>(edit().text().size());
        edit().setCursorPosition(std::clamp(anchor, 0, length));
        edit().cursorForward(true, std::clamp(caret, 0, length) - edit().cursorPosition());
    }

    // Qt's cursor rectangle is wider than the caret, so its centre counts. Taking off the side
    // margin makes x relative to the text box: a centre at 12 gives 10.
    [[nodiscard]] QRect caretRect() const override {
        return {edit().cursorRect().center().x() - SIDE_MARGIN, 0, 1, edit().fontMetrics().height()};
    }

private:
    /// What a QLineEdit keeps free around its text.
    static constexpr int SIDE_MARGIN = 2;
    static constexpr int TOP_MARGIN = 1;

    // Puts the font's baseline on the label's. With the box at y 100, a baseline of 19 and an
    // ascent of 15, the line starts at 104 and the widget, one margin higher, at 103.
    QRect alignWith(const Placement& placement) override {
        const QFontMetrics metrics = edit().fontMetrics();
        const QRect& box = placement.textBox;
        const QRect line(box.x(), box.y() + placement.baseline - metrics.ascent(), box.width(), metrics.height());
        return line.adjusted(-SIDE_MARGIN, -TOP_MARGIN, SIDE_MARGIN, TOP_MARGIN);
    }

    [[nodiscard]] LineEdit& edit() const { return static_cast<LineEdit&>(*widget_); }
};

class AreaEditor final : public NativeEditor {
public:
    AreaEditor(QWidget& window, Tasks tasks) : NativeEditor(new TextEdit(&window), std::move(tasks)) {
        edit().setFrameShape(QFrame::NoFrame);
        edit().setStyleSheet(QStringLiteral("background: transparent"));
        edit().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The hidden bar still holds the scroll position, which firstVisibleLine() and
        // scrollToLine() use.
        edit().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit().setTabChangesFocus(true);
        edit().setAcceptRichText(false);
        // Without this margin the text starts right at the edge of the text box, so alignWith()
        // needs no side margin.
        edit().document()->setDocumentMargin(0);
        // Unlike textEdited, textChanged also fires for changes made by code, so setText() and
        // alignWith() block signals around theirs.
        QObject::connect(&edit(), &QTextEdit::textChanged,
                         [this] { tasks_.edited(edit().toPlainText(), edit().textCursor().position()); });
        QObject::connect(&edit(), &QTextEdit::cursorPositionChanged, [this] { tasks_.caretMoved(); });
    }

    void setText(const QString& text, bool) override {
        if (!widget_ || text == edit().toPlainText())
            return;
        const QSignalBlocker quiet(edit());
        edit().setPlainText(text);
        // Setting the text leaves the caret at the start.
        edit().moveCursor(QTextCursor::End);
    }

    void select(int anchor, int caret) override {
        QTextCursor cursor = cursorAt(anchor);
        cursor.setPosition(cursorAt(caret).position(), QTextCursor::KeepAnchor);
        edit().setTextCursor(cursor);
    }

    [[nodiscard]] QRect caretRect() const override { return edit().cursorRect(); }

    // Relative to the visible part of the text, so it is negative for a character scrolled out
    // above.
    [[nodiscard]] int topOfCharacter(int position) const override {
        return edit().cursorRect(cursorAt(position)).top();
    }

    [[nodiscard]] int firstVisibleLine() const override {
        return widget_ ? (edit().verticalScrollBar()->value() + lineHeight_ / 2) / lineHeight_ : 0;
    }

    void scrollToLine(int line) override { edit().verticalScrollBar()->setValue(line * lineHeight_); }

private:
    // The character count includes the final paragraph separator, hence the -1: a text of 5
    // characters has the positions 0 to 5, an empty one just 0.
    [[nodiscard]] QTextCursor cursorAt(int position) const {
        QTextCursor cursor(edit().document());
        cursor.setPosition(std::clamp(position, 0, edit().document()->characterCount() - 1));
        return cursor;
    }

    QRect alignWith(const Placement& placement) override {
        // At least 1, because firstVisibleLine() divides by it.
        lineHeight_ = std::max(placement.lineHeight, 1);
        // In a line of fixed height, Qt's baseline is the label's to within a pixel.
        QTextCursor all(edit().document());
        // This cursor stands at the start, so the first paragraph's height decides whether the
        // whole document is formatted anew.
        if (all.blockFormat().lineHeight() != placement.lineHeight) {
            const QSignalBlocker quiet(edit());
            QTextBlockFormat format;
            format.setLineHeight(placement.lineHeight, QTextBlockFormat::FixedHeight);
            all.select(QTextCursor::Document);
            all.mergeBlockFormat(format);
            // Otherwise undo would first take back the line height. The user's earlier undo steps
            // go with it.
            edit().document()->clearUndoRedoStacks();
        }
        // With room for the caret and for rounding, lest a text that just fits should scroll.
        return placement.textBox.adjusted(0, 0, 1, placement.lineHeight / 2);
    }

    [[nodiscard]] QTextEdit& edit() const { return static_cast<QTextEdit&>(*widget_); }

    int lineHeight_ = 1;
};

} // namespace

std::unique_ptr<NativeEditor> NativeEditor::create(QWidget& window, bool multiline, Tasks tasks) {
    if (multiline)
        return std::make_unique<AreaEditor>(window, std::move(tasks));
    return std::make_unique<LineEditor>(window, std::move(tasks));
}

NativeEditor::NativeEditor(QWidget* widget, Tasks tasks) : widget_(widget), tasks_(std::move(tasks)) {
    // As the window's proxy the editor keeps the keyboard when something else on the stage is pressed.
    widget_->parentWidget()->setFocusProxy(widget_);
    // A child made after its window was shown stays hidden until told otherwise.
    widget_->show();
    widget_->setFocus();
}

NativeEditor::~NativeEditor() {
    if (!widget_)
        return;
    // Must come first: the connected functions use this object, and the widget outlives it until
    // deleteLater() takes effect.
    widget_->blockSignals(true);
    // Another editor may have become the proxy by now and then keeps the keyboard. The proxy is
    // removed before setFocus(), which would otherwise send the focus back to this editor.
    if (QWidget* window = widget_->parentWidget(); window->focusProxy() == widget_) {
        window->setFocusProxy(nullptr);
        window->setFocus();
    }
    widget_->hide();
    widget_->deleteLater();
}

// Adds to the hints already there, such as those Qt sets for a password field, and removes none.
void NativeEditor::setInputHints(Qt::InputMethodHints hints) {
    widget_->setInputMethodHints(widget_->inputMethodHints() | hints);
}

// A line editor derives its position from the font's metrics, so a new font takes full effect with
// the next place().
void NativeEditor::setLook(const QFont& font, const QColor& color) {
    widget_->setFont(font);
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Text, color);
    widget_->setPalette(palette);
}

// The mask is in the widget's own coordinates: if the widget spans y 20 to 50 and the visible part
// starts at 30, the mask starts at 10.
void NativeEditor::place(const Placement& placement) {
    const QRect geometry = alignWith(placement);
    widget_->setGeometry(geometry);
    // An empty mask would mean no mask, and a hidden editor would lose the keyboard.
    const QRect shown = (geometry & placement.visiblePart).translated(-geometry.topLeft());
    widget_->setMask(shown.isEmpty() ? QRect(-1, -1, 1, 1) : shown);
}

} // namespace fennick::display
