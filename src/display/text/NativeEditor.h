#pragma once

// The Qt editor that lies over a text field during the editing: a frameless, transparent child of the stage's widget.
// It brings input methods, selection and the clipboard. Its lengths are those of the widget, not stage pixels.

#include "platform/core/Task.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace fennick::display {

class NativeEditor {
public:
    /// Stands for each character of a password.
    static constexpr QChar MASK{u'\u2022'};

    struct Tasks {
        /// The user has changed the text; with the caret's position.
        Task<QString, int> edited;
        Task<> caretMoved;
    };

    /// Where the label has its text, which must not jump when the editing begins.
    struct Placement {
        QRect textBox;
        QRect visiblePart;
        /// Of the first line, from the top of the text box.
        int baseline = 0;
        int lineHeight = 0;
    };

    static std::unique_ptr<NativeEditor> create(QWidget& window, bool multiline, Tasks tasks);

    NativeEditor(const NativeEditor&) = delete;
    NativeEditor& operator=(const NativeEditor&) = delete;
    /// Hands the keyboard back to the window. Safe from within the editor's own events.
    virtual ~NativeEditor();

    /// A text that differs leaves the caret at its end. Is not reported as an edit.
    virtual void setText(const QString& text, bool masked) = 0;
    virtual void select(int anchor, int caret) = 0;
    /// From the top left corner of the text's box.
    [[nodiscard]] virtual QRect caretRect() const = 0;

    // These three matter only where there are several lines.
    [[nodiscard]] virtual int topOfCharacter(int /*position*/) const { return 0; }
    [[nodiscard]] virtual int firstVisibleLine() const { return 0; }
    virtual void scrollToLine(int) {}

    void setInputHints(Qt::InputMethodHints hints);
    void setLook(const QFont& font, const QColor& color);
    void place(const Placement& placement);

protected:
    NativeEditor(QWidget* widget, Tasks tasks);

    /// Sets the lines as the label has them, and returns the geometry that puts them in its place.
    virtual QRect alignWith(const Placement& placement) = 0;

    QPointer<QWidget> widget_;
    Tasks tasks_;
};

} // namespace fennick::display
