#pragma once

// A group that lays its content out at the content's natural size and then stretches it to its own size.

#include "display/elements/Group.h"

namespace fennick::display {

class Graphic : public Group {
public:
    /// Fixes the size of the content's coordinate space, in place of the content's natural size.
    void setViewSize(std::optional<QSizeF> size);

protected:
    QSizeF measure() override;
    void layOut() override;
    [[nodiscard]] QTransform contentTransform() const override;

private:
    std::optional<QSizeF> viewSize_;
    QSizeF contentSize_{0, 0};
};

} // namespace fennick::display
