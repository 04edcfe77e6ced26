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
};

} // namespace fennick::display
