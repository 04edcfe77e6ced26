#pragma once

// What the account forms share: a centred column of limited width with a status line, fields that the Enter key walks
// through, and the wait for the server. An outcome that arrives after the form was left does nothing here.

#include "display/controls/Button.h"
#include "screens/account/AccountJobs.h"
#include "toolkit/forms/Flash.h"
#include "toolkit/forms/PasswordTextInput.h"
#include "toolkit/frame/Screen.h"

namespace fennick::screens {

class AccountForm : public toolkit::Screen {
public:
    [[nodiscard]] toolkit::PictorialFlash& flash() const { return *flash_; }

protected:
    /// The title is an id.
    explicit AccountForm(const QString& title = {});

    // Building. All texts are translated.

    /// Fills column(), below the status line.
    virtual void createForm() = 0;
    [[nodiscard]] Group& column() const { return *column_; }

    /// Heads the form with a pictogram, on screens that have the height to spare.
    void setEmblem(toolkit::Symbol symbol);
    /// Its elements stand side by side on a wide screen, and below each other on a narrow one.
    Group& addLine();

    /// Enter leads through the fields in the order in which they are added.
    template <class Field>
    Field& addField(Group& parent) {
        const auto field = parent.add<Field>();
        adopt(field);
        return *field;
    }
    toolkit::EmailTextInput& addEmailField();
    toolkit::PasswordTextInput& addPasswordField(Group& parent);

    /// A button grows beyond its width, in dp, if its label needs it.
    display::Button& addButton(Group& parent, const QString& label, double width, const QString& styleName,
                               Task<> task);
    /// The button to which Enter in the last field and the closing of the soft keyboard lead.
    void setMainButton(display::Button& button) { mainButton_ = &button; }
    /// Adds the block at the foot that offers another form.
    void addAlternative(const QString& question, const QString& label, Task<> task);

    // Sending

    /// Ends the editing, clears the status line, and returns whether all these fields are valid.
    bool validate(const std::vector<toolkit::FormField*>& fields);
    [[nodiscard]] const std::vector<toolkit::FormField*>& fields() const { return fields_; }

    /// Makes the form busy until a job reports to the result. A failure is shown on the status line.
    AccountJobs::Report awaitOutcome(const QString& refusal, std::function<void()> onAccepted);
    void showStatus(const toolkit::FlashMessage& message);
    void showSuccess(const QString& text) { showStatus({toolkit::FlashMessage::SUCCESS_MESSAGE, text}); }

    // Leaving

    /// Gives up all outcomes that are awaited so far, and returns the navigator to leave by.
    display::ViewNavigator& quit();
    /// The owner for tasks that must not run once the form is left.
    [[nodiscard]] Owner visit() const { return visit_; }

    void createContent() final;
    void onResize() override;
    void onBackKeyPressed(const Event&) override { quit(); }

private:
    struct Line {
        Group* group;
        /// In dp.
        double gapWhenStacked;
    };

    void createStatusLine();
    void adopt(const std::shared_ptr<toolkit::FormField>& field);
    void onKeyDown(const display::KeyEvent& event);
    void onSoftKeyboardDeactivated();

    std::shared_ptr<Lifetime> visit_ = make<Lifetime>();
    std::shared_ptr<Group> column_;
    std::shared_ptr<Group> emblem_;
    std::shared_ptr<toolkit::PictorialFlash> flash_;
    std::vector<Line> lines_;
    std::vector<toolkit::FormField*> fields_;
    display::Button* mainButton_ = nullptr;
};

} // namespace fennick::screens
