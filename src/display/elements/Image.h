#pragma once

// Shows a picture, rendered at the size that it has on the screen. The natural size is the picture's; with only one
// explicit length, the other follows the picture's proportions.

#include "display/elements/Element.h"
#include "display/paint/Picture.h"

#include <QImage>

namespace fennick::display {

enum class ScaleMode {
    LETTERBOX, ///< the whole picture, in proportion and centred
    STRETCH,   ///< the whole picture over the whole box
    ZOOM,      ///< the whole box, in proportion and centred; what sticks out is cut off
};

class Image : public Element {
public:
    explicit Image(Picture source = {}, ScaleMode scaleMode = ScaleMode::LETTERBOX)
        : source_(std::move(source)), scaleMode_(scaleMode) {}

    [[nodiscard]] const Picture& source() const { return source_; }
    void setSource(Picture source);

    [[nodiscard]] ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);

protected:
    QSizeF measure() override;
    void paint(QPainter& painter) override;
    [[nodiscard]] QRectF paintBounds() const override;

private:
    [[nodiscard]] QRectF pictureBox() const;

    Picture source_;
    ScaleMode scaleMode_;
    QImage pixels_;
};

} // namespace fennick::display
