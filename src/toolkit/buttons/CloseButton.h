#pragma once

// The red button that closes a full-screen advert. It can first count down, and takes no press meanwhile.

#include "toolkit/buttons/BitmapButton.h"

namespace fennick::toolkit {

class CounterTimer;

class CloseButton : public BitmapButton {
public:
    static constexpr EventType<> CLICK_BUTTON{"clickButton"};
    static constexpr int DEFAULT_FROM = 5;
    static constexpr int DEFAULT_TO = 0;

    CloseButton();

    /// Shows a count a second, but not the last. With equal ends there is nothing to wait for.
    void startCounter(int from = DEFAULT_FROM, int to = DEFAULT_TO);

protected:
    void initialize() override;
    void onRemovedFromStage() override;
    void clicked() override;

private:
    void endCounter();

    std::shared_ptr<CounterTimer> counter_;
};

} // namespace fennick::toolkit
