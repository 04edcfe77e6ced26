#pragma once

// The icon of one of the maker's apps. A tap opens the app's store page.

#include "display/elements/Group.h"

namespace fennick::display {
class Image;
}

namespace fennick::ads {

class AppIcon final : public display::Group {
public:
    static constexpr double ALPHA_IMAGE = 0.75;

    /// Each makes a new icon.
    static std::shared_ptr<AppIcon> fennick();
    static std::shared_ptr<AppIcon> fennickPE();
    static std::shared_ptr<AppIcon> corvell();
    static std::shared_ptr<AppIcon> corvellPE();
    static std::shared_ptr<AppIcon> quillo();
    static std::shared_ptr<AppIcon> quilloPE();

    /// The icon that is being pressed; at most one in the whole app.
    static std::shared_ptr<AppIcon> mouseDown();
    static void clearMouseDown();

    /// The picture is named by its path in the install directory.
    AppIcon(QString iconClass, QString storeUrl) : iconClass_(std::move(iconClass)), storeUrl_(std::move(storeUrl)) {}

    /// Shows the picture at a share of its 512 pixels.
    void create(double scale);
    void navigateTo() const;
    /// These dim the picture and restore it.
    void showMouseOverEffect();
    void hideMouseOverEffect();

private:
    void onPress();
    void onRelease();
    void onReleaseOutside();

    QString iconClass_;
    QString storeUrl_;
    std::shared_ptr<display::Image> image_;
};

} // namespace fennick::ads
