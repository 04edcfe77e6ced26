/*
 * Works out from the game's piles what a table should draw, and lists where the skin differs.
 * Pictures and badges are turned into short texts, so one string comparison covers number, order
 * and content, and the texts serve as the message too. A Comparison visits the draw pile, the
 * building piles and the players' piles, noting each card skin that belongs to one of them. What
 * is left over on the table at the end is a stray card.
 */
#include "tables/TableCheck.h"

#include "display/elements/Label.h"
#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"
#include "table/layout/CardGeometry.h"
#include "table/media/CardSupplier.h"
#include "table/skins/GameSkin.h"

#include <set>

namespace fennick::tools {

using namespace table;
using display::Picture;

namespace {

using Pictures = std::vector<Picture>;

// A discard pile draws at most this many cards; its badge counts the rest.
constexpr int FAN = CardDimensions::MAX_VISIBLE_HELP_CARDS;

/// From the top down.
Pictures topCardsOf(const game::Deck& deck, int count) {
    // The top card has the highest index: with five cards, depth 0 reads index 4. A pile with
    // fewer cards than asked for gives what it has, and an empty one gives nothing.
    Pictures pictures;
    for (int depth = 0; depth < std::min(count, deck.numCards()); ++depth)
        pictures.push_back(CardSkin::frontOf(*deck.getCardAt(deck.numCards() - 1 - depth)));
    return pictures;
}

QString namesOf(const Pictures& pictures) {
    QStringList names;
    std::ranges::transform(pictures, std::back_inserter(names), nameOfPicture);
    return names.join(u' ');
}

// A hidden badge counts as an empty text, whatever text it still holds, so it matches a pile that
// needs no badge.
QString shownTextOf(const DeckLabel& badge) {
    return badge.visible() ? badge.text() : QString();
}

QString countOfHiddenCards(const game::Deck& deck) {
    const int hidden = deck.numCards() - FAN;
    if (hidden <= 0)
        return {};
    // Three hidden cards give "+3", nine give "+9", and ten or more give ">9".
    return hidden > 9 ? u">9"_qs : u"+%1"_qs.arg(hidden);
}

// Meant for a single run, since the differences and the noted cards pile up in its fields.
class Comparison {
public:
    explicit Comparison(const GameSkin& skin) : skin_(skin) {}

    QStringList run() {
        // One back is expected however many cards the draw pile holds.
        checkPile("draw pile", *skin_.commonSkin().talon, {CardSkin::back()});
        for (const auto& pile : skin_.commonSkin().sequences)
            checkBuildingPile(*pile);
        for (const auto& player : game::PlayerSet::instance().players())
            checkPlayer(*player);
        // Must come last: a card counts as a stray unless one of the checks above has noted it.
        checkForStrayCards();
        return differences_;
    }

private:
    void compare(const QString& what, const QString& drawn, const QString& expected) {
        if (drawn != expected)
            differences_ << u"%1 shows [%2] in place of [%3]"_qs.arg(what, drawn, expected);
    }

    void checkPile(const QString& name, const DeckSkin& pile, const Pictures& expected) {
        compare(name, namesOf(pile.drawnCards()), namesOf(expected));
        if (pile.position() != pile.place().topLeft() || pile.scaleX() != 1)
            differences_ << name + " is out of its place";
        if (pile.shaded())
            differences_ << name + " is shaded";

        // The pile is itself a card skin and draws its first card; any further cards are separate
        // skins, and all of them are noted.
        cardsOfPiles_.insert(&pile);
        for (const auto& card : pile.subsequentCards())
            cardsOfPiles_.insert(card.get());
    }

