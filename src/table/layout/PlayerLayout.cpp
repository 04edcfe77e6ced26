/*
 * Sizes one player's area and keeps its outline, name plate and pile frames in step.
 * determineSizeAt() adds up paddings and card sizes at the present card scale, so placeAt() has to
 * run again after each change of scale. placeAt() sets the area first, then the frames, and fits
 * the outline and the plate last, because in landscape the plate ends before the first discard
 * frame. Turns and new looks go through showState(), which remembers the state so that a look can
 * change without altering it.
 */
#include "table/layout/PlayerLayout.h"

#include "display/elements/Shapes.h"
#include "display/stage/AspectRatio.h"
#include "foundation/StringOperation.h"
#include "game/GameOptions.h"
#include "game/cards/Deck.h"
#include "game/players/Player.h"
#include "table/layout/CardGeometry.h"
#include "table/layout/CardScaleFactor.h"
#include "table/layout/PlayerLabel.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

using namespace display;
using toolkit::Symbols;

namespace {

constexpr int DISCARD_PILES = game::HelpDeckSet::MAX_DECKS;

// The corner radius, as a share of the area's height. The outline is half as thick.
constexpr double RADIUS_RATIO_IN_LANDSCAPE = 0.05;
constexpr double RADIUS_RATIO_IN_PORTRAIT = 0.025;
/// The paddings do not grow with the window, so a heavier outline would push the seat's symbol under the stock pile.
constexpr double MAX_RADIUS_DP = 8;

DropShadow shadowOfArea(bool active) {
    return {.alpha = active ? 0.1 : 0.3, .blur = dp(8), .angle = 90, .distance = 4, .strength = 4};
}

} // namespace

// The look is copied, so a later change to the active looks reaches this area only through
// setPlayerLook(). The slot must be from 0 to 3, as lookOfSeat() reads the array with at(), which
// throws beyond it.
PlayerLayout::PlayerLayout(int slot) : index_(slot), playerLook_(lookOfSeat(slot)) {}

void PlayerLayout::initialize() {
    background_ = add<Rect>();
    background_->setStroke(Stroke());
    playerLabel_ = add<PlayerLabel>();

    // The frames are made but not added here. Their coordinates are therefore those of the area's
    // parent, not of the area.
    reserve_ = make<DeckLayout>(DeckLayout::Filling::NONE);
    for (int deck = 0; deck < DISCARD_PILES; ++deck)
        helpDecks_.push_back(make<DeckLayout>(DeckLayout::Filling::NONE));
    // Has to come last, as it colours the background and the plate made above.
    deactivate();
}

int PlayerLayout::numHorizontalPaddings() {
    return AspectRatio::landscape() ? 11 : 4;
}

int PlayerLayout::numVerticalPaddings() {
    return AspectRatio::landscape() || game::GameOptions::instance().numPlayers > 3 ? 4 : 5;
}

int PlayerLayout::numAdditionalHorizontalPaddingsAt(int slot) {
    // A row of n cards has n - 1 gaps. The count is for a full hand, however many cards the player
    // holds.
    return AspectRatio::landscape() && !CardScaleFactor::neutralAt(slot) ? 0 : game::HandCardSet::MAX_CARDS - 1;
}

QSizeF PlayerLayout::determineSizeAt(int slot) {
    // The hand adds width but no height, so the stock pile sets the height of the first row. In
    // portrait with up to three players, paddings of 5, a stock of 60 by 90, a hand 300 wide and a
    // discard pile 80 high give 4 * 5 + 60 + 300 = 380 by 5 * 5 + 90 + 80 = 195.
    const QSizeF paddings(numHorizontalPaddings() * horizontalPaddingAt(slot), numVerticalPaddings() * unitPadding());
    const QSizeF stockAndHand = CardDimensions::reserveAt(slot) + QSizeF(CardDimensions::maxWidthHandCardsAt(slot), 0);

    // The discard piles lie beside the hand in landscape, and below it in portrait.
    const QSizeF pile = CardDimensions::helpDeckAt(slot);
    return paddings + stockAndHand +
           (AspectRatio::landscape() ? QSizeF(DISCARD_PILES * pile.width(), 0) : QSizeF(0, pile.height()));
}

void PlayerLayout::placeAt(QPointF position) {
    setSize(determineSizeAt(index_));
    setPosition(position);

    reserve_->setSizeAndPosition(CardPositions::reserve(*this));
    for (int deck = 0; deck < DISCARD_PILES; ++deck)
        helpDecks_[deck]->setSizeAndPosition(CardPositions::helpDeckAt(deck, *this));
    fitBackgroundAndLabel();
}

void PlayerLayout::fitBackgroundAndLabel() {
    const bool landscape = AspectRatio::landscape();
    const double ratio = landscape ? RADIUS_RATIO_IN_LANDSCAPE : RADIUS_RATIO_IN_PORTRAIT;
    // In landscape, at one pixel to the dp, a height of 200 would give 10, which is cut to 8. The
    // outline is then 4 thick and the margin is 2.
    const double radius = std::min(height() * ratio, dp(MAX_RADIUS_DP));
    const double weight = radius / 2;
    // The outline straddles the area's edge, so that the name plate meets it without covering it.
    const double margin = weight / 2;
    background_->setPosition(-margin, -margin);
    background_->setSize(size() + QSizeF(weight, weight));
    // The radius applies halfway through the outline. With a radius of 8 and a margin of 2, the
    // outer edge gets 10, and the plate, which follows the inner edge, gets 6.
    background_->setRadius(radius + margin);
    background_->setStrokeWeight(weight);

    // The frame's x is in the parent's coordinates, hence the subtraction of the area's own: a
    // frame at 460, an area at 100 and a padding of 5 give 355.
    const double labelWidth =
        landscape ? helpDecks_.front()->x() - x() - horizontalPaddingAt(index_) : width() - margin;
    playerLabel_->resize(labelWidth, margin, radius - margin);
}

void PlayerLayout::setPlayerLook(const PlayerLook& look) {
    // The new look brings only its colours to the screen at once. The text on the plate stays
    // until updateLabelOf() runs.
    playerLook_ = look;
    showState(active_);
}

void PlayerLayout::showState(bool active) {
    active_ = active;
    background_->setFill(playerLook_.colors(active).background);
    background_->setStrokePaint(playerLook_.colors(active).stroke);
    background_->setFilters({shadowOfArea(active)});
    playerLabel_->showLook(playerLook_, active);
}

void PlayerLayout::setSymbolDependingOnBusyness(bool busy) {
    playerLabel_->playerSymbol().setPictogram(busy ? Symbols::picture(Symbols::HOURGLASS) : playerLook_.symbol);
}

void PlayerLayout::updateLabelOf(const game::Player& player) {
    // The order of turns counts from 0, so the first player gets a 1 before the ordinal indicator.
    playerLabel_->setName(QString::number(player.turnOrder() + 1) + foundation::StringOperation::ORDINAL_INDICATOR +
                          u' ' + playerLook_.playerName);
    setSymbolDependingOnBusyness(false);
    // Colours the plate alone; active_ and the area's background stay as they are.
    playerLabel_->showLook(playerLook_, false);
}

} // namespace fennick::table
