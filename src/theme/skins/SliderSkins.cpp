/*
 * Builds a horizontal slider from a track, a filled bar and a thumb, and draws each of them and
 * the value bubble. The slider's skin hands the thumb and a maker of bubbles to its host, then
 * reads the thumb's position back from the host at every layout. The thumb is a button whose skin
 * is swapped as the value reaches or leaves 0. Sizes come from tables with one row per density.
 */
#include "theme/skins/SliderSkins.h"

#include "display/elements/Label.h"
#include "display/style/Fonts.h"
#include "foundation/appearance/BaseColors.h"
#include "theme/InkRipple.h"

namespace fennick::theme {

using namespace display;
using namespace SkinStyle;
using foundation::BaseColors;

struct HSliderTrackSkin::Sizes {
    QSizeF track;
    double visibleOffset;
};

// The hit zone starts hitZoneOffset to the left of the thumb and above it: 20 and 160 around a
// side of 116 make it reach from -20 to 140.
struct HSliderThumbSkin::Sizes {
    double side;
    double hitZoneOffset;
    double hitZoneSide;
    double ringWeight;
};

// aroundText is the padding of both sides together: {28, 16} and {56, 28} leave 28 on the left and
// right, 16 above and 12 below.
struct HSliderDataTip::Sizes {
    double fontSize;
    QPointF textOffset;
    QSizeF aroundText;
    double distanceAbove;
    double cornerRadius;
};

namespace {

constexpr DensityTable<HSliderTrackSkin::Sizes> TRACK_SIZES{
    {{{1200, 8}, 48}, {{900, 6}, 38}, {{600, 4}, 24}, {{450, 4}, 18}, {{300, 3}, 15}, {{225, 2}, 9}}};

constexpr DensityTable<HSliderThumbSkin::Sizes> THUMB_SIZES{
    {{116, 20, 160, 5}, {88, 20, 130, 4}, {58, 10, 80, 3}, {44, 10, 65, 2}, {35, 5, 40, 1}, {22, 5, 33, 1}}};

constexpr DensityTable<HSliderDataTip::Sizes> TIP_SIZES{{
    {60, {28, 16}, {56, 28}, 44, 8},
    {40, {22, 10}, {44, 20}, 14, 6},
    {30, {14, 8}, {28, 14}, 22, 4},
    {20, {11, 5}, {22, 10}, 7, 3},
    {15, {7, 4}, {14, 7}, 11, 2},
    {10, {6, 3}, {11, 5}, 4, 1.5},
}};

/// In pixels at every density.
constexpr double DOT_SWELLING = 2;
constexpr Milliseconds RIPPLE_TIME{400};

} // namespace

void HSliderSkin::createChildren() {
    track_ = add<Button>();
    track_->setStyle(Style::SKIN, skinClass<HSliderTrackSkin>());
    filledTrack_ = add<HSliderTrackSkinFilled>();
    thumb_ = add<Button>();
    thumb_->setStyle(Style::SKIN, skinClass<HSliderThumbSkin>());
    hostAs<Slider>().bindParts({.thumb = thumb_, .createDataTip = [] { return make<HSliderDataTip>(); }});
}

void HSliderSkin::commitProperties() {
    // A negative value leaves the thumb the skin that it has.
    if (const double value = hostAs<Slider>().value(); value >= 0)
        thumb_->setStyle(Style::SKIN, value == 0 ? skinClass<HSliderThumbSkinZero>() : skinClass<HSliderThumbSkin>());
}

QSizeF HSliderSkin::measure() {
    const QSizeF trackSize = track_->preferredSize();
    return {trackSize.width(), std::max(trackSize.height(), thumb_->preferredSize().height())};
}

void HSliderSkin::layoutContents(double width, double height) {
    const QSizeF thumbSize = thumb_->preferredSize();
    const double trackHeight = track_->preferredSize().height();
    // Both parts are centred in the tallest of the three heights, so a low box does not squeeze
    // them. A thumb of 35 and a track of 3 in a height of 30 start at 0 and 16.
    const double roomHeight = std::floor(std::max({thumbSize.height(), trackHeight, height}));
    const auto topFor = [roomHeight](double partHeight) { return roundUpAtHalf((roomHeight - partHeight) / 2); };

    const double thumbX = hostAs<Slider>().thumbX();
    const double barStart = track_->skinAs<HSliderTrackSkin>()->visibleTrackOffset();
    thumb_->setLayoutBox({QPointF(thumbX, topFor(thumbSize.height())), thumbSize});
    track_->setLayoutBox({0, topFor(trackHeight), std::floor(std::max(thumbSize.width(), width)), trackHeight});
    // Needs the track's new y, so it comes after the track's box. The bar ends at barStart +
    // thumbX, which is under the dot: with a side of 116 and an offset of 48 it ends 48 into the
    // thumb, where the dot at rest covers 31 to 85.
    filledTrack_->setLayoutBox({barStart, track_->y(), thumbX, trackHeight});
}

HSliderTrackSkin::HSliderTrackSkin() : sizes_(forDensity(TRACK_SIZES)) {}

double HSliderTrackSkin::visibleTrackOffset() const {
    return sizes_.visibleOffset;
}

QSizeF HSliderTrackSkin::measure() {
    return sizes_.track;
}

void HSliderTrackSkin::drawBackground(Drawing& drawing, double width, double) {
    drawing.addRect({sizes_.visibleOffset, 0, std::floor(width - 2 * sizes_.visibleOffset), sizes_.track.height()},
                    filled(style(TRACK_COLOR, 0)));
}

QSizeF HSliderTrackSkinFilled::measure() {
    return forDensity(TRACK_SIZES).track;
}

void HSliderTrackSkinFilled::layOut() {
    Drawing bar;
    bar.addRect(box(), filled(style(TRACK_SELECTION_COLOR, 0)));
    setDrawing(std::move(bar));
}

HSliderThumbSkin::HSliderThumbSkin() : sizes_(forDensity(THUMB_SIZES)) {}

void HSliderThumbSkin::createChildren() {
    hitZone_ = add<Group>();
    inkHolder_ = add<InkHolder>();
}

QSizeF HSliderThumbSkin::measure() {
    return {sizes_.side, sizes_.side};
}

void HSliderThumbSkin::layoutContents(double, double) {
    hitZone_->setLayoutBox({-sizes_.hitZoneOffset, -sizes_.hitZoneOffset, sizes_.hitZoneSide, sizes_.hitZoneSide});
    // An empty box at the centre makes the ripple's {0, 0} the middle of the thumb.
    inkHolder_->setLayoutBox({box().center(), QSizeF(0, 0)});
}

void HSliderThumbSkin::drawBackground(Drawing& drawing, double, double) {
    drawDot(drawing);
    // The ripple starts and ends with the drawing, so a change of state must lead to a redraw.
    // States other than these two leave it as it is.
    if (currentState() == "down")
        inkHolder_->addSingleRipple({0, 0}, diagonalOf(size()), BaseColors::BLACK, RIPPLE_TIME);
    else if (currentState() == "up")
        inkHolder_->destroyRipples();
}

double HSliderThumbSkin::dotRadius(bool swollen) const {
    // A side of 116 gives 29 while held and 27 otherwise.
    return sizes_.side / 4 - (swollen ? 0 : DOT_SWELLING);
}

void HSliderThumbSkin::drawDot(Drawing& drawing) const {
    const bool down = currentState() == "down";
    // In other states the thumb has no dot.
    if (down || currentState() == "up")
        drawing.addCircle(box().center(), dotRadius(down), filled(style(SYMBOL_COLOR, 0)));
}

void HSliderThumbSkinZero::drawDot(Drawing& drawing) const {
    // The state is not asked, so the ring shows in every state and never swells.
    Ink ink = outlined(style(ZERO_COLOR, 0), sizes_.ringWeight);
    ink.fill = SolidColor{BaseColors::WHITE};
    drawing.addCircle(box().center(), dotRadius(false), std::move(ink));
}

HSliderDataTip::HSliderDataTip() : sizes_(forDensity(TIP_SIZES)), label_(add<Label>()) {
    label_->setColor(BaseColors::WHITE);
    label_->setStyle(Style::FONT_FAMILY, FontFamily::UI_BOLD);
    label_->setStyle(Style::FONT_SIZE, sizes_.fontSize);
    label_->setTextAlign(HorizontalAlign::CENTER);
    label_->setVerticalAlign(VerticalAlign::MIDDLE);
    label_->setMaxDisplayedLines(1);
}

void HSliderDataTip::setData(const QString& text) {
    label_->setText(text);
}

QSizeF HSliderDataTip::measure() {
    return label_->preferredSize() + sizes_.aroundText;
}

void HSliderDataTip::layOut() {
    Drawing bubble;
    bubble.addRect(box(), filled(style(DATATIP_COLOR, 0)), CornerRadii::all(sizes_.cornerRadius));
    setDrawing(std::move(bubble));
    label_->setLayoutBox({sizes_.textOffset, size() - sizes_.aroundText});
    // Measured from the parent's top edge: a height of 80 and a distance of 44 give -124, so the
    // bubble ends 44 above that edge.
    setY(-(sizes_.distanceAbove + height()));
}

} // namespace fennick::theme