    void checkBuildingPile(const SequenceSkin& pile) {
        const QString name = u"building pile %1"_qs.arg(pile.deckIndex());
        const game::Sequence& model = *game::CommonRepository::sequenceSet().getSequenceAt(pile.deckIndex());
        checkPile(name, pile, topCardsOf(model, 1));

        const JokerReplacementSkin& overlay = *pile.jokerReplacementSkin();
        // There is no top card on an empty pile. Then, as under an ordinary card, the overlay must
        // be hidden, which compares as an empty text.
        const game::CardPtr top = model.getCardAtTop();
        compare("the joker's rank on " + name, overlay.visible() ? overlay.label().text() : QString(),
                top && top->isJoker() ? top->abbreviatedRank() : QString());
        // The overlay is a card skin as well and would otherwise be reported as a stray.
        cardsOfPiles_.insert(&overlay);
    }

    void checkPlayer(const game::RanvelPlayer& player) {
        const QString seat = u"seat %1: "_qs.arg(player.order);
        const game::PlayerRepository& piles = player.repository;
        // Without a slot there is nothing to compare with, so one line stands for all of this
        // player's piles.
        if (piles.index == game::INDEX_OUT_OF_RANGE) {
            differences_ << seat + "has no slot";
            return;
        }
        const PlayerSkin& skins = skin_.skinOf(player);
        checkStockPile(seat + "stock pile", *skins.reserve, piles.reserve);
        checkHand(seat, skins, piles);
        for (const auto& pile : skins.helpDecks) {
            const QString name = seat + u"discard pile %1"_qs.arg(pile->deckIndex());
            const game::Deck& model = *piles.helpDecks.getDeckAt(pile->deckIndex());
            checkPile(name, *pile, topCardsOf(model, FAN));
            compare(name + "'s badge", shownTextOf(*pile->deckLabel()), countOfHiddenCards(model));
        }
    }

    void checkStockPile(const QString& name, const ReserveSkin& pile, const game::Deck& model) {
        // Once its top card has been picked up, the pile keeps a card's back beneath it.
        Pictures expected = topCardsOf(model, 1);
        // The second card is expected only if the skin has one, so both states of the pile pass,
        // but a second card that shows anything other than a back does not.
        if (!model.empty() && !pile.subsequentCards().empty())
            expected.push_back(CardSkin::back());
        checkPile(name, pile, expected);
        compare(name + "'s badge", shownTextOf(*pile.deckLabel()),
                model.empty() ? QString() : QString::number(model.numCards()));
    }

    void checkHand(const QString& seat, const PlayerSkin& skins, const game::PlayerRepository& piles) {
        // Slot 0 is the foot of the table. There the first place decides for the whole hand, so a
        // hand that is partly covered is reported; in any other slot every card must show its
        // back.
        const bool covered = piles.index != 0 || skins.handCards.front()->source() == CardSkin::back();
        for (const auto& place : skins.handCards) {
            Pictures expected;
            if (const game::CardPtr card = piles.handCards.getCardAt(place->cardIndex()))
                expected.push_back(covered ? CardSkin::back() : CardSkin::frontOf(*card));
            checkPile(seat + u"hand card %1"_qs.arg(place->cardIndex()), *place, expected);
        }
    }

    void checkForStrayCards() {
        for (const display::ElementPtr& element : skin_.elements()) {
            // Elements that are not cards give null here and are passed over.
            const auto* card = dynamic_cast<const CardSkin*>(element.get());
            if (card && !cardsOfPiles_.contains(card))
                differences_ << u"card [%1] is part of no pile"_qs.arg(nameOfPicture(card->source()));
        }
    }

    const GameSkin& skin_;
    std::set<const CardSkin*> cardsOfPiles_;
    QStringList differences_;
};

} // namespace

QString nameOfPicture(const Picture& picture) {
    if (!picture)
        return "none";
    if (picture == CardSkin::back())
        return "back";
    const Pictures& faces = CardSupplier::instance().frontDesign.images;
    // A picture that is not among the faces gets their number, one past the last index: with 60
    // faces, "60".
    return QString::number(std::ranges::find(faces, picture) - faces.begin());
}

QStringList differencesFromModel(const GameSkin& skin) {
    // Null pictures are all named "none", so without this test an undrawn table could seem to
    // agree with the model.
    if (!CardSkin::back())
        return {"the card pictures are not loaded"};
    return Comparison(skin).run();
}

} // namespace fennick::tools
