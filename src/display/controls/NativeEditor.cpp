/*
 * Edits a text field with a real Qt widget, a QLineEdit for one line or a QPlainTextEdit for
 * several. The base constructor shows and focuses the widget, the subclass then connects its
 * signals to tasks_, and place() sizes it by the subclass's textMargins(). The window owns the
 * widget as its child, so widget_ is a QPointer that turns null if the window goes first.
 */
#include "display/controls/NativeEditor.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace fennick::display {

namespace {

// QLineEdit keeps cursorRect() protected; caretRect() needs it public.
class LineEdit final : public QLineEdit {
public:
    using QLineEdit::cursorRect;
    using QLineEdit::QLineEdit;
};

class LineEditor final : public NativeEditor {
public:
    LineEditor(QWidget& window, Tasks tasks) : NativeEditor(new LineEdit(&window), std::move(tasks)) {
        edit().setFrame(false);
        // The style sheet wants the character as a decimal number: U+2022 becomes 8226.
        edit().setStyleSheet(
            QStringLiteral("background: transparent; lineedit-password-character: %1").arg(int{MASK.unicode()}));
        // textEdited, unlike textChanged, stays silent on setText(), so a text set from code is
        // not reported.
        QObject::connect(&edit(), &QLineEdit::textEdited,
                         [this](const QString& text) { tasks_.edited(text, edit().cursorPosition()); });
        QObject::connect(&edit(), &QLineEdit::cursorPositionChanged, [this] { tasks_.caretMoved(); });
    }

    void setText(const QString& text, bool masked) override {
        if (!widget_)
            return;
        edit().setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        if (text != edit().text())
            edit().setText(text);
    }

    void select(int anchor, int caret) override {
        const int length = static_cast<int>(edit().text().size());
        edit().setCursorPosition(std::clamp(anchor, 0, length));
        // A negative count moves backwards: anchor 4 and caret 1 give -3 steps, which selects 1 to
        // 4 with the caret at 1.
        edit().cursorForward(true, std::clamp(caret, 0, length) - edit().cursorPosition());
    }

    [[nodiscard]] QRect caretRect() const override {
        // Qt counts from the widget's corner, so the left margin comes off: a centre at x 12
        // becomes 10.
        return {edit().cursorRect().center().x() - textMargins().left(), 0, 1, edit().fontMetrics().height()};
    }

private:
    [[nodiscard]] QMargins textMargins() const override { return {2, 1, 2, 1}; }
    [[nodiscard]] LineEdit& edit() const { return static_cast<LineEdit&>(*widget_); }
};

class AreaEditor final : public NativeEditor {
public:
    AreaEditor(QWidget& window, Tasks tasks) : NativeEditor(new QPlainTextEdit(&window), std::move(tasks)) {
        edit().setFrameShape(QFrame::NoFrame);
        edit().setStyleSheet(QStringLiteral("background: transparent"));
        edit().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit().setTabChangesFocus(true);
        edit().document()->setDocumentMargin(0);
        QObject::connect(&edit(), &QPlainTextEdit::textChanged,
                         [this] { tasks_.edited(edit().toPlainText(), edit().textCursor().position()); });
        QObject::connect(&edit(), &QPlainTextEdit::cursorPositionChanged, [this] { tasks_.caretMoved(); });
    }

    void setText(const QString& text, bool) override {
        if (!widget_ || text == edit().toPlainText())
            return;
        // QPlainTextEdit emits textChanged for code too, so its signals are blocked until the
        // caret stands at the end.
        const QSignalBlocker quiet(edit());
        edit().setPlainText(text);
        edit().moveCursor(QTextCursor::End);
    }

    void select(int anchor, int caret) override {
        // The count includes the final paragraph separator, so an empty document has 1 character
        // and length 0.
        const int length = edit().document()->characterCount() - 1;
        QTextCursor cursor = edit().textCursor();
        cursor.setPosition(std::clamp(anchor, 0, length));
        cursor.setPosition(std::clamp(caret, 0, length), QTextCursor::KeepAnchor);
        edit().setTextCursor(cursor);
    }

    [[nodiscard]] QRect caretRect() const override { return edit().cursorRect(); }

private:
    /// Qt's lines are a little higher than a label's. Without room for that, a text that just fits would scroll.
    [[nodiscard]] QMargins textMargins() const override { return {0, 0, 1, edit().fontMetrics().height() / 2}; }
    [[nodiscard]] QPlainTextEdit& edit() const { return static_cast<QPlainTextEdit&>(*widget_); }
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
    widget_->show();
    widget_->setFocus();
}

NativeEditor::~NativeEditor() {
    if (!widget_)
        return;
    // deleteLater() lets the widget outlive this object, and its signals would call lambdas that
    // hold a dangling pointer.
    widget_->blockSignals(true);
    // If a newer editor has become the proxy, the keyboard stays with it. Otherwise the proxy is
    // cleared first, as setFocus() would pass the focus back to this widget.
    if (QWidget* window = widget_->parentWidget(); window->focusProxy() == widget_) {
        window->setFocusProxy(nullptr);
        window->setFocus();
    }
    widget_->hide();
    widget_->deleteLater();
}

void NativeEditor::setInputHints(Qt::InputMethodHints hints) {
    // Hints add up; a later call cannot take one back.
    widget_->setInputMethodHints(widget_->inputMethodHints() | hints);
}

void NativeEditor::setLook(const QFont& font, const QColor& color) {
    widget_->setFont(font);
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Text, color);
    widget_->setPalette(palette);
}

void NativeEditor::place(const QRect& textBox, const QRect& visiblePart) {
    // The widget grows by its margins so that the text itself falls on the box: a line editor for
    // a box at (10, 20) sits at (8, 19).
    const QRect geometry = textBox.marginsAdded(textMargins());
    widget_->setGeometry(geometry);
    // An empty mask would mean no mask, and a hidden editor would lose the keyboard.
    const QRect shown = (geometry & visiblePart).translated(-geometry.topLeft());
    // A mask counts from the widget's corner. With nothing to show, it is one pixel just outside
    // the widget.
    widget_->setMask(shown.isEmpty() ? QRect(-1, -1, 1, 1) : shown);
}

} // namespace fennick::display
