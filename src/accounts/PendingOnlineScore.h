#pragma once

// The online games that the server may not hold yet. After an online game the result screen uploads the account's
// online score with the game in it, but the app may be killed over the advert before that, or the upload may end
// without an answer. So the device notes the figures and the game at the end of the game, before the advert, in the
// UploadLedger, and lets the note go once an upload of them is known to have arrived. A note that is left is settled at
// the next sign-on of its account by the figures that the server holds then, as UploadLedger::findingOf() says.
//
// An upload replaces the account's whole online score on the server, and a note holds what is to be sent, so sending
// it again leaves the server as a single upload would. What the server's figures cannot tell apart is never sent: that
// could count a game twice or replace games played elsewhere. A note whose upload has never left the device adds its
// games to the server's figures instead, whatever they are. The count of the account's games that a session's record
// shows settles a note too, at the deal of the next game, before another game joins it.

#include "accounts/PendingOfflineScore.h"

#include <set>

namespace fennick::accounts {

class PendingOnlineScore {
public:
    /// The device's notes. It has none until they have been restored.
    static PendingOnlineScore& instance();
    static void restoreFromDevice();

    /// At the end of an online game of the account, before anything is uploaded: notes the game and the account's
    /// online figures with it in them. A note left by an earlier game of the account keeps its start and its games.
    /// If an attempt of it may have arrived, the game waits in it, and no upload of the account leaves until the
    /// server's count has settled that attempt.
    /// Returns whether the settings file could be written. If not, the note still counts in this run, and the next
    /// write of the settings that succeeds stores it.
    bool note(const UserAccount& account, const FinishedGame& game);
    /// The server holds the account's online figures as they are now, so a note of these figures goes.
    void arrived(const UserAccount& account);
    /// After a sign-on of the account, whose online figures are now those of the server: settles its note, if it has
    /// one, as UploadLedger::consequenceOf() says. The noted figures are uploaded where none of its games has
    /// arrived and nothing lies on top, or where an earlier version's attempt may have brought some of them, which
    /// leaves the note as it is; else its games that are still to go are uploaded on top of the server's figures,
    /// and without any the note goes and the server's figures stand.
    void settle(UserAccount& account);
    /// The server counts this many online games for the account now, read from a session's record: with no attempt
    /// under way, it settles what a count can tell by the same table. If the attempts' figures are there, the note
    /// goes, but for the games that wait; if none of its games is, nothing of it has arrived; and either way what it
    /// sends from then on has never left. Where games would go on top of figures from elsewhere, which only a
    /// sign-on reads, they wait for it, and no attempt leaves meanwhile.
    void settle(std::uint32_t accountId, std::uint32_t gamesOnServer);

    /// The figures that the account's note holds.
    [[nodiscard]] std::optional<Score> noted(std::uint32_t accountId) const;

private:
    void upload(UserAccount& account);
    /// Takes the account's note out if it holds these figures, and stores the others.
    void forget(std::uint32_t accountId, const Score& figures);
    /// The accounts whose noted figures a request of this run is uploading.
    std::set<std::uint32_t> uploading_;
};

} // namespace fennick::accounts
