#pragma once

// The shell of an app made of views: it fills the stage with a view navigator, and covers the first view with a splash
// picture while the app starts.

#include "display/navigation/ViewNavigator.h"
#include "display/paint/Picture.h"
#include "platform/core/Timer.h"

namespace fennick::display {

/// The picture that fits the orientation is shown letterboxed on the ground colour.
struct SplashScreen {
    Picture landscape;
    Picture portrait;
    Rgb groundColor = 0;
};

class ViewNavigatorApplication : public Group {
public:
    static constexpr Milliseconds SPLASH_TIME{800};

    ViewNavigatorApplication();

    [[nodiscard]] ViewNavigator& navigator() const { return *navigator_; }

    void start(ViewFactory firstView, const std::optional<SplashScreen>& splash = {});
    [[nodiscard]] bool showsSplash() const { return !splash_.expired(); }

private:
    std::shared_ptr<ViewNavigator> navigator_;
    std::weak_ptr<Element> splash_;
    Timer firstViewTimer_;
    Timer splashTimer_;
};

} // namespace fennick::display
