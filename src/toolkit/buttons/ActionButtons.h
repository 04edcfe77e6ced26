#pragma once

// Ready-made buttons. A screen places one and gives it an onClick().

#include "toolkit/buttons/BitmapButton.h"

namespace fennick::toolkit {

/// As wide as its parent.
class RestoreDefaultsButton : public BitmapButton {
public:
    RestoreDefaultsButton();

protected:
    void initialize() override;
};

class PlayNowButton : public BitmapButton {
public:
    PlayNowButton();

protected:
    void initialize() override;
};

class PlayAgainButton : public BitmapButton {
public:
    PlayAgainButton();

protected:
    void initialize() override;
};

class SendMessageButton : public BitmapButton {
public:
    SendMessageButton();

    static double buttonSize();

protected:
    void initialize() override;
};

/// The common form of the small pale buttons that stand beside a value.
class SmallButton : public BitmapButton {
protected:
    SmallButton(display::ElementPtr symbol, QString text, double gap);

    void initialize() override;

private:
    QString text_;
    double labelGap_;
};

class SmallChangeButton : public SmallButton {
public:
    SmallChangeButton();
};

/// Shows a count above 0 in a badge, in place of its pictogram.
class SmallRefillButton : public SmallButton {
public:
    explicit SmallRefillButton(int count);
};

} // namespace fennick::toolkit
