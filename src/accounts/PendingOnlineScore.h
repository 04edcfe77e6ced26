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
    /// one. Its games are uploaded with the server's figures if no attempt has left the device, and the noted figures
    /// if the server lacks some of them; else the note goes and the server's figures stand.
    void settle(UserAccount& account);
    /// The server counts this many online games for the account now, read from a session's record: the first such
    /// count after the attempts of its note, with none under way, settles what it can tell. If the note's figures are
    /// there, it goes, but for the games that wait; if none of its games is, nothing of it has arrived; and either
    /// way what it sends from then on has never left. Any other count is left to a sign-on, unless games wait: then
    /// the attempts' games are given up as UNKNOWN is at a sign-on, so that no upload waits for ever.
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
