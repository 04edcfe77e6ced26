#pragma once

// The part of a text control's skin that shows the text: a label at rest, and the place of the Qt editor during the
// editing. The text starts at its top left corner; even without any, it is one line high. The editor is cut off where
// an ancestor clips, and scrolls by itself when the field is too small for the text.

#include "display/elements/Label.h"

namespace fennick::display {

class NativeEditor;
class TextControl;

class TextField : public Label {
public:
    /// The caret has moved during the editing.
    static constexpr EventType<> CARET_MOVE{"caretMove"};

    TextField();
    ~TextField() override;

    [[nodiscard]] bool editing() const { return editor_ != nullptr; }
    /// In the field's coordinates; empty outside the editing.
    [[nodiscard]] QRectF caretBounds() const;

    /// How far the editor has scrolled by itself; after the editing, how far it had.
    [[nodiscard]] int firstVisibleLine() const;
    /// Scrolls the editor once it has followed the field's next layout.
    void scrollToLine(int line);

    /// During the editing, has the handler bring the characters from this position on into view.
    void scrollToRange(int start) const;
    /// Is given the top of the range's first character, in the field's coordinates.
    Task<double> scrollToRangeHandler;

protected:
    void paint(QPainter& painter) override;
    void onRemovedFromStage() override { endEditing(); }

private:
    friend class TextControl;

    /// Shows the control's text, and begins or ends the editing as its focus says.
    void follow(TextControl& control);
    void beginEditing(TextControl& control);
    void endEditing();
    void placeEditor();
    void select(int anchor, int caret);

    std::unique_ptr<NativeEditor> editor_;
    std::optional<int> wantedLine_;
    int formerFirstLine_ = 0;
};

} // namespace fennick::display
