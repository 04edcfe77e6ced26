#pragma once

// The frame of the home screen: the theme's primary colour, which darkens towards the edges.

#include "toolkit/frame/ViewContainerBase.h"

namespace fennick::display {
class Rect;
}

namespace fennick::home {

class HomeScreenContainer : public toolkit::ViewContainerBase {
public:
    /// Takes how far the shade reaches in from each edge.
    void refill(const display::Padding& reach);

protected:
    void createBackground() override;

private:
    std::shared_ptr<display::Rect> horizontalShade_;
    std::shared_ptr<display::Rect> verticalShade_;
};

} // namespace fennick::home
