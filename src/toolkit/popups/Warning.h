#pragma once

// A warning with one button, "OK". It closes without commit and without data.

#include "toolkit/popups/MessageCallout.h"

namespace fennick::toolkit {

class Warning : public MessageCallout {
public:
    /// Takes a translated text.
    explicit Warning(const QString& message = {});

    [[nodiscard]] display::Button& buttonOk() const { return *buttonOk_; }

private:
    std::shared_ptr<display::Button> buttonOk_;
};

} // namespace fennick::toolkit
