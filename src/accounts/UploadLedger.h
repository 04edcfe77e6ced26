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
// has settled the earlier ones. Earlier versions sent the note's figures of the moment, with any games added since the
// first attempt; their notes are judged so.
//
// Earlier versions read the stored notes too, and judge a note by its own figures and games as if its attempts sent
// them. So where games wait, the note that they read holds what the attempts send, without those games, and the whole
// note lies in an entry that they pass over: going back to one may lose the games that wait, but never counts a game
// twice.

#include "accounts/Score.h"

#include <functional>
#include <optional>
#include <set>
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
        struct Sent {
            Score figures;
            Score games;
        };
        /// Where games wait: what the attempts send, and the games that they carry. A note that the version before
        /// this one stored lacks them, and they are taken to be the figures and the games without those that wait.
        std::optional<Sent> sent;
        /// Whether an earlier version has written the note since an attempt may have left. Its attempts sent the
        /// figures of their moment, so that any count from the games before up to the figures may be one of theirs.
        bool earlierForm = false;
        /// Not stored: whether an attempt of this run may still be on its way, whose arrival no count can rule out
        /// yet. Null if none has left.
        std::function<bool()> underWay;
        /// Not stored, since after a restart nothing is under way: whether a request of this run waits for the
        /// answer.
        bool answerDue = false;
        /// Not stored: the booking of this run that the note carries, or 0.
        std::uint64_t booking = 0;
    };

    /// What a count of the account's games on the server tells of a note's attempts. A sign-on, the deal of an online
    /// game, the result screen's watch and its upload's check all ask findingOf(), and act on it by one table.
    enum class Finding {
        /// No attempt has left the device: the note's games go on top of the server's figures.
        UNSENT,
        /// The server counts what the attempts send: it holds them, and only the games that wait are still to go.
        ARRIVED,
        /// The server counts what it did before the note, so none of its games has arrived: the noted figures go as
        /// they are.
        MISSING,
        /// For a note of an earlier version, whose attempts sent the figures of their moment, a count above the games
        /// before it and below its figures: it may be one of those attempts', and hold some of the note's games. The
        /// noted figures go as they are, but the count never becomes the base that the note's games go on top of:
        /// the note is judged as it is until one of its uploads has arrived.
        IN_PART,
        /// None of the note's games has arrived, and games played elsewhere lie on top of those that the server counted
        /// before the note: it counts more than those, and either no attempt has left, or less than what the attempts
        /// send, which all send the same figures. The note's games go on top of the server's figures, never in their
        /// place.
        MISSING_UNDER_OTHERS,
        /// Anything else, say a count above what the attempts send, since the account has played elsewhere after an
        /// attempt that may have arrived: nobody can tell which of the note's games the server counts. Those of the
        /// attempts are not sent again, so that none is counted twice; the server's figures stand, and the games that
        /// wait go on top of them.
        UNKNOWN,
    };

    /// Of a note's games, those that go on top of the server's figures.
    enum class OnTop {
        ALL,
        WAITING,
        /// None: the noted figures go as they are.
        NONE_AS_NOTED,
    };

    /// What a finding leads to, wherever its count comes from.
    struct Consequence {
        OnTop onTop;
        /// Whether the figures beneath those games are the device's, so that a count alone settles the note. Else only
        /// a sign-on, which reads the server's figures, can; meanwhile no attempt of the note leaves.
        bool countSettles;
        /// Whether the device's figures go again as they are: an upload that finds this sends them.
        bool sendsAgain;
        /// Whether the count shows games from elsewhere that the account's figures here lack (markBehind()).
        bool behind;
        /// Whether the server holds none of the games that go from then on beneath the count, so that the count becomes
        /// the base of what the note sends, which has never left. Else the note stays as it is.
        bool rebases;
    };

    /// What the judgement goes by: the counts of the note, or of an upload that has no note.
    struct Attempts {
        /// Whether one may have left the device.
        bool left = false;
        /// Whether they may have sent different figures, as those of an earlier version did.
        bool varied = false;
        /// The games counted before them.
        std::uint32_t gamesBefore = 0;
        /// What the server counts once it holds what they send.
        std::uint32_t gamesSent = 0;
    };

    /// The device's notes. It has none until they have been restored.
    static UploadLedger& instance();

    /// The one judgement of what became of the attempts, by the server's count of the account's games.
    [[nodiscard]] static Finding findingOf(const Attempts& attempts, std::uint32_t gamesOnServer);
    [[nodiscard]] static Finding findingOf(const Note& note, std::uint32_t gamesOnServer);
    [[nodiscard]] static Finding findingOf(const Note& note, const Score& onServer);
    [[nodiscard]] static Attempts attemptsOf(const Note& note);
    [[nodiscard]] static Consequence consequenceOf(Finding finding);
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
    [[nodiscard]] const Note* find(ScoreType type, std::uint32_t accountId) const;
    [[nodiscard]] const std::vector<Note>& notes() const { return notes_; }
    /// Replaces the account's note of this kind, if there is one.
    void put(Note note);
    /// Returns whether there was one.
    bool erase(ScoreType type, std::uint32_t accountId);
    void clear(ScoreType type);

    /// Whether games wait in the account's note of this kind, so that no attempt of its upload leaves until a count has
    /// settled the attempts before them; or whether the account's figures here are behind the server's.
    [[nodiscard]] bool holdsBack(ScoreType type, std::uint32_t accountId) const;
    /// A count has shown the server holding games of the account that its figures here lack, played elsewhere: an
    /// upload of them would replace those games. Until the next sign-on reads the server's figures, the account's games
    /// wait in its note, and no upload of that kind leaves. Not stored, since every start signs on.
    void markBehind(ScoreType type, std::uint32_t accountId);
    /// At a sign-on of the account, which reads the server's figures.
    void clearBehind(ScoreType type, std::uint32_t accountId);
    [[nodiscard]] bool behind(ScoreType type, std::uint32_t accountId) const;
    /// Just before an attempt of the upload of the account's score of this kind leaves the device: notes in its note,
    /// if it has one, that an attempt may arrive, and that it is under way while `underWay` says so. Returns whether
    /// the attempt may go. It may not if the disk cannot take the note, which would else tell after a restart that
    /// nothing was sent; nor while games wait in the note, since the attempt would send other figures than those that
    /// may have arrived.
    [[nodiscard]] bool attemptLeaves(ScoreType type, std::uint32_t accountId, std::function<bool()> underWay = {});

private:
    void importNotes(const QString& text, ScoreType type);
    void importWaitingGames(const QStringList& entries, ScoreType type);
    void importWholeNotes(const QStringList& entries, ScoreType type);
    void importEarlierOfflineNotes(const QString& text, const Score& offlineRecord);
    void importEarlierOnlineNotes(const QString& text);

    std::vector<Note> notes_;
    std::set<std::pair<ScoreType, std::uint32_t>> behind_;
};

} // namespace fennick::accounts
