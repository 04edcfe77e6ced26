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
/// Leads the entry that tells, beside a note, that a version which sends the figures of the first attempt has written
/// it, so that the attempts are judged by one count. The version before this one kept the games that wait in it, and
/// the whole figures in the note; this one writes it without games, so that the version before takes the note for
/// what the attempts send. Versions before that pass over it, and their notes lack it.
const QString WAITING = "waiting";
/// Leads the entry of the whole note, with the games that wait, where some do: every earlier version passes over it,
/// and reads the note beside it as what the attempts send.
const QString WHOLE = "whole";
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

/// What the attempts of the note send and carry, without the games that wait.
UploadLedger::Note::Sent sentOf(const UploadLedger::Note& note) {
    if (note.waiting.totalGames() == 0)
        return {.figures = note.figures, .games = note.games};
    // Of a note stored without them, the best game and the streaks cannot be taken apart.
    return note.sent.value_or(UploadLedger::Note::Sent{.figures = withoutGames(note.figures, note.waiting),
                                                       .games = withoutGames(note.games, note.waiting)});
}

/// For the notes and for a view of them alike.
template <class Notes>
auto* findIn(Notes& notes, ScoreType type, std::uint32_t accountId) {
    const auto found =
        std::ranges::find_if(notes, [&](const auto& note) { return note.type == type && note.accountId == accountId; });
    return found == notes.end() ? nullptr : &*found;
}

} // namespace

UploadLedger& UploadLedger::instance() {
    return processWide<UploadLedger>();
}

UploadLedger::Finding UploadLedger::findingOf(const Attempts& attempts, std::uint32_t gamesOnServer) {
    // Nothing of the note is there, so more games than before it came from elsewhere.
    if (!attempts.left)
        return gamesOnServer > attempts.gamesBefore ? Finding::MISSING_UNDER_OTHERS : Finding::UNSENT;
    // First, for a server that already counted what the attempts send before they could arrive.
    if (gamesOnServer == attempts.gamesBefore)
        return Finding::MISSING;
    if (gamesOnServer == attempts.gamesSent)
        return Finding::ARRIVED;
    if (gamesOnServer < attempts.gamesBefore || gamesOnServer > attempts.gamesSent)
        return Finding::UNKNOWN;
    return attempts.varied ? Finding::IN_PART : Finding::MISSING_UNDER_OTHERS;
}

UploadLedger::Finding UploadLedger::findingOf(const Note& note, std::uint32_t gamesOnServer) {
    return findingOf(attemptsOf(note), gamesOnServer);
}

UploadLedger::Finding UploadLedger::findingOf(const Note& note, const Score& onServer) {
    return findingOf(note, onServer.totalGames());
}

UploadLedger::Attempts UploadLedger::attemptsOf(const Note& note) {
    return {.left = note.attempted,
            .varied = note.earlierForm,
            .gamesBefore = note.gamesBefore,
            .gamesSent = note.figures.totalGames() - std::min(note.figures.totalGames(), note.waiting.totalGames())};
}

UploadLedger::Consequence UploadLedger::consequenceOf(Finding finding) {
    switch (finding) {
    case Finding::UNSENT:
        return {.onTop = OnTop::ALL, .countSettles = false, .sendsAgain = true, .behind = false, .rebases = true};
    case Finding::ARRIVED:
        return {.onTop = OnTop::WAITING, .countSettles = true, .sendsAgain = false, .behind = false, .rebases = true};
    case Finding::MISSING:
        return {
            .onTop = OnTop::NONE_AS_NOTED, .countSettles = true, .sendsAgain = true, .behind = false, .rebases = true};
    case Finding::IN_PART:
        return {
            .onTop = OnTop::NONE_AS_NOTED, .countSettles = true, .sendsAgain = true, .behind = false, .rebases = false};
    case Finding::MISSING_UNDER_OTHERS:
        return {.onTop = OnTop::ALL, .countSettles = false, .sendsAgain = false, .behind = true, .rebases = true};
    case Finding::UNKNOWN:
        break;
    }
    return {.onTop = OnTop::WAITING, .countSettles = false, .sendsAgain = false, .behind = true, .rebases = true};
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
        const QString kind = kindOf(note.type);
        const QString account = QString::number(note.accountId);
        const Note::Sent sent = sentOf(note);
        entries << QStringList{kind,
                               account,
                               QString::number(note.attempted ? 1 : 0),
                               QString::number(note.gamesBefore),
                               textOf(sent.figures),
                               textOf(sent.games)}
                       .join(PART_SEPARATOR);
        // Read back without it, a note of an earlier version stays judged as its attempts sent it.
        if (!note.earlierForm)
            entries << QStringList{WAITING, kind, account, textOf(Score(note.type))}.join(PART_SEPARATOR);
        if (note.waiting.totalGames() != 0)
            entries << QStringList{WHOLE, kind, account, textOf(note.figures), textOf(note.games), textOf(note.waiting)}
                           .join(PART_SEPARATOR);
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
    return findIn(notes_, type, accountId);
}

