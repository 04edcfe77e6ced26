#include "accounts/UploadLedger.h"

#include "accounts/ScoreText.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>

namespace fennick::accounts {

using foundation::Settings;
using foundation::SettingsKeys;

namespace {

constexpr QChar NOTE_SEPARATOR = u'|';
constexpr QChar PART_SEPARATOR = u';';
/// Leads the stored notes, so that a later format can be told apart.
const QString FORMAT = "1";
const QString OFFLINE_KIND = "offline";
const QString ONLINE_KIND = "online";
/// Leads the notes of games against the computer in their earlier key. Without it the key holds one note in the form
/// of the first versions, whose last part is the device's record as it was to become, not the games carried.
const QString EARLIER_OFFLINE_FORMAT = "2";

QString kindOf(ScoreType type) {
    return type == Score::OFFLINE ? OFFLINE_KIND : ONLINE_KIND;
}

std::optional<std::uint32_t> numberOf(const QString& text) {
    bool isNumber = false;
    const std::uint32_t number = text.toUInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// The games before those carried, for a note of earlier versions that had no count of them.
std::uint32_t gamesBefore(const Score& figures, const Score& games) {
    return figures.totalGames() - std::min(figures.totalGames(), games.totalGames());
}

} // namespace

UploadLedger& UploadLedger::instance() {
    return processWide<UploadLedger>();
}

UploadLedger::Finding UploadLedger::findingOf(const Note& note, const Score& onServer) {
    return findingOf(note, onServer.totalGames());
}

UploadLedger::Finding UploadLedger::findingOf(const Note& note, std::uint32_t gamesOnServer) {
    if (!note.attempted)
        return Finding::UNSENT;
    const std::uint32_t sent = gamesSent(note);
    if (gamesOnServer == sent)
        return Finding::ARRIVED;
    return gamesOnServer >= note.gamesBefore && gamesOnServer < sent ? Finding::MISSING : Finding::UNKNOWN;
}

std::uint32_t UploadLedger::gamesSent(const Note& note) {
    return note.figures.totalGames() - std::min(note.figures.totalGames(), note.waiting.totalGames());
}

void UploadLedger::restore(ScoreType type, const Score& offlineRecord) {
    clear(type);
    importNotes(Settings::get(SettingsKeys::UPLOAD_NOTES), type);
    if (type == Score::OFFLINE)
        importEarlierOfflineNotes(Settings::get(SettingsKeys::SCORE_UPLOAD), offlineRecord);
    else
        importEarlierOnlineNotes(Settings::get(SettingsKeys::ONLINE_SCORE_NOTES));
}

void UploadLedger::writeToSettings() const {
    QStringList entries;
    for (const Note& note : notes_) {
        QStringList parts{kindOf(note.type),
                          QString::number(note.accountId),
                          QString::number(note.attempted ? 1 : 0),
                          QString::number(note.gamesBefore),
                          textOf(note.figures),
                          textOf(note.games)};
        // Left out where there are none, so that the notes read as before.
        if (note.waiting.totalGames() != 0)
            parts << textOf(note.waiting);
        entries << parts.join(PART_SEPARATOR);
    }
    Settings::set(SettingsKeys::UPLOAD_NOTES,
                  entries.empty() ? QString() : FORMAT + NOTE_SEPARATOR + entries.join(NOTE_SEPARATOR));
    // Their notes are in the key above now.
    Settings::set(SettingsKeys::SCORE_UPLOAD, QString());
    Settings::set(SettingsKeys::ONLINE_SCORE_NOTES, QString());
}

bool UploadLedger::store() const {
    writeToSettings();
    return Settings::storeToDevice();
}

UploadLedger::Note* UploadLedger::find(ScoreType type, std::uint32_t accountId) {
    const auto found = std::ranges::find_if(
        notes_, [&](const Note& note) { return note.type == type && note.accountId == accountId; });
    return found == notes_.end() ? nullptr : &*found;
}

void UploadLedger::put(Note note) {
    if (Note* earlier = find(note.type, note.accountId))
        *earlier = std::move(note);
    else
        notes_.push_back(std::move(note));
}

bool UploadLedger::erase(ScoreType type, std::uint32_t accountId) {
    return std::erase_if(notes_, [&](const Note& note) { return note.type == type && note.accountId == accountId; }) !=
           0;
}

void UploadLedger::clear(ScoreType type) {
    std::erase_if(notes_, [type](const Note& note) { return note.type == type; });
}

bool UploadLedger::attemptLeaves(ScoreType type, std::uint32_t accountId, std::function<bool()> underWay) {
    Note* note = find(type, accountId);
    if (!note)
        return true;
    if (note->waiting.totalGames() != 0)
        return false;
    if (!note->attempted) {
        note->attempted = true;
        if (!store()) {
            note->attempted = false;
            return false;
        }
    }
    note->underWay = std::move(underWay);
    return true;
}

/// A note that does not read whole, or a second one of an account, is left out; so is all of a format unknown here.
void UploadLedger::importNotes(const QString& text, ScoreType type) {
    QStringList entries = text.split(NOTE_SEPARATOR);
    if (entries.takeFirst() != FORMAT)
        return;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(PART_SEPARATOR);
        if ((parts.size() != 6 && parts.size() != 7) || parts[0] != kindOf(type))
            continue;
        const auto accountId = numberOf(parts[1]);
        const auto attempted = numberOf(parts[2]);
        const auto before = numberOf(parts[3]);
        const auto figures = scoreOf(parts[4], type);
        const auto games = scoreOf(parts[5], type);
        const auto waiting = parts.size() == 7 ? scoreOf(parts[6], type) : Score(type);
        if (!accountId || !attempted || *attempted > 1 || !before || !figures || !games || !waiting ||
            find(type, *accountId))
            continue;
        notes_.push_back({.type = type,
                          .accountId = *accountId,
                          .gamesBefore = *before,
                          .figures = *figures,
                          .games = *games,
                          .attempted = *attempted == 1,
                          .waiting = *waiting});
    }
}

/// `2|id;sent;carried|...`, or one note `id;sent;rest` with the record that was to be left. Those versions wrote the
/// note before the first attempt only, so one may have left.
void UploadLedger::importEarlierOfflineNotes(const QString& text, const Score& offlineRecord) {
    QStringList entries = text.split(NOTE_SEPARATOR);
    const bool first = entries.size() == 1;
    if (!first && entries.takeFirst() != EARLIER_OFFLINE_FORMAT)
        return;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(PART_SEPARATOR);
        const auto accountId = numberOf(parts.value(0));
        const auto sent = scoreOf(parts.value(1), Score::OFFLINE);
        const auto games = scoreOf(parts.value(2), Score::OFFLINE);
        if (parts.size() != 3 || !accountId || !sent || !games || find(Score::OFFLINE, *accountId))
            continue;
        const Score carried = first ? withoutGames(offlineRecord, *games) : *games;
        notes_.push_back({.type = Score::OFFLINE,
                          .accountId = *accountId,
                          .gamesBefore = gamesBefore(*sent, carried),
                          .figures = *sent,
                          .games = carried,
                          .attempted = true});
    }
}

/// `id;gamesBefore;figures|...`, without the games themselves. Those versions noted before the first attempt only, so
/// one may have left.
void UploadLedger::importEarlierOnlineNotes(const QString& text) {
    for (const QString& entry : text.split(NOTE_SEPARATOR, Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(PART_SEPARATOR);
        const auto accountId = numberOf(parts.value(0));
        const auto before = numberOf(parts.value(1));
        const auto figures = scoreOf(parts.value(2), Score::ONLINE);
        if (parts.size() != 3 || !accountId || !before || !figures || find(Score::ONLINE, *accountId))
            continue;
        notes_.push_back({.type = Score::ONLINE,
                          .accountId = *accountId,
                          .gamesBefore = *before,
                          .figures = *figures,
                          .attempted = true});
    }
}

} // namespace fennick::accounts
