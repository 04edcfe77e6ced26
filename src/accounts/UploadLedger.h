#pragma once

// The notes of the uploads of scores that the server may not hold yet, for the games against the computer and the
// online ones alike, in one stored format. A note is written before its upload is first sent and holds the figures to
// be sent and the games that they add. Each upload replaces the account's whole score of its kind on the server, so
// once the answer is missing only the figures that the server holds at the next sign-on of the account can tell what
// became of it; the one rule by which they do is findingOf().
//
// A note also records, just before the first attempt leaves the device, that one has: until then the server cannot hold
// its games, whatever its figures say, and they are added to the figures that it holds. Every attempt of a note sends
// the figures that it held at the first one, so that one count of games on the server tells them apart. A game that
// ends while an attempt may have arrived unsettled waits in the note, and no attempt leaves until the server's count
// has settled the earlier ones.

#include "accounts/Score.h"

#include <functional>
#include <vector>

namespace fennick::accounts {

class UploadLedger {
public:
    struct Note {
        ScoreType type;
        std::uint32_t accountId;
        /// The games that the server counted for the account before those of the note.
        std::uint32_t gamesBefore = 0;
        /// The account's score once the server holds the note's games: what the upload sends.
        Score figures{type};
        /// The games that the note adds.
        Score games{type};
        /// Whether an attempt of the upload may have left the device.
        bool attempted = false;
        /// Of the games, those that no attempt has carried: they came after the attempts, which send the figures
        /// without them. Empty unless an attempt may have left.
        Score waiting{type};
        /// Not stored: whether an attempt of this run may still be on its way, whose arrival no count can rule out
        /// yet. Null if none has left.
        std::function<bool()> underWay;
        /// Not stored, since after a restart nothing is under way: whether a request of this run waits for the
        /// answer.
        bool answerDue = false;
        /// Not stored: the booking of this run that the note carries, or 0.
        std::uint64_t booking = 0;
    };

    /// What the server's figures at a sign-on of the account tell of its note.
    enum class Finding {
        /// No attempt has left the device: the note's games are added to the server's figures.
        UNSENT,
        /// The server counts the games of the note's figures: it holds them, and the note goes.
        ARRIVED,
        /// The server counts from the games before the note up to below its figures: some of its games are missing,
        /// and they go to the server again.
        MISSING,
        /// Anything else, say because the account has played elsewhere since an attempt that may have arrived: nobody
        /// can tell which of the note's games the server counts. They are not sent again, so that none is counted
        /// twice, and the server's figures stand.
        UNKNOWN,
    };

    /// The device's notes. It has none until they have been restored.
    static UploadLedger& instance();

    [[nodiscard]] static Finding findingOf(const Note& note, const Score& onServer);
    [[nodiscard]] static Finding findingOf(const Note& note, std::uint32_t gamesOnServer);
    /// The games that the note's attempts carry: all the server holds with them.
    [[nodiscard]] static std::uint32_t gamesSent(const Note& note);
    /// Whether an attempt of the note may still arrive in this run.
    [[nodiscard]] static bool underWay(const Note& note) { return note.underWay && note.underWay(); }

    /// Replaces the notes of this kind with those stored, in this format or in an earlier one. The oldest notes of
    /// games against the computer held the device's record as it was to become, so the record restored gives their
    /// games. Every kind is restored before the next store, which writes the notes of all kinds in this format.
    void restore(ScoreType type, const Score& offlineRecord = Score(Score::OFFLINE));
    /// Puts the notes into the settings, which the caller stores together with what goes with them.
    void writeToSettings() const;
    /// Also stores the settings file, and returns whether it could be written.
    bool store() const;

    /// The note of the account's upload of this kind, if it has one. Valid until the notes change.
    [[nodiscard]] Note* find(ScoreType type, std::uint32_t accountId);
    [[nodiscard]] const std::vector<Note>& notes() const { return notes_; }
    /// Replaces the account's note of this kind, if there is one.
    void put(Note note);
    /// Returns whether there was one.
    bool erase(ScoreType type, std::uint32_t accountId);
    void clear(ScoreType type);

    /// Just before an attempt of the upload of the account's score of this kind leaves the device: notes in its note,
    /// if it has one, that an attempt may arrive, and that it is under way while `underWay` says so. Returns whether
    /// the attempt may go. It may not if the disk cannot take the note, which would else tell after a restart that
    /// nothing was sent; nor while games wait in the note, since the attempt would send other figures than those that
    /// may have arrived.
    [[nodiscard]] bool attemptLeaves(ScoreType type, std::uint32_t accountId, std::function<bool()> underWay = {});

private:
    void importNotes(const QString& text, ScoreType type);
    void importEarlierOfflineNotes(const QString& text, const Score& offlineRecord);
    void importEarlierOnlineNotes(const QString& text);

    std::vector<Note> notes_;
};

} // namespace fennick::accounts
