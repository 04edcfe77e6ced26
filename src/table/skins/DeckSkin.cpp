/*
 * Shows the piles as a top card with further cards and a badge around it. Those others are
 * children of the same group as the pile, so they do not move along with it: each pile places them
 * itself, starting from its place(). Cards beneath the top one are inserted below the lowest so
 * far, and are taken out of the group before a pile is shown anew. This needs a pile that is
 * already in its group. The badges and the joker's cover are created here but added to the group
 * by the owner.
 */
#include "table/skins/DeckSkin.h"

#include "display/elements/Shapes.h"
#include "game/cards/CommonRepository.h"
#include "table/layout/CardGeometry.h"
#include "table/layout/CardScaleFactor.h"
#include "table/layout/PlayerLayout.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {

using namespace display;
using foundation::BaseColors;
using toolkit::Symbols;

namespace {

// Counts the top card too, so the fan beneath it has one card fewer.
constexpr int MAX_VISIBLE = CardDimensions::MAX_VISIBLE_HELP_CARDS;
constexpr double ALPHA_OF_GLOW = 0.9;

Glow hiddenJustDealtGlow() {
    return {.color = 0x00FAFF, .alpha = 0, .blur = dp(6), .strength = 8};
}

// Both directions share one symbol, mirrored for descending piles. The opposite corners set them
// apart as well.
std::shared_ptr<DeckLabel> makeDirectionBadge(bool descending) {
    auto badge = make<DeckLabel>(descending ? Qt::TopRightCorner : Qt::BottomLeftCorner, DeckLabel::Shape::CIRCLE);
    badge->background().setStrokePaint(SolidColor{BaseColors::PALE_GREY});

    const Picture upward = Symbols::picture(Symbols::ASCENDING_ARROWS);
    const auto arrows = make<Image>(descending ? upward.mirrored(Qt::Vertical) : upward);
    arrows->setTint(BaseColors::WHITE);
    badge->replaceForegroundWith(arrows);
    return badge;
}

} // namespace

void DeckSkin::initialize() {
    ShadedCardSkin::initialize();
    setHitArea(HitArea::BOX);
    // A pile is disabled whenever it takes no pointer, and must not look dimmed then.
    setStyle(Style::DISABLED_ALPHA, 1);
    setEnabled(false);
}

void DeckSkin::setTopmostToFrontOf(const game::Card* card) {
    setSource(card ? frontOf(*card) : Picture());
}

// Leaves out skins without a picture, hidden ones and fully faded ones, so the spare card of a
// resting fan is not in the list.
std::vector<Picture> DeckSkin::drawnCards() const {
    std::vector<Picture> pictures;
    const auto collect = [&](const CardSkin& card) {
        if (card.source() && card.visible() && card.alpha() > 0)
            pictures.push_back(card.source());
    };
    collect(*this);
    for (const auto& card : subsequentCards_)
        collect(*card);
    return pictures;
}

// The new card takes the index of the lowest one and pushes it up. With the pile at index 5, the
// first card gets 5 and the pile 6; the next card gets 5 again and lies beneath both.
CardSkin& DeckSkin::addSubsequentCard(const Picture& picture) {
    const CardSkin* lowest = subsequentCards_.empty() ? this : subsequentCards_.back().get();
    const auto card = table().addElementAt(make<CardSkin>(picture), table().indexOf(lowest));
    card->setSizeAndPosition(place());
    return *subsequentCards_.emplace_back(card);
}

void DeckSkin::deallocateSubsequentCards() {
    for (const auto& card : std::exchange(subsequentCards_, {}))
        card->removeFromParent();
}

Group& DeckSkin::table() const {
    return *ancestor<Group>();
}

void HandCardSkin::initialize() {
    DeckSkin::initialize();
    // Setting the filters replaces the whole list, so the shadow is handed over again in front of
    // the glow. The glow is there from the start with alpha 0, and showing or hiding it changes
    // just that alpha.
    if (slot_ == 0)
        setFilters({filters().front(), hiddenJustDealtGlow()});
}

void HandCardSkin::showGlowFilter() {
    changeFilter<Glow>([](Glow& glow) { glow.alpha = ALPHA_OF_GLOW; });
}

void HandCardSkin::hideGlowFilter() {
    changeFilter<Glow>([](Glow& glow) { glow.alpha = 0; });
}

// Without a glow filter, as in the other slots, the answer is false.
bool HandCardSkin::glowing() const {
    const auto glow = filter<Glow>();
    return glow && glow->alpha > 0;
}

