#include "game/log/RestoringTheGame.h"

#include "foundation/SystemLogging.h"
#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"

#include <algorithm>

namespace fennick::game {

namespace {

using enum ActivityType;

/// How many places an entry's two indices can name; 0 where the type has no such index.
struct EntryForm {
    ActivityType type;
    bool hasPlayer;
    int numSources;
    int numTargets;
};

constexpr std::array<EntryForm, 8> ENTRY_FORMS{{
    {TALON_IS_FILLED, false, 0, 0},
    {PLAYER_RECEIVES_RESERVECARD_FROM_TALON, true, 0, 0},
    {PLAYER_DRAWS_HANDCARD_FROM_TALON, true, 0, HandCardSet::MAX_CARDS},
    {SEQUENCE_IS_CLEARED, false, SequenceSet::MAX_SEQUENCES, 0},
    {PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE, true, 0, SequenceSet::MAX_SEQUENCES},
    {PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, true, HandCardSet::MAX_CARDS, SequenceSet::MAX_SEQUENCES},
    {PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE, true, HelpDeckSet::MAX_DECKS, SequenceSet::MAX_SEQUENCES},
    {PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, true, HandCardSet::MAX_CARDS, HelpDeckSet::MAX_DECKS},
}};

bool isIndexOf(int index, int numPlaces) {
    return numPlaces == 0 ? index == INDEX_OUT_OF_RANGE : index >= 0 && index < numPlaces;
}

bool isWellFormed(const Activity& entry) {
    const auto form = std::ranges::find(ENTRY_FORMS, entry.type, &EntryForm::type);
    return form != ENTRY_FORMS.end() && entry.card &&
           isIndexOf(entry.playerIndex, form->hasPlayer ? PlayerSet::instance().length() : 0) &&
           isIndexOf(entry.fromIndex, form->numSources) && isIndexOf(entry.toIndex, form->numTargets);
}

bool isClearing(const Activity& entry) {
    return entry.type == SEQUENCE_IS_CLEARED;
}

bool belongsToHuman(const Activity& entry) {
    return entry.player() && entry.player()->isHuman;
}

bool passesTurnToHuman(const Activity& entry) {
    return entry.move().endsTurn() && PlayerSet::instance().getSubsequentPlayerAt(entry.playerIndex)->isHuman;
}

/// A clearing has no player, and belongs to the move before it.
bool endsInTurnOfHuman(const ActivityLog& log) {
    const auto last = std::find_if_not(log.rbegin(), log.rend(), isClearing);
    if (last == log.rend())
        return false;
    return last->move().endsTurn() ? passesTurnToHuman(*last) : belongsToHuman(*last);
}

/// Drops the human's last discard and what the computer did after it. A refill goes with the draw that needed it.
bool trim(ActivityLog& log) {
    if (endsInTurnOfHuman(log))
        return true;
    const auto lastOfHuman = std::find_if(log.rbegin(), log.rend(), belongsToHuman);
    if (lastOfHuman == log.rend())
        return false;
    log.erase(std::find_if_not(lastOfHuman.base(), log.end(), isClearing), log.end());
    if (log.back().move().endsTurn())
        log.pop_back();
    return endsInTurnOfHuman(log);
}

/// Carries out well-formed entries, and refuses each one that the table does not allow.
class Replay {
public:
    bool run(const ActivityLog& log) {
        if (!std::ranges::all_of(log, [this](const Activity& entry) { return apply(entry); }))
            return false;
        players_.sortHandCards();
        if (log.back().move().endsTurn())
            players_.activateNextPlayer();
        const auto hasReserve = [](const auto& player) { return !player->repository.reserve.empty(); };
        return !clearing_ && std::ranges::all_of(players_.players(), hasReserve);
    }

private:
    bool apply(const Activity& entry) {
        if (isClearing(entry) != (clearing_ != nullptr))
            return false;
        if (entry.player())
            players_.setActivePlayer(*entry.player());

        switch (entry.type) {
        case TALON_IS_FILLED:
            return refill(entry);
        case PLAYER_RECEIVES_RESERVECARD_FROM_TALON:
            return moveTopCard(entry, talon_, entry.player()->repository.reserve);
        case PLAYER_DRAWS_HANDCARD_FROM_TALON:
            return draw(entry);
        case SEQUENCE_IS_CLEARED:
            return clear(entry);
        default:
            return play(entry);
        }
    }

    static bool moveTopCard(const Activity& entry, Deck& from, Deck& to) {
        if (from.getCardAtTop() != entry.card)
            return false;
        to.addCard(from.removeCardFromTop());
        return true;
    }

    /// The shuffle is not saved, so the card may lie anywhere in the deposit.
    bool refill(const Activity& entry) {
        if (!deposit_.removeCard(*entry.card))
            return false;
        talon_.addCard(entry.card);
        return true;
    }

    bool draw(const Activity& entry) {
        // The starter's hand is the last to be dealt.
        if (!cardPlayed_)
            players_.playerWhoStarts = entry.playerIndex;
        auto& hand = entry.player()->repository.handCards;
        return !hand.filled() && moveTopCard(entry, talon_, hand);
    }

    bool clear(const Activity& entry) {
        if (sequences_.getSequenceAt(entry.fromIndex) != clearing_ || !moveTopCard(entry, *clearing_, deposit_))
            return false;
        if (clearing_->empty())
            clearing_ = nullptr;
        return true;
    }

    bool play(const Activity& entry) {
        auto& player = *entry.player();
        auto move = entry.move();
        // Hands are not sorted during the replay, so the saved place is not the card's.
        if (move.type == PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE || move.endsTurn())
            move.fromIndex = player.repository.handCards.indexOf(*entry.card);
        if (player.cardOf(move) != entry.card || !player.canPlay(move))
            return false;

        player.playSilently(move);
        cardPlayed_ = true;
        if (move.goesToSequence() && sequences_.getSequenceAt(move.toIndex)->complete())
            clearing_ = sequences_.getSequenceAt(move.toIndex);
        return true;
    }

    PlayerSet& players_ = PlayerSet::instance();
    Deposit& deposit_ = CommonRepository::deposit();
    Talon& talon_ = CommonRepository::talon();
    SequenceSet& sequences_ = CommonRepository::sequenceSet();
    bool cardPlayed_ = false;
    /// A completed pile. Its clearing must follow, whole and at once.
    Sequence* clearing_ = nullptr;
};

} // namespace

void RestoringTheGame::execute(ActivityLog& log) {
    const bool restored = std::ranges::all_of(log, isWellFormed) && trim(log) && Replay().run(log);
    auto& players = PlayerSet::instance();
    if (!restored) {
        foundation::SystemLogging::addEntry("The saved activities do not fit together.", "Restoring the game");
        log.clear();
        // The table is still drawn behind the warning, and needs somebody whose turn it is.
        players.setActivePlayer(*players.getPlayerAt(0));
    }
    players.dispatchEvent(restored ? GameEvent::GAME_IS_READY : GameEvent::RESTORING_THE_GAME_ABORT);
}

} // namespace fennick::game
