#include "accounts/PendingOnlineScore.h"

#include "accounts/ScoreText.h"
#include "accounts/UserAccount.h"
#include "accounts/routes/AccountRequests.h"
#include "foundation/SystemLogging.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/core/ProcessWide.h"

namespace fennick::accounts {

using foundation::Settings;
using foundation::SettingsKeys;

namespace {

/// The online score has one slot for all its games.
constexpr int ONLINE_SLOT = 0;

constexpr QChar NOTE_SEPARATOR = u'|';
constexpr QChar PART_SEPARATOR = u';';

void log(const QString& text) {
    foundation::SystemLogging::addEntry(text, "Online score");
}

} // namespace

PendingOnlineScore& PendingOnlineScore::instance() {
    return processWide<PendingOnlineScore>();
}

void PendingOnlineScore::restoreFromDevice() {
    instance() = PendingOnlineScore();
    instance().importFromSettings();
}

bool PendingOnlineScore::note(const UserAccount& account, const FinishedGame& game) {
    Score figures = account.onlineScore;
    figures.addAt(game.points, ONLINE_SLOT, game.draw);
    const auto earlier = std::ranges::find(notes_, account.id, &Note::accountId);
    if (earlier == notes_.end())
        notes_.push_back(
            {.accountId = account.id, .gamesBefore = account.onlineScore.totalGames(), .figures = figures});
    else
        earlier->figures = figures;
    return store();
}

void PendingOnlineScore::arrived(const UserAccount& account) {
    forget(account.id, account.onlineScore);
}

void PendingOnlineScore::settle(UserAccount& account) {
    const auto found = std::ranges::find(notes_, account.id, &Note::accountId);
    if (found == notes_.end())
        return;
    const Finding finding = findingOf(*found, account.onlineScore);
    if (finding != Finding::MISSING) {
        if (finding == Finding::UNKNOWN)
            log("The server's figures cannot tell whether they hold the online games of this device");
        forget(account.id, found->figures);
        return;
    }
    account.onlineScore = found->figures;
    // An upload of this run that is still under way sends the same figures, and its answer settles the note.
    if (!uploading_.contains(account.id))
        upload(account);
}

std::optional<Score> PendingOnlineScore::noted(std::uint32_t accountId) const {
    const auto found = std::ranges::find(notes_, accountId, &Note::accountId);
    return found == notes_.end() ? std::nullopt : std::optional(found->figures);
}

PendingOnlineScore::Finding PendingOnlineScore::findingOf(const Note& note, const Score& onServer) {
    const std::uint32_t games = onServer.totalGames();
    const std::uint32_t noted = note.figures.totalGames();
    if (games == noted)
        return Finding::PRESENT;
    return games >= note.gamesBefore && games < noted ? Finding::MISSING : Finding::UNKNOWN;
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
    const QString text = textOf(figures);
    const auto erased = std::erase_if(
        notes_, [&](const Note& note) { return note.accountId == accountId && textOf(note.figures) == text; });
    if (erased != 0)
        store();
}

bool PendingOnlineScore::store() const {
    QStringList entries;
    for (const Note& note : notes_) {
        entries << QStringList{QString::number(note.accountId), QString::number(note.gamesBefore), textOf(note.figures)}
                       .join(PART_SEPARATOR);
    }
    Settings::set(SettingsKeys::ONLINE_SCORE_NOTES, entries.join(NOTE_SEPARATOR));
    return Settings::storeToDevice();
}

void PendingOnlineScore::importFromSettings() {
    notes_.clear();
    for (const QString& entry :
         Settings::get(SettingsKeys::ONLINE_SCORE_NOTES).split(NOTE_SEPARATOR, Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(PART_SEPARATOR);
        bool idIsNumber = false;
        bool gamesAreNumber = false;
        const std::uint32_t accountId = parts.value(0).toUInt(&idIsNumber);
        const std::uint32_t gamesBefore = parts.value(1).toUInt(&gamesAreNumber);
        const std::optional<Score> figures = scoreOf(parts.value(2), Score::ONLINE);
        if (parts.size() == 3 && idIsNumber && gamesAreNumber && figures)
            notes_.push_back({.accountId = accountId, .gamesBefore = gamesBefore, .figures = *figures});
    }
}

} // namespace fennick::accounts
