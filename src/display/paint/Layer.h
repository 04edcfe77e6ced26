#pragma once

// The kept pixels of one element: its content at its final size, the blurred masks of its shadows and glows, and the
// finished result. Each is made again only when what it rests on has changed, so a moving card costs a copy and a
// fading or shifting shadow needs no new blur. Offsets are measured from the element's origin.

#include "display/paint/BlurCache.h"

#include <QTransform>

#include <optional>

namespace fennick::display {

class Layer {
public:
    /// Whether any of the filters changes anything.
    static bool anyShows(const Filters& filters);
    /// What content of these bounds covers once it is filtered.
    static QRect filteredBounds(QRect bounds, const Filters& filters);

    /// Whether the content was rendered at this transform's scale and rotation.
    [[nodiscard]] bool fits(const QTransform& transform) const;
    void setContent(Pixels content, const QTransform& transform);

    const Pixels& result(const Filters& filters, const std::optional<ColorTransform>& tint, BlurCache& blurs);

private:
    struct Mask {
        Pixels pixels;
        double blur = 0;
    };

    void dropOutdatedMasks(const Filters& filters);
    static void putShadowUnder(Pixels& pixels, const DropShadow& shadow, std::optional<Mask>& mask, BlurCache& blurs);

    std::optional<QTransform> transform_;
    Pixels content_;
    /// One for each filter.
    std::vector<std::optional<Mask>> masks_;
    Filters filters_;
    std::optional<ColorTransform> tint_;
    std::optional<Pixels> result_;
};

} // namespace fennick::display
