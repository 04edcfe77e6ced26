/*
 * Holds accounts and sessions in ordered maps under ids that count up from 1, and works out
 * rankings on demand from the score fields. Pointers and references handed out lead into those
 * maps, so they survive the adding of other entries. Creation times and the current month come
 * from `now`, which has to be set first.
 */
#include "test-server/Database.h"

#include <algorithm>

namespace fennick::test_server {

const Form& Account::score(std::uint32_t app) const {
    static const Form none;
    const auto found = scores.find(app);
    return found == scores.end() ? none : found->second;
}

Account& Database::addAccount(Account account) {
    account.id = ++lastAccountId;
    account.created = now;
    account.modified = now;
    return accounts[lastAccountId] = std::move(account);
}

// Goes through the map in id order, so of two accounts with the same email the older is found.
// Case matters.
Account* Database::findAccount(const QString& email) {
    const auto found = std::ranges::find_if(accounts, [&](const auto& entry) { return entry.second.email == email; });
    return found == accounts.end() ? nullptr : &found->second;
}

Account* Database::findAccount(std::uint32_t id) {
    const auto found = accounts.find(id);
    return found == accounts.end() ? nullptr : &found->second;
}

bool Session::seats(std::uint32_t accountId) const {
    return std::ranges::find(players, accountId) != players.end();
}

Session& Database::addSession(std::uint32_t creatorId, const Form& options) {
    const std::uint32_t id = ++lastSessionId;
    return sessions[id] = {.id = id, .options = options, .players = {creatorId}, .created = now};
}

Session* Database::findSession(std::uint32_t id) {
    const auto found = sessions.find(id);
    return found == sessions.end() ? nullptr : &found->second;
}

QString Database::currentMonth() const {
    // The 01 is literal. On a clock at UTC+2, 00:30 on 1 June 2026 still gives "2026-05-01".
    return now.toUTC().toString("yyyy-MM-01");
}

std::vector<const Account*> Database::ranking(std::uint32_t app, const QString& month) const {
    const QString prefix = month.isEmpty() ? "" : "monthly_";
    std::vector<const Account*> ranked;
    for (const auto& [id, account] : accounts) {
        const Form& score = account.score(app);
        // The month is a field of the last upload, so an account that has since uploaded for
        // another month drops out of this one.
        if (score.number(prefix + "total_games") > 0 && (month.isEmpty() || score.text("utc_month_and_year") == month))
            ranked.push_back(&account);
    }
    // Equal scores stay in id order, as the sort is stable.
    std::ranges::stable_sort(ranked, std::greater(), [&](const Account* account) {
        return account->score(app).number(prefix + "total_score");
    });
    return ranked;
}

void Database::seedScore(Account& account, std::uint32_t app, Tally tally) const {
    platform::FormFields fields{{"utc_month_and_year", currentMonth()}};
    for (const QString pattern : {"*", "*2", "monthly_*"}) {
        const auto set = [&](const char* name, std::uint32_t value) {
            // For total_score the patterns give total_score, total_score2 and monthly_total_score.
            // replace() changes its string in place, hence the copy.
            fields[QString(pattern).replace("*", name)] = QString::number(value);
        };
        set("total_score", tally.totalScore);
        set("high_score", tally.highScore);
        set("total_games", tally.totalGames);
        set("won_games", tally.wonGames);
    }
    account.scores[app] = {std::move(fields)};
}

void Database::seedRanking(std::uint32_t app, std::uint32_t count, Account* own, std::uint32_t ownPosition) {
    constexpr std::uint32_t POINTS_PER_WIN = 10;
    for (std::uint32_t position = 1; position <= count; ++position) {
        const QString number = QString::number(position);
        const QString email = "player" + number + "@example.test";
        // Positions start at 1, so the default ownPosition of 0 matches none. A second call finds
        // its players again by email and only scores them anew.
        Account* account = position == ownPosition ? own : findAccount(email);
        if (!account)
            account = &addAccount({.email = email, .userName = "Player " + number});
        // A count of 3 gives 3, 2 and 1 wins, so scores of 30, 20 and 10. Games are wins plus
        // non-negative terms, so never fewer than wins.
        const std::uint32_t wins = count - position + 1;
        seedScore(*account, app,
                  {.totalScore = wins * POINTS_PER_WIN,
                   .highScore = POINTS_PER_WIN,
                   .totalGames = wins + position % 7 + wins / 2,
                   .wonGames = wins});
    }
}

} // namespace fennick::test_server
