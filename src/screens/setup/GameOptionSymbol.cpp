/*
 * Draws the value of one rule option on a rounded tile: a background, a row of pictures, and for
 * some types text laid over the pictures. Drawing runs through the chain of create() overrides,
 * from the base class down, and each level adds the types that it knows. An update stores the new
 * options, empties the tile and runs the same chain again. All measures of the pictures and their
 * text grow with one picture scale, while the padding and the corner radius are in dp.
 */
#include "screens/setup/GameOptionSymbol.h"

#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/style/Fonts.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "game/cards/Sequence.h"
#include "platform/core/ProcessWide.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/symbols/SharedPicture.h"

namespace fennick::screens {

using namespace display;
using game::GameOptions;
using toolkit::Symbols;

namespace {

constexpr Rgb BACKGROUND_COLOR = 0xE0E0E0;
constexpr Rgb LABEL_COLOR = foundation::BaseColors::BLACK;
constexpr double DIMMED_ALPHA = 0.3;
constexpr double PLAYER_SCALE = 0.75;
// Piles count from 0: with descending sequences, piles 0 and 1 ascend and the piles from 2 on
// descend.
constexpr int FIRST_DESCENDING_PILE = 2;

// In dp
constexpr double BACKGROUND_PADDING = 4;
constexpr double BACKGROUND_RADIUS = 6;

// In pixels of the unscaled pictures
constexpr double LABEL_WIDTH = 76;
constexpr double LABEL_FONT_SIZE = 52;
constexpr double LABEL_LEFT = 6;
constexpr double LABEL_TOP = 12;
constexpr double LABEL_BOTTOM = 72;
constexpr QPointF STOCK_PILE_LABEL{46, 47};
/// The pictures leave room for a line that is as high as its font size.
constexpr double LABEL_BASELINE = 0.8;

// Kept once for the whole process, so one call of setLabelingStyle() affects every badge that
// reads it when drawn.
struct Labeling {
    RanvelOptionSymbol::LabelingStyle style = RanvelOptionSymbol::LETTERS_STYLE;
};

} // namespace

void GameOptionSymbol::update(const GameOptions& options) {
    options_ = options;
    removeAllElements();
    create();
}

// Subclasses rely on the row made here: addPicture() and pictures() use it, so they may draw only
// after this has run. Each call replaces the row of the previous drawing.
void GameOptionSymbol::create() {
    add<Rect>(SolidColor{BACKGROUND_COLOR}, dp(BACKGROUND_RADIUS))->setFullSize();
    pictures_ =
        addRow({.gap = 0, .padding = Padding::all(dp(BACKGROUND_PADDING)), .verticalAlign = VerticalAlign::MIDDLE});
    if (type_ == TYPE_NUM_PLAYERS)
        drawPlayers();
}

void GameOptionSymbol::drawPlayers() {
    const table::PlayerLooks& looks = table::PlayerLookSet::activePlayerLooks();
    const int numPlayers = options_.numPlayers;
    const bool playable = numPlayers >= GameOptions::MIN_PLAYERS && numPlayers <= GameOptions::MAX_PLAYERS;
    // A number of players outside the permitted range cannot be shown as it is; one symbol per
    // available look is drawn instead.
    const int count = playable ? numPlayers : static_cast<int>(looks.size());
    const auto seats =
        pictures_->addElement(table::PlayerSymbol::createSet(looks, count, PLAYER_SCALE * pictureScale_));
    seats->setHeight(Symbols::REGULAR_SIZE * pictureScale_);
    seats->setVerticalAlign(VerticalAlign::MIDDLE);
}

ElementPtr GameOptionSymbol::addPicture(const QString& name) {
    const Picture picture = toolkit::sharedPicture("assets/img/options/" + name + ".png");
    return pictures_->addElement(Symbols::createAndScale(picture, pictureScale_));
}

// The label is a child of the tile, not of the picture row, and takes no part in the layout, so it
// can lie over a picture. Its position is therefore counted from the tile's corner: the padding,
// plus the scaled corner. At a scale of 0.5, the stock pile's {46, 47} becomes {23, 23.5} beyond
// the padding.
void GameOptionSymbol::addCardLabel(const QString& text, QPointF corner) {
    const auto label = add<Label>(text, "center", LABEL_COLOR);
    label->setStyle(Style::FONT_FAMILY, FontFamily::UI_BOLD);
    label->setStyle(Style::FONT_SIZE, LABEL_FONT_SIZE * pictureScale_);
    label->setStyle(Style::FIRST_BASELINE, LABEL_BASELINE);
    label->setMaxDisplayedLines(1);
    label->setWidth(LABEL_WIDTH * pictureScale_);
    label->setPosition(QPointF(1, 1) * dp(BACKGROUND_PADDING) + corner * pictureScale_);
    label->setIncludeInLayout(false);
}

// Badges that are already drawn keep their labels until they are updated.
void RanvelOptionSymbol::setLabelingStyle(LabelingStyle style) {
    processWide<Labeling>().style = style;
}

QString RanvelOptionSymbol::ascAndDescSequencesCaption(bool descending) {
    return descending ? translate("{0} ascending and {1} descending building piles", {"2", "2"})
                      : translate("{0} ascending building piles", {"4"});
}

// The number of players is already drawn by the base class, so it has no branch here.
void RanvelOptionSymbol::create() {
    GameOptionSymbol::create();
    if (type() == TYPE_NUM_RESERVE_CARDS) {
        addPicture("card_deck");
        addCardLabel(QString::number(options().numReserveCards), STOCK_PILE_LABEL);
    } else if (type() == TYPE_PLACING_JOKER_ON_TOP_OF_JOKER) {
        addPicture(options().placingJokerOnTopOfJoker ? "joker_allowed" : "joker_forbidden");
    } else if (type() == TYPE_ASCENDING_AND_DESCENDING_SEQUENCES) {
        drawSequences();
    }
}

RanvelOptionSymbol::PileLabels RanvelOptionSymbol::pileLabels() const {
    return processWide<Labeling>().style == LETTERS_STYLE ? PileLabels{"A", "Q"} : PileLabels{"1", "12"};
}

void RanvelOptionSymbol::drawSequences() {
    const bool descending = options().descendingSequences;
    const PileLabels labels = pileLabels();
    addPicture(descending ? "ascending_and_descending_sequences" : "ascending_sequences");
    for (int pile = 0; pile < game::SequenceSet::MAX_SEQUENCES; ++pile) {
        // Each pile takes 2 * 6 + 76 = 88 pixels, so the labels start at 6, 94, 182 and so on.
        // Labels of ascending piles sit at the bottom, those of descending piles at the top.
        const double left = LABEL_LEFT + pile * (2 * LABEL_LEFT + LABEL_WIDTH);
        if (descending && pile >= FIRST_DESCENDING_PILE)
            addCardLabel(labels.descending, {left, LABEL_TOP});
        else
            addCardLabel(labels.ascending, {left, LABEL_BOTTOM});
    }
}

// With kings as jokers a pile ends at the queen, so the last two ranks are jack and queen;
// otherwise they are queen and king.
QString FennickOptionSymbol::sequenceTypeCaption(bool kingAsJoker) {
    QStringList ranks{translate("Ace"), "2", u"…"_qs};
    if (kingAsJoker)
        ranks << translate("Jack") << translate("Queen");
    else
        ranks << translate("Queen") << translate("King");
    return ranks.join(u" · "_qs);
}

void FennickOptionSymbol::create() {
    RanvelOptionSymbol::create();
    if (type() == TYPE_NUM_JOKERS)
        drawJokers();
    else if (type() == TYPE_SEQUENCE)
        addPicture(options().kingAsJoker ? "sequence_12" : "sequence_13");
}

// The labelling style is ignored here. A descending pile starts with the highest rank that is not
// a joker: the queen if kings are jokers, otherwise the king.
RanvelOptionSymbol::PileLabels FennickOptionSymbol::pileLabels() const {
    return {"A", options().kingAsJoker ? "Q" : "K"};
}

// The extra jokers count as in play only at the largest hand size. The plus sign is at full
// strength only if both pictures are; with kings alone, it is dimmed along with the three jokers.
void FennickOptionSymbol::drawJokers() {
    const auto alphaOf = [](bool inPlay) { return inPlay ? 1 : DIMMED_ALPHA; };
    const bool extraJokers = options().numCardsPerHand == GameOptions::MAX_CARDS_PER_HAND;
    const bool kings = options().kingAsJoker;
    addPicture("three_jokers")->setAlpha(alphaOf(extraJokers));
    pictures().add<Label>("+", "mTextNormal", LABEL_COLOR)->setAlpha(alphaOf(extraJokers && kings));
    addPicture("four_kings")->setAlpha(alphaOf(kings));
}

} // namespace fennick::screens
