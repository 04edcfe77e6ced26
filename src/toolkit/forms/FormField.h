#pragma once

// The base of a form's fields: a row with the label and a hint, over a row of one or more text inputs.
// An input is editable only while it has the focus, which a tap gives it; the field is brought into view for the typing
// (FormUtils::bringIntoView).
// A field starts disabled, and validates itself when it is left.

#include "display/text/TextInput.h"
#include "foundation/appearance/Dimensions.h"
#include "toolkit/forms/TextLook.h"

namespace fennick::toolkit {

class FormField : public display::VGroup {
public:
    static double defaultHeight() { return dp(40); }

    /// Returns why the content is not accepted. A blank text accepts it, as does having no validator.
    std::function<QString()> validator;
    /// Translated hints for the built-in validators: for an empty field, and for a wrong content.
    QString hintInsert;
    QString hintInvalid;

    /// After the user has changed a text.
    Task<> customChangeHandler;
    /// Each runs in place of the default reaction below, and calls that itself if it wants it too.
    Task<display::TextInput&> customFocusInHandler;
    Task<display::TextInput&> customFocusOutHandler;

    /// Takes the error look away.
    virtual void defaultFocusIn(display::TextInput& input);
    /// Validates.
    virtual void defaultFocusOut(display::TextInput& input);

    /// Shows the outcome, and returns it.
    virtual bool validate();
    /// The outcome of the last validation; true before the first.
    [[nodiscard]] bool validated() const { return validated_; }

    /// Focuses the first input.
    void setFocus() override { focus(*inputs_.front()); }
    /// Moves on from the input with the focus. Returns false if there is none behind it.
    bool focusNextInput();

    [[nodiscard]] display::Label& label() const { return *label_; }
    [[nodiscard]] display::Label& labelForHints() const { return *labelForHints_; }

    // The label's looks while the content is accepted and while it is not
    void setDefaultStyle(const TextLook& look);
    void setErrorStyle(const TextLook& look);
    void setLabelForHintsStyle(const TextLook& look) { look.applyTo(*labelForHints_); }

protected:
    FormField();

    void initialize() override;

    [[nodiscard]] Group& inputRow() const { return *inputRow_; }
    /// For constructors.
    display::TextInput& addInput(double percentWidth, const QString& restriction);

    /// Focuses one of its inputs, and brings the field into view in the scroller that it lies in.
    void focus(display::TextInput& input);

    virtual void onClick(const display::PointerEvent& event);
    /// Reacts, and makes the input editable.
    virtual void onFocusIn(display::TextInput& input);
    /// Reacts, and locks the input again.
    virtual void onFocusOut(display::TextInput& input);
    /// Shows the error look with the hint, or the normal look for an empty one.
    virtual void changeValidationStyle(const QString& hint);

private:
    void listenTo(display::TextInput& input);

    std::shared_ptr<display::Label> label_;
    std::shared_ptr<display::Label> labelForHints_;
    std::shared_ptr<Group> inputRow_;
    std::vector<std::shared_ptr<display::TextInput>> inputs_;
    TextLook defaultLook_;
    TextLook errorLook_;
    bool validated_ = true;
};

} // namespace fennick::toolkit
