/*
 * Draws the frames of the piles and, on a building pile, its direction and either its starting
 * rank or the mark against jokers. The frame pictures are shared across the process, drawn at the
 * size of the card picture and stretched to each place. initialize() creates the parts,
 * setSizeAndPosition() fits them to the layout, and replaceBackgroundImage() switches between rank
 * and mark.
 */
#include "table/layout/DeckLayout.h"

#include "display/elements/Label.h"
#include "display/paint/Drawing.h"
#include "game/cards/CommonRepository.h"
#include "game/cards/FennickCardController.h"
#include "platform/core/ProcessWide.h"
#include "table/layout/CardGeometry.h"
#include "table/looks/FontReplacement.h"
#include "table/media/CardSupplier.h"
#include "toolkit/animations/FlashingAnimation.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

using namespace display;
using foundation::BaseColors;
using game::FennickCardController;
using toolkit::Symbols;

namespace {

constexpr SolidColor FILLING{BaseColors::BLACK, 0.3};
constexpr SolidColor MARGIN{BaseColors::WHITE, 0.3};
constexpr double STROKE_WEIGHT_RATIO = 0.032;

constexpr double ALPHA_OF_HINTS = 0.5;
constexpr double RANK_HEIGHT_RATIO = 0.42;

constexpr Glow FLASH{.color = 0xC3FF00, .strength = 8};

Picture drawFrame(DeckLayout::Filling filling) {
    const QRectF box(0, 0, CardSupplier::WIDTH_OF_CARD, CardSupplier::HEIGHT_OF_CARD);
    // A stroke lies half on each side of its path, so the path is inset by half the weight to stay
    // within the box. For a height of 1000 the weight is 32, the inset 16 and the radius 70. The
    // path then gets a radius of 54 and the fill one of 86, which keeps the fill's corners from
    // showing outside the stroke.
    const double weight = box.height() * STROKE_WEIGHT_RATIO;
    const double inset = weight / 2;
    const double radius = CardDimensions::radiusInRelationTo(box.height());

    Drawing frame;
    if (filling == DeckLayout::Filling::DARK)
        frame.addRect(box, {.fill = FILLING}, CornerRadii::all(radius + inset));
    frame.addRect(box.adjusted(inset, inset, -inset, -inset), {.stroke = Stroke{MARGIN, weight}},
                  CornerRadii::all(radius - inset));
    // The drawing is captured by value, because a reference would dangle once this function has
    // returned.
    return Picture::drawn(box.size(), [frame](QPainter& painter) { frame.paint(painter); });
}

/// All frames of one size share their pixels.
struct FramePictures {
    Picture empty = drawFrame(DeckLayout::Filling::NONE);
    Picture filled = drawFrame(DeckLayout::Filling::DARK);
};

} // namespace

void DeckLayout::initialize() {
    const FramePictures& pictures = processWide<FramePictures>();
    add<Image>(filled_ ? pictures.filled : pictures.empty, ScaleMode::STRETCH)->setFullSize();
}

void DeckLayout::setSizeAndPosition(const QRectF& place) {
    setSize(place.size());
    setPosition(place.topLeft());
}

void SequenceLayout::initialize() {
    DeckLayout::initialize();
    flashingAnimation_ = make<toolkit::FlashingAnimation>(weak(this), FLASH);

    // The direction is read once, here, so the pile's order has to be settled before the layout is
    // initialized.
    const bool descending = game::CommonRepository::sequenceSet().descendingOrderAt(index_);
    const auto direction =
        addElement(Symbols::create(descending ? Symbols::SEQUENCE_DESCENDING : Symbols::SEQUENCE_ASCENDING));
    direction->setFullSize();
    direction->setAlpha(ALPHA_OF_HINTS);

    // This group gets no parent here: whoever adds the layout has to add rank() as well.
    rank_ = make<Group>();
    rank_->keepAsLayer();
    rank_->setAlpha(ALPHA_OF_HINTS);
    rankText_ = rank_->add<Label>(FennickCardController::instance().abbreviatedHighestOrLowestRank(descending));
    rankText_->setColor(BaseColors::WHITE);
    rankText_->setTextAlign(HorizontalAlign::CENTER);
    rankText_->setVerticalAlign(VerticalAlign::MIDDLE);

    jokerForbidden_ =
        rank_->add<Image>(CardSupplier::instance().frontDesign.imageOf(FennickCardController::jokerForbiddenIndex()));
    jokerForbidden_->setFullSize();
    jokerForbidden_->setVisible(false);
}

void SequenceLayout::setSizeAndPosition(const QRectF& place) {
    DeckLayout::setSizeAndPosition(place);
    // Not being a child of the frame, the rank group does not move with it and needs the same
    // place set.
    rank_->setSize(place.size());
    rank_->setPosition(place.topLeft());

    const FontReplacement font = FontReplacement::ofFrontDesign();
    const double boxHeight = height() * RANK_HEIGHT_RATIO;
    rankText_->setSize(width(), boxHeight);
    // At a height of 100 the box is 42 high and starts at 29, before the font's own offset is
    // added.
    rankText_->setY((height() - boxHeight) / 2 + height() * font.verticalOffsetRatio2);
    rankText_->setRotation(font.rotationZ);
    rankText_->setStyle(Style::FONT_FAMILY, font.fontFace);
    rankText_->setStyle(Style::FONT_SIZE, std::floor(boxHeight * font.fontSizeRatio2));
}

void SequenceLayout::replaceBackgroundImage(const game::Sequence& sequence) {
    // All three conditions must hold; a pile with cards, for instance, never shows the mark.
    const bool forbidden =
        sequence.empty() && sequence.completeWithJoker && !game::GameOptions::instance().placingJokerOnTopOfJoker;
    jokerForbidden_->setVisible(forbidden);
    rankText_->setVisible(!forbidden);
}

QString SequenceLayout::startingRank() const {
    // Visibility decides, so the answer follows the latest call of replaceBackgroundImage().
    return rankText_->visible() ? rankText_->text() : QString();
}

} // namespace fennick::table
