#pragma once

// A small pop-up with a message, optionally a symbol, and a row of buttons that close it. The symbol stands beside the
// message in landscape, and above it in portrait where there is room.
//
//     AbortQuestion() : MessageCallout(translate("Abort the game?")) {
//         addButton(translate("Continue"), dp(120), {.data = false}, "plainLight");
//         addButton(translate("Abort game"), dp(160), {.data = true}, "plainWarn");
//     }

#include "display/controls/Button.h"
#include "display/elements/Label.h"
#include "toolkit/popups/CenteredCallout.h"

namespace fennick::toolkit {

/// What a button closes its pop-up with.
struct PopUpResult {
    bool commit = true;
    std::any data;
};

class MessageCallout : public CenteredCallout {
public:
    /// Takes a translated text.
    explicit MessageCallout(const QString& message = {});

    [[nodiscard]] const QString& message() const { return messageLabel_->text(); }
    virtual void setMessage(const QString& message) { messageLabel_->setText(message); }
    [[nodiscard]] display::Label& messageLabel() const { return *messageLabel_; }

    /// Replaces the symbol.
    void setSymbol(display::ElementPtr symbol);
    /// Holds the symbol and the message.
    [[nodiscard]] Group& messageGroup() const { return *messageGroup_; }

    /// Appends a button that grows beyond its width if its label needs it.
    std::shared_ptr<display::Button> addButton(const QString& label, double width, const QString& styleName = {});
    /// Likewise, and a click on it closes the pop-up.
    std::shared_ptr<display::Button> addButton(const QString& label, double width, PopUpResult result,
                                               const QString& styleName = {});

protected:
    /// Gives the pop-up the red sign in front of a grey text, and the height of a warning.
    void takeWarningLook();

    void resize() override;

private:
    [[nodiscard]] bool symbolStandsBeside() const;

    std::shared_ptr<Group> messageGroup_;
    std::shared_ptr<Group> buttonRow_;
    std::shared_ptr<display::Label> messageLabel_;
    display::ElementPtr symbol_;
    bool warningLook_ = false;
};

} // namespace fennick::toolkit
