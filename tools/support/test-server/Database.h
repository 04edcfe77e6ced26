#pragma once

// All that the server knows. Its routes work on this, and tests fill and inspect it directly.

#include "test-server/Protocol.h"

#include <map>
#include <vector>

namespace fennick::test_server {

// The ids under which Fennick's scores are kept.
inline constexpr std::uint32_t OFFLINE_APP_FACTOR = 10000;
inline constexpr std::uint32_t ONLINE_APP = 2;
inline constexpr std::uint32_t OFFLINE_APP = ONLINE_APP * OFFLINE_APP_FACTOR;

struct Tally {
    std::uint32_t totalScore = 0;
    std::uint32_t highScore = 0;
    std::uint32_t totalGames = 0;
    std::uint32_t wonGames = 0;
};

struct Award {
    std::uint32_t app = OFFLINE_APP;
    /// "2026-05-01"
    QString month;
    std::uint32_t pos = 1;
    Tally tally;
};

struct Account {
    static constexpr int INACTIVE = 1;
    static constexpr int ACTIVE = 2;

    QString email;
    QString password = "password";
    QString userName;
    QString firstName;
    QString lastName;
    QString dateOfBirth;
    bool activated = true;
    bool guest = false;
    int state = 0;
    /// By app: the fields of the last upload.
    std::map<std::uint32_t, Form> scores;
    /// Without any, the account's places in its last month of play are its awards.
    std::vector<Award> awards;

    // Set by the database.
    std::uint32_t id = 0;
    QString activationCode;
    QDateTime created;
    QDateTime modified;

    /// Without fields before the first upload.
    [[nodiscard]] const Form& score(std::uint32_t app) const;
};

struct Mail {
    QString to;
    QString subject;
    /// The activation code or the new password.
    QString secret;
};

/// A move or a chat message, as its sender posted it.
struct Post {
    std::uint32_t id = 0;
    Form form;
    QDateTime created;
};

struct Session {
    std::uint32_t id = 0;
    /// The form that created it.
    Form options;
    /// Account ids, in seat order.
    std::vector<std::uint32_t> players;
    QDateTime created;
    std::vector<Post> activities;
    std::vector<Post> messages;

    [[nodiscard]] bool full() const { return players.size() >= options.number("number_of_players"); }
    [[nodiscard]] bool seats(std::uint32_t accountId) const;
};

struct Database {
    /// The time of the request being served.
    QDateTime now;
    std::map<std::uint32_t, Account> accounts;
    std::uint32_t lastAccountId = 0;
    std::vector<Mail> mails;
    std::map<std::uint32_t, Session> sessions;
    std::uint32_t lastSessionId = 0;
    std::uint32_t lastPostId = 0;
    /// In all sessions, also in those whose moves a reset has cleared or that are gone.
    std::uint32_t movesStored = 0;

    Account& addAccount(Account account);
    /// Null if there is none.
    Account* findAccount(const QString& email);
    Account* findAccount(std::uint32_t id);

    Session& addSession(std::uint32_t creatorId, const Form& options);
    /// Null if there is none.
    Session* findSession(std::uint32_t id);

    /// The first day of the running UTC month.
    [[nodiscard]] QString currentMonth() const;
    /// The accounts that have played, best first: in all, or in one month.
    [[nodiscard]] std::vector<const Account*> ranking(std::uint32_t app, const QString& month = {}) const;

    /// Gives an account these two-player games, all played in the running month.
    void seedScore(Account& account, std::uint32_t app, Tally tally) const;
    /// Fills both rankings of an app with "Player 1" to "Player <count>", each 10 points behind the one before.
    /// An account of one's own can take one of these places.
    void seedRanking(std::uint32_t app, std::uint32_t count, Account* own = nullptr, std::uint32_t ownPosition = 0);
};

} // namespace fennick::test_server
