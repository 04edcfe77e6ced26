#include "display/navigation/ViewNavigatorApplication.h"

#include "display/elements/Image.h"
#include "display/elements/Shapes.h"

namespace fennick::display {

namespace {

/// Lets the window paint the splash picture before the first view's work begins.
constexpr Milliseconds FIRST_VIEW_DELAY{100};

class Splash : public Group {
public:
    explicit Splash(SplashScreen pictures) : pictures_(std::move(pictures)) {
        setFullSize();
        add<Rect>(SolidColor{pictures_.groundColor})->setFullSize();
        image_ = add<Image>();
        image_->setFullSize();
    }

private:
    void onResize() override { image_->setSource(width() > height() ? pictures_.landscape : pictures_.portrait); }

    SplashScreen pictures_;
    std::shared_ptr<Image> image_;
};

} // namespace

ViewNavigatorApplication::ViewNavigatorApplication() : navigator_(add<ViewNavigator>()) {
    setFullSize();
}

void ViewNavigatorApplication::start(ViewFactory firstView, const std::optional<SplashScreen>& splash) {
    if (!splash) {
        navigator_->pushView(std::move(firstView));
        return;
    }
    splash_ = add<Splash>(*splash);
    firstViewTimer_.startOnce(FIRST_VIEW_DELAY, {this, [this, firstView] { navigator_->pushView(firstView); }});
    // No fade: its few full-screen frames would cost a quarter of the whole start.
    splashTimer_.startOnce(SPLASH_TIME, {this, [this] { removeElement(splash_.lock()); }});
}

} // namespace fennick::display
