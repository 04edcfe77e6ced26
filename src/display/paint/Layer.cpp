/*
 * Runs the content through the filters in order, then the tint, and keeps the result until one of
 * these changes. Each shadow or glow also keeps its blurred mask in masks_ under the filter's
 * index, so a new colour, alpha or distance casts the shadow again without another blur.
 * setContent() supplies the unfiltered pixels and drops everything derived from the old ones.
 */
#include "display/paint/Layer.h"

#include <QPainter>

#include <algorithm>

namespace fennick::display {

namespace {

/// A glow is a shadow that falls nowhere. None for the other filters and for what cannot be seen.
std::optional<DropShadow> visibleShadowOf(const Filter& filter) {
    std::optional<DropShadow> shadow;
    if (const auto* glow = std::get_if<Glow>(&filter))
        shadow = DropShadow{.color = glow->color, .alpha = glow->alpha, .blur = glow->blur, .strength = glow->strength};
    else if (const auto* dropShadow = std::get_if<DropShadow>(&filter))
        shadow = *dropShadow;
    return shadow && shadow->alpha > 0 ? shadow : std::nullopt;
}

QRect spreadBy(const QRect& bounds, double blur) {
    const int reach = blurReach(blur);
    return bounds.adjusted(-reach, -reach, reach, reach);
}

} // namespace

bool Layer::anyShows(const Filters& filters) {
    return std::ranges::any_of(filters, [](const Filter& filter) {
        return std::holds_alternative<ColorMatrix>(filter) || std::holds_alternative<Blur>(filter) ||
               visibleShadowOf(filter);
    });
}

QRect Layer::filteredBounds(QRect bounds, const Filters& filters) {
    // Each filter works on the outcome of those before it, so the growth adds up: two glows with a
    // reach of 6 turn 0 to 100 into -12 to 112.
    for (const Filter& filter : filters) {
        if (const auto* blur = std::get_if<Blur>(&filter))
            bounds = spreadBy(bounds, blur->blur);
        else if (const auto shadow = visibleShadowOf(filter))
            bounds |= spreadBy(bounds, shadow->blur).translated(shadowOffset(*shadow));
    }
    return bounds;
}

bool Layer::fits(const QTransform& transform) const {
    // The comparison tolerates rounding differences; before the first setContent() nothing fits.
    return transform_ && qFuzzyCompare(*transform_, transform);
}

void Layer::setContent(Pixels content, const QTransform& transform) {
    content_ = std::move(content);
    transform_ = transform;
    masks_.clear();
    result_.reset();
}

const Pixels& Layer::result(const Filters& filters, const std::optional<ColorTransform>& tint, BlurCache& blurs) {
    if (result_ && filters == filters_ && tint == tint_)
        return *result_;
    // Must run before filters_ is replaced, as it compares the new filters with the old.
    dropOutdatedMasks(filters);
    filters_ = filters;
    tint_ = tint;

    // Work goes on in a copy, so content_ stays unfiltered for the next change.
    Pixels pixels = content_;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (const auto* matrix = std::get_if<ColorMatrix>(&filters[i])) {
            applyColorMatrix(pixels.image, *matrix);
        } else if (const auto* blur = std::get_if<Blur>(&filters[i])) {
            pixels = blurs.image(pixels, blur->blur);
        } else if (const auto shadow = visibleShadowOf(filters[i])) {
            putShadowUnder(pixels, *shadow, masks_[i], blurs);
        }
    }
    // The tint comes last and so colours the shadows as well.
    if (tint)
        applyColorMatrix(pixels.image, tint->toMatrix());
    return result_.emplace(std::move(pixels));
}

void Layer::dropOutdatedMasks(const Filters& filters) {
    // A mask rests on the filters before its own.
    const auto unchanged = static_cast<std::size_t>(std::ranges::mismatch(filters, filters_).in1 - filters.begin());
    // If the second of three filters changed, unchanged is 1 and two masks stay. The second still
    // has the same input, and putShadowUnder() checks its blur; the third was made from the
    // second's old output and goes.
    masks_.resize(std::min(masks_.size(), unchanged + 1));
    // Gives every filter a slot, empty where no mask was kept, so that result() can index by
    // filter.
    masks_.resize(filters.size());
}

void Layer::putShadowUnder(Pixels& pixels, const DropShadow& shadow, std::optional<Mask>& mask, BlurCache& blurs) {
    if (!mask || mask->blur != shadow.blur)
        mask = Mask{blurs.mask(pixels, shadow.blur), shadow.blur};
    Pixels both = castShadow(mask->pixels, shadow);
    // A distant shadow may not cover its source. With the shadow at 40 to 112 and the source at 0
    // to 100, the copy spans -40 to 72 in the shadow's own image, and QImage::copy() leaves the
    // added part transparent.
    if (const QRect all = both.rect() | pixels.rect(); all != both.rect())
        both = {both.image.copy(all.translated(-both.offset)), all.topLeft()};
    // The temporary painter ends with this statement, before the image is moved.
    QPainter(&both.image).drawImage(pixels.offset - both.offset, pixels.image);
    pixels = std::move(both);
}

} // namespace fennick::display
