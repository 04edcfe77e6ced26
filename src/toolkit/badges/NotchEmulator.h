#pragma once

// An aid for development on a desktop: it pretends that the display has a cut-out. An emulator added to the stage draws
// a punch hole in the strip that the screens then keep clear.

#include "display/elements/Group.h"

namespace fennick::toolkit {

class Circle;

class NotchEmulator : public display::Group {
public:
    /// The size is in device pixels.
    static void start(int size);
    static void stop();
    /// With a size that suits the density; only on a Windows desktop without a real cut-out.
    static void startByDefaultIfPossible();
    static bool running();

    [[nodiscard]] Circle* punchhole() const { return punchhole_.get(); }

    /// Follows the cut-out to its present edge.
    void resize();

protected:
    void initialize() override;

private:
    std::shared_ptr<Circle> punchhole_;
};

} // namespace fennick::toolkit