const UploadLedger::Note* UploadLedger::find(ScoreType type, std::uint32_t accountId) const {
    return findIn(notes_, type, accountId);
}

bool UploadLedger::holdsBack(ScoreType type, std::uint32_t accountId) const {
    const Note* note = find(type, accountId);
    return (note && note->waiting.totalGames() != 0) || behind(type, accountId);
}

void UploadLedger::markBehind(ScoreType type, std::uint32_t accountId) {
    behind_.emplace(type, accountId);
}

void UploadLedger::clearBehind(ScoreType type, std::uint32_t accountId) {
    behind_.erase({type, accountId});
}

bool UploadLedger::behind(ScoreType type, std::uint32_t accountId) const {
    return behind_.contains({type, accountId});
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
    std::erase_if(behind_, [type](const auto& account) { return account.first == type; });
}

bool UploadLedger::attemptLeaves(ScoreType type, std::uint32_t accountId, std::function<bool()> underWay) {
    if (holdsBack(type, accountId))
        return false;
    Note* note = find(type, accountId);
    if (!note)
        return true;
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

/// A note that does not read whole, or a second one of an account, is left out; so is all of a format unknown here. A
/// note without its entry of the games that wait, or whose entry is damaged, is taken for one of an earlier version.
/// Earlier versions wrote the games that wait as a seventh part of the note, and the version before this one in that
/// entry, with the whole figures in the note. A damaged entry of the whole note leaves the note to what its attempts
/// send: only the games that wait are lost.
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
        if (!accountId || !attempted || *attempted > 1 || !before || !figures || !games || find(type, *accountId))
            continue;
        const auto waiting = parts.size() == 7 ? scoreOf(parts[6], type) : std::nullopt;
        notes_.push_back({.type = type,
                          .accountId = *accountId,
                          .gamesBefore = *before,
                          .figures = *figures,
                          .games = *games,
                          .attempted = *attempted == 1,
                          .waiting = waiting.value_or(Score(type)),
                          .earlierForm = *attempted == 1 && !waiting});
    }
    importWaitingGames(entries, type);
    importWholeNotes(entries, type);
}

void UploadLedger::importWaitingGames(const QStringList& entries, ScoreType type) {
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(PART_SEPARATOR);
        if (parts.size() != 4 || parts[0] != WAITING || parts[1] != kindOf(type))
            continue;
        const auto accountId = numberOf(parts[2]);
        Note* note = accountId ? find(type, *accountId) : nullptr;
        const auto waiting = scoreOf(parts[3], type);
        if (!note || !waiting)
            continue;
        note->waiting = *waiting;
        note->earlierForm = false;
    }
}

void UploadLedger::importWholeNotes(const QStringList& entries, ScoreType type) {
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(PART_SEPARATOR);
        if (parts.size() != 6 || parts[0] != WHOLE || parts[1] != kindOf(type))
            continue;
        const auto accountId = numberOf(parts[2]);
        Note* note = accountId ? find(type, *accountId) : nullptr;
        const auto figures = scoreOf(parts[3], type);
        const auto games = scoreOf(parts[4], type);
        const auto waiting = scoreOf(parts[5], type);
        if (!note || !note->attempted || note->earlierForm || !figures || !games || !waiting)
            continue;
        // The note beside it holds what the attempts send, which lacks exactly the games that wait.
        const std::uint32_t waits = waiting->totalGames();
        if (waits == 0 || figures->totalGames() != note->figures.totalGames() + waits ||
            games->totalGames() != note->games.totalGames() + waits)
            continue;
        note->sent = Note::Sent{.figures = note->figures, .games = note->games};
        note->figures = *figures;
        note->games = *games;
        note->waiting = *waiting;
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
