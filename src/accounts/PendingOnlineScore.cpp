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

UploadLedger& ledger() {
    return UploadLedger::instance();
}

void log(const QString& text) {
    foundation::SystemLogging::addEntry(text, "Online score");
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
        earlier->figures = figures;
        earlier->games.addAt(game.points, ONLINE_SLOT, game.draw);
        // Its attempts send the figures without this game, and the server's count has to tell them first.
        if (earlier->attempted)
            earlier->waiting.addAt(game.points, ONLINE_SLOT, game.draw);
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
    Note* found = ledger().find(Score::ONLINE, account.id);
    // An attempt still on its way settles the note by its answer.
    if (!found || UploadLedger::underWay(*found))
        return;
    Note& note = *found;
    const std::uint32_t onServer = account.onlineScore.totalGames();
    // The games that go on top of the server's figures, unless the noted figures go as they are.
    Score added = note.waiting;
    bool asNoted = false;
    switch (UploadLedger::findingOf(note, onServer)) {
    case Finding::UNKNOWN:
        log("The server's figures cannot tell whether they hold the online games of this device");
        break;
    case Finding::ARRIVED:
        break;
    case Finding::UNSENT:
        added = note.games;
        break;
    case Finding::MISSING:
        // The server holds what it held before the note, or has games from elsewhere on top; none of the note's.
        asNoted = onServer == note.gamesBefore;
        added = note.games;
        break;
    }
    if (!asNoted && added.totalGames() == 0) {
        forget(account.id, note.figures);
        return;
    }
    if (asNoted) {
        account.onlineScore = note.figures;
    } else {
        note.gamesBefore = onServer;
        addGames(account.onlineScore, added);
        note.figures = account.onlineScore;
        note.games = added;
    }
    // Nothing that the server holds has come from what is sent now.
    note.attempted = false;
    note.waiting = Score(Score::ONLINE);
    ledger().store();
    // An upload of this run that is still under way sends the same figures, and its answer settles the note.
    if (!uploading_.contains(account.id))
        upload(account);
}

void PendingOnlineScore::settle(std::uint32_t accountId, std::uint32_t gamesOnServer) {
    Note* found = ledger().find(Score::ONLINE, accountId);
    if (!found || !found->attempted || UploadLedger::underWay(*found))
        return;
    Note& note = *found;
    const bool waits = note.waiting.totalGames() != 0;
    const Finding finding = UploadLedger::findingOf(note, gamesOnServer);
    if (finding == Finding::ARRIVED) {
        if (!waits)
            return forget(accountId, note.figures);
        note.gamesBefore = gamesOnServer;
        note.games = note.waiting;
    } else if (finding == Finding::UNKNOWN || gamesOnServer != note.gamesBefore) {
        // Played elsewhere meanwhile. A sign-on, which reads all the figures, can tell more; but games that wait
        // cannot wait for it, and the device's figures go with them.
        if (!waits)
            return;
        log("The server's figures cannot tell whether they hold the online games of this device");
        if (finding == Finding::UNKNOWN) {
            note.gamesBefore = UploadLedger::gamesSent(note);
            note.games = note.waiting;
        }
    }
    // The attempts so far are all on the server, or none is and none can still arrive: what the note holds from now on
    // has never left.
    note.attempted = false;
    note.waiting = Score(Score::ONLINE);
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
    if (note && textOf(note->figures) == textOf(figures) && ledger().erase(Score::ONLINE, accountId))
        ledger().store();
}

} // namespace fennick::accounts
