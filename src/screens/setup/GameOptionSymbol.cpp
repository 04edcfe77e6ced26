#include "screens/setup/GameOptionSymbol.h"

#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/style/Fonts.h"
#include "foundation/BaseColors.h"
#include "foundation/Dimensions.h"
#include "foundation/Localization.h"
#include "game/cards/Sequence.h"
#include "platform/Files.h"
#include "platform/core/ProcessWide.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"

#include <QHash>

namespace fennick::screens {

using namespace display;
using game::GameOptions;
using toolkit::Symbols;

namespace {

constexpr Rgb LABEL_COLOR = foundation::BaseColors::BLACK;
constexpr double PLAYER_SCALE = 0.75;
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

/// Lists show the same few pictures many times; shared, each is scaled once.
struct OptionPictures {
    QHash<QString, Picture> byName;
};

Picture optionPicture(const QString& name) {
    Picture& picture = processWide<OptionPictures>().byName[name];
    if (!picture)
        picture = Picture::fromFile(platform::installPath("assets/img/options/" + name + ".png"));
    return picture;
}

} // namespace

QString GameOptionSymbol::ascAndDescSequencesCaption(bool descending) {
    return descending ? translate("{0} ascending and {1} descending building piles", {"2", "2"})
                      : translate("{0} ascending building piles", {"4"});
}

QString GameOptionSymbol::sequenceTypeCaption(bool kingAsJoker) {
    QStringList ranks{translate("Ace"), "2", u"…"_qs};
    if (kingAsJoker)
        ranks << translate("Jack") << translate("Queen");
    else
        ranks << translate("Queen") << translate("King");
    return ranks.join(u" · "_qs);
}

GameOptionSymbol::GameOptionSymbol(Type type, const GameOptions& options, double scale)
    : type_(type), pictureScale_(scale) {
    update(options);
}

void GameOptionSymbol::update(const GameOptions& options) {
    removeAllElements();
    add<Rect>(SolidColor{BACKGROUND_COLOR}, dp(BACKGROUND_RADIUS))->setFullSize();
    pictures_ =
        addRow({.gap = 0, .padding = Padding::all(dp(BACKGROUND_PADDING)), .verticalAlign = VerticalAlign::MIDDLE});

    switch (type_) {
    case TYPE_NUM_PLAYERS:
        drawPlayers(options.numPlayers);
        break;
    case TYPE_NUM_RESERVE_CARDS:
        addPicture("card_deck");
        addCardLabel(QString::number(options.numReserveCards), STOCK_PILE_LABEL);
        break;
    case TYPE_PLACING_JOKER_ON_TOP_OF_JOKER:
        addPicture(options.placingJokerOnTopOfJoker ? "joker_allowed" : "joker_forbidden");
        break;
    case TYPE_ASCENDING_AND_DESCENDING_SEQUENCES:
        drawSequences(options);
        break;
    case TYPE_NUM_JOKERS:
        drawJokers(options);
        break;
    case TYPE_SEQUENCE:
        addPicture(options.kingAsJoker ? "sequence_12" : "sequence_13");
        break;
    }
}

void GameOptionSymbol::drawPlayers(int numPlayers) {
    const table::PlayerLooks& looks = table::PlayerLookSet::activePlayerLooks();
    const bool playable = numPlayers >= GameOptions::MIN_PLAYERS && numPlayers <= GameOptions::MAX_PLAYERS;
    const int count = playable ? numPlayers : static_cast<int>(looks.size());
    const auto seats =
        pictures_->addElement(table::PlayerSymbol::createSet(looks, count, PLAYER_SCALE * pictureScale_));
    seats->setHeight(Symbols::REGULAR_SIZE * pictureScale_);
    seats->setVerticalAlign(VerticalAlign::MIDDLE);
}

void GameOptionSymbol::drawSequences(const GameOptions& options) {
    addPicture(options.descendingSequences ? "ascending_and_descending_sequences" : "ascending_sequences");
    for (int pile = 0; pile < game::SequenceSet::MAX_SEQUENCES; ++pile) {
        const double left = LABEL_LEFT + pile * (2 * LABEL_LEFT + LABEL_WIDTH);
        if (options.descendingSequences && pile >= FIRST_DESCENDING_PILE)
            addCardLabel(options.kingAsJoker ? "Q" : "K", {left, LABEL_TOP});
        else
            addCardLabel("A", {left, LABEL_BOTTOM});
    }
}

void GameOptionSymbol::drawJokers(const GameOptions& options) {
    const auto alphaOf = [](bool inPlay) { return inPlay ? 1 : DIMMED_ALPHA; };
    const bool extraJokers = options.numCardsPerHand == GameOptions::MAX_CARDS_PER_HAND;
    addPicture("three_jokers")->setAlpha(alphaOf(extraJokers));
    pictures_->add<Label>("+", "mTextNormal", LABEL_COLOR)->setAlpha(alphaOf(extraJokers && options.kingAsJoker));
    addPicture("four_kings")->setAlpha(alphaOf(options.kingAsJoker));
}

ElementPtr GameOptionSymbol::addPicture(const QString& name) {
    return pictures_->addElement(Symbols::createAndScale(optionPicture(name), pictureScale_));
}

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

} // namespace fennick::screens