// MAX_VISIBLE cards have one gap fewer between them, so dividing the reach by that number puts the
// last visible card exactly at its end. The place and the step must be set before the fan is
// spread, which also brings a lifted fan back to rest.
void HelpDeckSkin::resize(const PlayerLayout& area) {
    setSizeAndPosition(area.helpDecks()[deckIndex_]->place());

    const QPointF reach = CardDimensions::reachOfFanAt(area);
    fanStep_ = reach / (MAX_VISIBLE - 1);
    spreadFan(1);

    // The badge sits at the top of a fan that opens upward.
    deckLabel_->resize(place().translated(0, reach.y()),
                       CardScaleFactor::neutralAt(area.index()) ? DeckLabel::NORMAL_CARD : DeckLabel::SMALL_CARD);
}

// The deck's top card has the highest index. In a deck of 6 it is card 5, and depths 1, 2 and 3
// are cards 4, 3 and 2. As the depth stays below the number of cards, the index does not fall
// below 0. An empty deck clears the picture and gets no fan.
void HelpDeckSkin::showCards(const game::Deck& deck) {
    deallocateSubsequentCards();
    // A drag leaves the pile above its badge.
    table().setElementIndex(this, 0);
    setTopmostToFrontOf(deck.getCardAtTop().get());

    // One more than the fan shows at rest: it comes into view when the top card is lifted.
    for (int depth = 1; depth < deck.numCards() && depth <= MAX_VISIBLE; ++depth)
        addSubsequentCard(frontOf(*deck.getCardAt(deck.numCards() - 1 - depth)));
    spreadFan(1);
}

// Step 0 is the top card's own place. At rest the fan starts at 1, and the spare card comes to
// step MAX_VISIBLE, where it is hidden. Starting at 0 moves the nearest card into the lifted
// card's place, and the spare one into view.
void HelpDeckSkin::spreadFan(int firstStep) {
    for (int step = firstStep; const auto& card : subsequentCards()) {
        card->setSizeAndPosition(place().translated(step * fanStep_));
        card->setVisible(step < MAX_VISIBLE);
        ++step;
    }
}

// For an active player the colors stay as they are; activate() has to be called separately.
void HelpDeckSkin::updateLabel(int numCards, bool active) {
    if (!active)
        deckLabel_->deactivate();
    deckLabel_->setNumHiddenCards(numCards - MAX_VISIBLE);
}

void HelpDeckSkin::showShading() {
    shadeIn(source() ? BaseColors::BLACK : deckLabel_->activatedColors().background.color);
}

// A card laid beneath the old place would stay behind there, so it is removed first.
void ReserveSkin::resize(const PlayerLayout& area) {
    deallocateSubsequentCards();
    setSizeAndPosition(area.reserve()->place());
    deckLabel_->resize(place(),
                       CardScaleFactor::neutralAt(area.index()) ? DeckLabel::LARGE_CARD : DeckLabel::NORMAL_CARD);
}

// The lifted card still counts: with 1 card nothing lies beneath it, with 2 or more one back
// stands for the rest.
void ReserveSkin::showSubsequentCard(int numCards) {
    deallocateSubsequentCards();
    if (numCards > 1)
        addSubsequentCard(back());
}

void SequenceSkin::initialize() {
    DeckSkin::initialize();
    if (game::GameOptions::instance().descendingSequences)
        deckLabel_ = makeDirectionBadge(game::CommonRepository::sequenceSet().descendingOrderAt(deckIndex_));
}

// Another picture hides the cover, so a rank must be set after the picture. Setting the same
// picture again keeps the rank.
void SequenceSkin::setSource(const Picture& source) {
    if (source != this->source())
        jokerReplacementSkin_->setRankOf(nullptr);
    DeckSkin::setSource(source);
}

void SequenceSkin::setSizeAndPosition(const QRectF& place) {
    DeckSkin::setSizeAndPosition(place);
    jokerReplacementSkin_->setSizeAndPosition(place);
    if (deckLabel_)
        deckLabel_->resize(place, DeckLabel::NORMAL_CARD);
}

// The cover lies above the pile and would hide the pile's own shading.
void SequenceSkin::showShading() {
    if (jokerReplacementSkin_->visible())
        jokerReplacementSkin_->showShading();
    else
        DeckSkin::showShading();
}

// Both, since a joker may have come or gone while the pile was shaded.
void SequenceSkin::hideShading() {
    jokerReplacementSkin_->hideShading();
    DeckSkin::hideShading();
}

bool SequenceSkin::shaded() const {
    return DeckSkin::shaded() || jokerReplacementSkin_->shaded();
}

} // namespace fennick::table
