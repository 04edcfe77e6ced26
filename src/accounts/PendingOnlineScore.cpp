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
    if (!found)
        return;
    switch (UploadLedger::findingOf(*found, account.onlineScore)) {
    case Finding::UNKNOWN:
        log("The server's figures cannot tell whether they hold the online games of this device");
        [[fallthrough]];
    case Finding::ARRIVED:
        forget(account.id, found->figures);
        return;
    case Finding::UNSENT: {
        // Nothing that the server holds has come from the note, so its games go on top of what it holds now.
        found->gamesBefore = account.onlineScore.totalGames();
        addGames(account.onlineScore, found->games);
        found->figures = account.onlineScore;
        ledger().store();
        break;
    }
    case Finding::MISSING:
        account.onlineScore = found->figures;
        break;
    }
    // An upload of this run that is still under way sends the same figures, and its answer settles the note.
    if (!uploading_.contains(account.id))
        upload(account);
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
