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

    void setInputHints(Qt::InputMethodHints hints);
    void setLook(const QFont& font, const QColor& color);
    /// Lays the text over a box of the window, of which only `visiblePart` may be seen.
    void place(const QRect& textBox, const QRect& visiblePart);

protected:
    NativeEditor(QWidget* widget, Tasks tasks);

    /// What the widget keeps free around its text.
    [[nodiscard]] virtual QMargins textMargins() const = 0;

    QPointer<QWidget> widget_;
    Tasks tasks_;
};

} // namespace fennick::display
