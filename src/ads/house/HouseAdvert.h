#pragma once

// What the app's own full-screen adverts share: they cover the safe area on two crossed gradients, fade their rows in
// one after another, and end only by their close button.

#include "display/navigation/Callout.h"
#include "display/paint/Fill.h"
#include "toolkit/placements/IAdCallout.h"

namespace fennick::display {
class Rect;
}

namespace fennick::toolkit {
class CloseButton;
struct ScaleStep;
} // namespace fennick::toolkit

namespace fennick::ads {

class AppIcon;

class HouseAdvert : public display::Callout, public toolkit::IAdCallout {
public:
    [[nodiscard]] toolkit::CloseButton& closeButton() const { return *closeButton_; }

protected:
    void initialize() override;
    void onOpen() override;
    void onUpdateComplete() override;

    /// Fills the group that lies over the background, and places the close button.
    virtual void initializeUI(display::Group& body, std::shared_ptr<toolkit::CloseButton> closeButton) = 0;
    [[nodiscard]] virtual display::LinearGradient gradient(bool vertical) const = 0;

    /// Elements fade in in the order of these calls.
    void fadeInTurn(display::ElementPtr element);
    /// A golden tick and a text, which fade in in their turn.
    void addTickedRow(display::Group& column, const QString& text, const QString& style, toolkit::ScaleStep tickScale);
    static void addAppIcon(display::Group& row, const std::shared_ptr<AppIcon>& icon, double scale);

private:
    void fitToOwner();
    void startFadingInAnimation();

    std::shared_ptr<display::Rect> hBackground_;
    std::shared_ptr<display::Rect> vBackground_;
    std::shared_ptr<toolkit::CloseButton> closeButton_;
    std::vector<display::ElementPtr> fadingIn_;
};

} // namespace fennick::ads
