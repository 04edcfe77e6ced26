#pragma once

// The online games that the server may not hold yet. After an online game the result screen uploads the account's
// online score with the game in it, but the app may be killed over the advert before that, or the upload may end
// without an answer. So the device notes the figures at the end of the game, before the advert, and lets the note go
// once an upload of them is known to have arrived. A note that is left is settled at the next sign-on of its account
// by the figures that the server holds then.
//
// An upload replaces the account's whole online score on the server, and a note holds what is to be sent, so sending
// it again leaves the server as a single upload would. What the server's figures cannot tell apart is never sent: that
// could count a game twice or replace games played elsewhere.

#include "accounts/PendingOfflineScore.h"

#include <set>
#include <vector>

namespace fennick::accounts {

class PendingOnlineScore {
public:
    /// The device's notes. It has none until they have been restored.
    static PendingOnlineScore& instance();
    static void restoreFromDevice();

    /// At the end of an online game of the signed-on account, before anything is uploaded: notes its online figures
    /// with the game in them. A note left by an earlier game of the account keeps its start, and so its games.
    /// Returns whether the settings file could be written. If not, the note still counts in this run, and the next
    /// write of the settings that succeeds stores it.
    bool note(const UserAccount& account, const FinishedGame& game);
    /// The server holds the account's online figures as they are now, so a note of these figures goes.
    void arrived(const UserAccount& account);
    /// After a sign-on of the account, whose online figures are now those of the server: settles its note, if it has
    /// one, as Finding says.
    void settle(UserAccount& account);

    /// The figures that the account's note holds.
    [[nodiscard]] std::optional<Score> noted(std::uint32_t accountId) const;

private:
    /// What a sign-on has found on the server for a note.
    enum class Finding {
        /// Games played equal those of the note: the server has its games, and the note goes.
        PRESENT,
        /// Games played from those before the note's first game up to below its figure: some of its games are
        /// missing, and the noted figures are uploaded. The note goes once they have arrived.
        MISSING,
        /// Anything else, say because the account has played elsewhere since: nobody can tell which of the note's
        /// games the server counts, and an upload would replace games that it holds. The note goes and the server's
        /// figures stand.
        UNKNOWN,
    };

    struct Note {
        std::uint32_t accountId;
        /// The games that the server had counted for the account before the first game of the note.
        std::uint32_t gamesBefore;
        /// What the online score is once the server holds the note's games.
        Score figures;
    };

    [[nodiscard]] static Finding findingOf(const Note& note, const Score& onServer);
    void upload(UserAccount& account);
    /// Takes the account's note out if it holds these figures, and stores the others.
    void forget(std::uint32_t accountId, const Score& figures);
    bool store() const;
    void importFromSettings();

    std::vector<Note> notes_;
    /// The accounts whose noted figures a request of this run is uploading.
    std::set<std::uint32_t> uploading_;
};

} // namespace fennick::accounts
