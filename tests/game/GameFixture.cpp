/*
 * Lays out a table in the game's singletons, moves chosen cards onto it and reports on the result.
 * layOutEmptyTable comes first, since the other helpers work on the repositories and players that
 * it sets up. give and buildUp draw on the deposit through takeCard, so cards move and are not
 * copied. TablePicture::take and tableIsConsistent go through the same list of piles and then
 * through the building piles.
 */
#include "game/GameFixture.h"

#include "game/cards/FennickCardController.h"

namespace fennick::game {

namespace {

/// The deposit comes first.
std::vector<const Deck*> pilesButSequences() {
    std::vector<const Deck*> piles{&CommonRepository::deposit(), &CommonRepository::talon()};
    for (const auto& player : PlayerSet::instance().players()) {
        piles.push_back(&player->repository.handCards);
        piles.push_back(&player->repository.reserve);
        // Bound by reference, so that the stored pointer is that of the pile itself and not of a
        // loop copy.
        for (const auto& helpDeck : player->repository.helpDecks)
            piles.push_back(&helpDeck);
    }
    return piles;
}

} // namespace

void PrintTo(const Move& move, std::ostream* stream) {
    *stream << "type " << static_cast<int>(move.type) << " from " << move.fromIndex << " to " << move.toIndex;
}

std::vector<int> idsOf(const Deck& deck) {
    std::vector<int> ids;
    ids.reserve(deck.cards().size());
    for (const auto& card : deck.cards())
        ids.push_back(card->id());
    return ids;
}

void layOutEmptyTable(const GameOptions& options) {
    GameOptions::instance() = options;
    FennickCardController::instantiate(options);
    CommonRepository::initialize(options, 1);
    auto& players = PlayerSet::instantiate({});
    while (players.length() < options.numPlayers)
        players.addItem(make<RanvelPlayer>());
    players.setActivePlayer(seat(0));
    logging().reset();
    logging().enabled = true;
}

// The first card of the rank is taken, so with an unshuffled deposit takeCard(5) gives the card
// with id 4. The rank must still be there, because the search result is used as an index without a
// check.
CardPtr takeCard(int rank) {
    auto& deposit = CommonRepository::deposit();
    const auto found = std::ranges::find(deposit.cards(), rank, &Card::rank);
    return deposit.removeCardAt(static_cast<int>(found - deposit.cards().begin()));
}

void give(Deck& deck, const std::vector<int>& ranks) {
    for (const int rank : ranks)
        deck.addCard(takeCard(rank));
}

void buildUp(int sequence, int height) {
    auto& sequences = CommonRepository::sequenceSet();
    // Counting starts at the present height, so a pile that is high enough gets nothing. The cards
    // go on without a player's move and leave no log entry.
    for (int count = sequenceAt(sequence).numCards(); count < height; ++count)
        sequences.addCardTo(takeCard(sequences.subsequentRankAt(sequence, count)), sequence);
}

TablePicture TablePicture::take() {
    TablePicture picture;
    picture.activeSeat = game::activeSeat();
    for (const auto* pile : pilesButSequences())
        picture.piles.push_back(idsOf(*pile));
    // The deposit is shuffled before it is used, and an undo does not take the shuffle back.
    std::ranges::sort(picture.piles.front());
    for (int index = 0; index < SequenceSet::MAX_SEQUENCES; ++index) {
        const auto& sequence = sequenceAt(index);
        picture.piles.push_back(idsOf(sequence));
        // The flag counts only on an empty pile. On others false is noted, so a differing flag
        // there does not make two pictures differ.
        picture.jokerMarks.push_back(sequence.empty() && sequence.completeWithJoker);
    }
    for (const auto& card : CommonRepository::deposit().initialDeck())
        picture.ranks.push_back(card->rank());
    return picture;
}

void PrintTo(const TablePicture& picture, std::ostream* stream) {
    *stream << "seat " << picture.activeSeat << " to move, piles " << testing::PrintToString(picture.piles)
            << ", marks " << testing::PrintToString(picture.jokerMarks);
}

testing::AssertionResult tableIsConsistent() {
    std::vector<int> places(CommonRepository::deposit().numCardsTotal());
    for (const auto* pile : pilesButSequences()) {
        for (const auto& card : pile->cards()) {
            ++places.at(card->id());
            if (card->isJoker() && card->rank() != JOKER)
                return testing::AssertionFailure() << "joker " << card->id() << " kept a rank";
        }
    }

    const auto& options = GameOptions::instance();
    for (int index = 0; index < SequenceSet::MAX_SEQUENCES; ++index) {
        // Piles 0 and 1 rise under all options. With a limit of 12, a descending pile starts with
        // 12 at the bottom and an ascending one with 1.
        const bool descending = options.descendingSequences && index >= 2;
        int height = 0;
        for (const auto& card : sequenceAt(index).cards()) {
            ++places.at(card->id());
            const int rank = descending ? options.maxSequenceCards() - height : height + 1;
            // The height grows only after a fitting rank. Reaching the limit is a failure too,
            // because a full pile has to be cleared.
            if (card->rank() != rank || ++height == options.maxSequenceCards())
                return testing::AssertionFailure() << "building pile " << index << " is wrong at " << height;
        }
    }

    for (int id = 0; id < std::ssize(places); ++id) {
        // 0 means a lost card, 2 or more a card that lies in several places.
        if (places[id] != 1)
            return testing::AssertionFailure() << "card " << id << " lies in " << places[id] << " places";
    }
    for (const auto& player : PlayerSet::instance().players()) {
        if (player->repository.handCards.numCards() > HandCardSet::MAX_CARDS)
            return testing::AssertionFailure() << "seat " << player->order << " holds too many cards";
    }
    return testing::AssertionSuccess();
}

} // namespace fennick::game
