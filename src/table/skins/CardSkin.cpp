/*
 * Draws a card in a box that can wander while it is dragged or animated and can then be put back.
 * The resting rectangle is stored by setSizeAndPosition(), and returnToPlace() copies it into the
 * box again, so a drag needs no record of where it began. The shadowed variant installs its shadow
 * during initialization, and later changes the values of that filter. The joker's cover adds a
 * text whose font, offsets and colors come from the selected front design.
 */
#include "table/skins/CardSkin.h"

#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "game/cards/Card.h"
#include "game/cards/FennickCardController.h"
#include "table/layout/CardGeometry.h"
#include "table/looks/FontReplacement.h"
#include "table/media/CardSupplier.h"
#include "toolkit/animations/Fades.h"

namespace fennick::table {

using namespace display;

namespace {

constexpr DropShadow FIXED_SHADOW{.alpha = 1, .blur = 6, .angle = 0, .distance = 0};
constexpr double ALPHA_MOVING_SHADOW = 0.7;
constexpr double ANGLE_MOVING_SHADOW = 45;
/// How far a lifted card's shadow falls, as a share of the card's height.
constexpr double SHADOW_RATIO = 0.1;
constexpr Milliseconds FADING_OUT_DURATION{150};

/// About the height of a capital, as a share of the font size.
constexpr double BASELINE_OF_RANK = 0.75;

} // namespace

CardSkin::CardSkin(Picture source)
    : picture_(make<Image>(std::move(source), ScaleMode::STRETCH)), shading_(make<Rect>()) {}

void CardSkin::initialize() {
    setHitArea(HitArea::NONE);
    // The shading is added after the picture, so that it lies above it.
    for (const ElementPtr& part : std::array<ElementPtr, 2>{picture_, shading_}) {
        addElement(part)->setFullSize();
        part->setHitArea(HitArea::NONE);
    }
    shading_->setVisible(false);
}

Picture CardSkin::frontOf(const game::Card& card) {
    return CardSupplier::instance().frontDesign.imageOf(card.skinIndex());
}

Picture CardSkin::back() {
    return CardSupplier::instance().backDesign.imageOf();
}

const Picture& CardSkin::source() const {
    return picture_->source();
}

void CardSkin::setSource(const Picture& source) {
    picture_->setSource(source);
}

void CardSkin::setSizeAndPosition(const QRectF& place) {
    place_ = place;
    returnToPlace();
}

void CardSkin::returnToPlace() {
    setScale(1);
    setSize(place_.size());
    setPosition(place_.topLeft());
}

void CardSkin::showShading() {
    shadeIn(foundation::BaseColors::BLACK);
}

void CardSkin::shadeIn(Rgb color) {
    shading_->setFill(SolidColor{color, ALPHA_SHADED});
    shading_->setVisible(true);
}

void CardSkin::hideShading() {
    shading_->setVisible(false);
}

bool CardSkin::shaded() const {
    return shading_->visible();
}

// The corner radius depends on the height, so it is renewed at each layout and not only when the
// place is set.
void CardSkin::layOut() {
    shading_->setRadius(CardDimensions::radiusInRelationTo(height()));
    Group::layOut();
}

void ShadedCardSkin::initialize() {
    CardSkin::initialize();
    // The later shadow changes work on this filter, and a hand card in slot 0 takes it over as the
    // first of its list, so it must be in place when this method returns.
    setFilters({FIXED_SHADOW});
    fadingOutAnimation_ = toolkit::FadingOutAnimation::ofShadow(weak(this), FADING_OUT_DURATION, ALPHA_MOVING_SHADOW);
}

// The distance is taken from the current height: a card 200 high drops its shadow 20 away. The
// blur stays that of the resting shadow.
void ShadedCardSkin::showMovingCardShadow() {
    changeFilter<DropShadow>([this](DropShadow& shadow) {
        shadow.alpha = ALPHA_MOVING_SHADOW;
        shadow.angle = ANGLE_MOVING_SHADOW;
        shadow.distance = SHADOW_RATIO * height();
    });
}

// Replaces all values at once, so the alpha that a fade has lowered is restored too.
void ShadedCardSkin::hideMovingCardShadow() {
    changeFilter<DropShadow>([](DropShadow& shadow) { shadow = FIXED_SHADOW; });
}

JokerReplacementSkin::JokerReplacementSkin()
    : CardSkin(CardSupplier::instance().frontDesign.imageOf(game::FennickCardController::jokerReplacementIndex())) {}

void JokerReplacementSkin::initialize() {
    CardSkin::initialize();
    setVisible(false);
    label_ = add<Label>();
    label_->setMaxDisplayedLines(1);
    label_->setTextAlign(HorizontalAlign::CENTER);
    label_->setStyle(Style::FIRST_BASELINE, BASELINE_OF_RANK);
}

// Centers a line of the font's size and then shifts it by the design's offsets. At a height of
// 150, a font size of 60 and no offset, the text starts at 45. The font is read at each call, so
// another front design reaches the text with the next sizing.
void JokerReplacementSkin::setSizeAndPosition(const QRectF& place) {
    CardSkin::setSizeAndPosition(place);

    const FontReplacement font = FontReplacement::ofFrontDesign();
    const double fontSize = font.fontSizeInRelationTo(height());
    label_->setStyle(Style::FONT_FAMILY, font.fontFace);
    label_->setStyle(Style::FONT_SIZE, fontSize);
    label_->setWidth(width());
    label_->setPosition(width() * font.horizontalOffsetRatio,
                        (height() - fontSize) / 2 + height() * font.verticalOffsetRatio);
    label_->setRotation(font.rotationZ);
}

// Accepts null, which hides the cover and clears its text. If the design has no color for the
// rank, the label keeps the color it had.
void JokerReplacementSkin::setRankOf(const game::Card* card) {
    const bool joker = card && card->isJoker();
    setVisible(joker);
    label_->setText(joker ? card->abbreviatedRank() : QString());
    if (const auto color = joker ? FontReplacement::ofFrontDesign().colorOf(card->rank()) : std::nullopt)
        label_->setColor(*color);
}

} // namespace fennick::table
