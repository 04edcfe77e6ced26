#include "accounts/PendingOnlineScore.h"

#include "accounts/ScoreText.h"
#include "accounts/UploadLedger.h"
#include "accounts/UserAccount.h"
#include "accounts/routes/AccountRequests.h"
#include "foundation/SystemLogging.h"
#include "platform/core/ProcessWide.h"

namespace fennick::accounts {

namespace {

/// The online score has one slot for all its games.
constexpr int ONLINE_SLOT = 0;

using Note = UploadLedger::Note;
using Finding = UploadLedger::Finding;
using OnTop = UploadLedger::OnTop;

UploadLedger& ledger() {
    return UploadLedger::instance();
}

void log(const QString& text) {
    foundation::SystemLogging::addEntry(text, "Online score");
}

/// Nothing that the server holds has come from what the note's attempts send from now on.
void sendsAnew(Note& note) {
    note.attempted = false;
    note.earlierForm = false;
    note.waiting = Score(Score::ONLINE);
    note.sent.reset();
}

} // namespace

PendingOnlineScore& PendingOnlineScore::instance() {
    return processWide<PendingOnlineScore>();
}

void PendingOnlineScore::restoreFromDevice() {
    instance() = PendingOnlineScore();
    ledger().restore(Score::ONLINE);
}

bool PendingOnlineScore::note(const UserAccount& account, const FinishedGame& game) {
    Score figures = account.onlineScore;
    figures.addAt(game.points, ONLINE_SLOT, game.draw);
    if (Note* earlier = ledger().find(Score::ONLINE, account.id)) {
        // Its attempts send the figures without this game, and the server's count has to tell them first. Those of
        // an earlier version sent the figures of their moment, and so do the next ones.
        if (earlier->attempted && !earlier->earlierForm) {
            if (earlier->waiting.totalGames() == 0)
                earlier->sent = Note::Sent{.figures = earlier->figures, .games = earlier->games};
            earlier->waiting.addAt(game.points, ONLINE_SLOT, game.draw);
        }
        earlier->figures = figures;
        earlier->games.addAt(game.points, ONLINE_SLOT, game.draw);
    } else {
        Note note{.type = Score::ONLINE,
                  .accountId = account.id,
                  .gamesBefore = account.onlineScore.totalGames(),
                  .figures = figures};
        note.games.addAt(game.points, ONLINE_SLOT, game.draw);
        ledger().put(note);
    }
    return ledger().store();
}

void PendingOnlineScore::arrived(const UserAccount& account) {
    forget(account.id, account.onlineScore);
}

void PendingOnlineScore::settle(UserAccount& account) {
    ledger().clearBehind(Score::ONLINE, account.id);
    Note* found = ledger().find(Score::ONLINE, account.id);
    // An attempt still on its way settles the note by its answer.
    if (!found || UploadLedger::underWay(*found))
        return;
    Note& note = *found;
    const Finding finding = UploadLedger::findingOf(note, account.onlineScore);
    if (finding == Finding::UNKNOWN)
        log("The server's figures cannot tell whether they hold the online games of this device");
    const UploadLedger::Consequence consequence = UploadLedger::consequenceOf(finding);
    const std::uint32_t onServer = account.onlineScore.totalGames();
    if (consequence.onTop == OnTop::NONE_AS_NOTED) {
        account.onlineScore = note.figures;
    } else {
        const Score added = consequence.onTop == OnTop::ALL ? note.games : note.waiting;
        if (added.totalGames() == 0)
            return forget(account.id, note.figures);
        addGames(account.onlineScore, added);
        note.figures = account.onlineScore;
        note.games = added;
    }
    // Unless the count may hold some of the note's games, what the server holds now is all that it holds beneath the
    // figures sent from now on.
    if (consequence.rebases) {
        note.gamesBefore = onServer;
        sendsAnew(note);
        ledger().store();
    }
    // An upload of this run that is still under way sends the same figures, and its answer settles the note.
    if (!uploading_.contains(account.id))
        upload(account);
}

void PendingOnlineScore::settle(std::uint32_t accountId, std::uint32_t gamesOnServer) {
    Note* found = ledger().find(Score::ONLINE, accountId);
    if (!found || UploadLedger::underWay(*found))
        return;
    Note& note = *found;
    const Finding finding = UploadLedger::findingOf(note, gamesOnServer);
    const UploadLedger::Consequence consequence = UploadLedger::consequenceOf(finding);
    // The server holds games from elsewhere that the account's figures here lack, and an upload of them would replace
    // those: later games too wait for the sign-on.
    if (consequence.behind)
        ledger().markBehind(Score::ONLINE, accountId);
    // The server's figures stand, as at a sign-on.
    if (consequence.onTop == OnTop::WAITING && note.waiting.totalGames() == 0)
        return forget(accountId, note.figures);
    // Else the games go on top of figures that only a sign-on reads, since this device's would replace games from
    // elsewhere; or the count may hold some of them, and the note stays as it is.
    if (!consequence.countSettles || !consequence.rebases)
        return;
    if (consequence.onTop == OnTop::WAITING)
        note.games = note.waiting;
    // The device's figures are the noted ones, which replace what the server holds now, and what they add to it has
    // never left.
    note.gamesBefore = gamesOnServer;
    sendsAnew(note);
    ledger().store();
}

std::optional<Score> PendingOnlineScore::noted(std::uint32_t accountId) const {
    const Note* found = ledger().find(Score::ONLINE, accountId);
    return found ? std::optional(found->figures) : std::nullopt;
}

/// The note stays until the answer has come: without one, the next sign-on settles it again.
void PendingOnlineScore::upload(UserAccount& account) {
    log("Upload the online games of this device to the user account '" + account.userName + "'");
    uploading_.insert(account.id);
    const auto ended = [id = account.id, sent = account.onlineScore](bool arrived) {
        PendingOnlineScore& pending = instance();
        pending.uploading_.erase(id);
        if (arrived)
            pending.forget(id, sent);
    };
    // The request keeps itself, and so these, alive until it has ended.
    const auto request = make<ScoreUpdateRequest>(Score::ONLINE);
    request->taskComplete = {processOwner(), [ended] { ended(true); }};
    request->taskAbort = {processOwner(), [ended] { ended(false); }};
    request->start();
}

void PendingOnlineScore::forget(std::uint32_t accountId, const Score& figures) {
    const Note* note = ledger().find(Score::ONLINE, accountId);
    if (note && sameFigures(note->figures, figures) && ledger().erase(Score::ONLINE, accountId))
        ledger().store();
}

} // namespace fennick::accounts
