#pragma once

// The two buttons of the start menu's account control. Both start disabled, and show the state that they are told.

#include "toolkit/buttons/BitmapButton.h"

namespace fennick::toolkit {

/// A pill that offers "Sign on" at first, or "Sign off".
class AuthenticationButton : public BitmapButton {
public:
    explicit AuthenticationButton(double width);

    static double buttonHeight();
    static double radius() { return buttonHeight() / 2; }

    /// True while the button offers to sign on.
    [[nodiscard]] bool signedOn() const;
    void toggle();

protected:
    void initialize() override;
};

/// A disc with a pictogram or with the initial of the user's name.
class UserAccountButton : public BitmapButton {
public:
    UserAccountButton();

    static double buttonSize() { return AuthenticationButton::buttonHeight(); }

    /// Back to the state in which it was made.
    void reset();
    void showOnlyTheLabel(const QString& userName);
    void showOnlyTheSymbol();
    void updateBackgroundColor(bool error);
    void updateSymbolSource(bool online);

protected:
    void initialize() override;
};

} // namespace fennick::toolkit
