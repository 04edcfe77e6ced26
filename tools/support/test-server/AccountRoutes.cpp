/*
 * Answers the account requests of a test server from an in-memory database. accountRoutes maps
 * each path to a function that reads the form, changes or reads an account, and returns a reply as
 * text. Routes wrapped in authenticated get the account that the credentials name; the others look
 * one up or create one themselves. Changes that a client should notice go through touch, which
 * moves the account's stamp on. Codes and passwords are delivered by adding to the database's
 * mails.
 */
#include "test-server/Routes.h"

#include <algorithm>

namespace fennick::test_server {

namespace {

constexpr auto MONTH = "utc_month_and_year";

/// The account that the form's credentials name, active or not.
Account* identify(Database& database, const Form& form) {
    // An unknown address and a wrong password both give null, so the caller sees the same error
    // for either.
    Account* account = database.findAccount(form.text("email"));
    return account && account->password == form.text("password") ? account : nullptr;
}

/// Makes a route of one that serves only a caller with valid credentials.
template <QString (*serve)(Database&, const Form&, Account&)>
QString authenticated(Database& database, const Form& form) {
    // The handler is a template argument, which makes each instance a plain function with the same
    // signature as the unwrapped routes.
    Account* account = identify(database, form);
    return account ? serve(database, form, *account) : ERROR_REPLY;
}

/// The client judges a change by a later stamp, and stamps count whole seconds.
QString touch(const Database& database, Account& account) {
    // With a stamp of 12:00:05 and a clock at 12:00:05 the new stamp is 12:00:06; with the clock
    // at 12:00:09 it is 12:00:09. Several changes within one second therefore push the stamp ahead
    // of the clock.
    account.modified = std::max(database.now, account.modified.addSecs(1));
    return Payload().add("modified", account.modified).reply();
}

/// Six digits that differ from mail to mail and are the same in every run.
QString nextSecret(const Database& database) {
    // With no mail sent yet this gives 100000 + 482717 = 582717; with one, 965434 % 900000 = 65434
    // gives 165434. The number depends on the count of mails alone, so a caller must add its mail
    // before another secret is made.
    return QString::number(100'000 + (database.mails.size() + 1) * 482'717 % 900'000);
}

// A new code replaces the former one, which is no longer accepted from then on.
void mailActivationCode(Database& database, Account& account) {
    account.activationCode = nextSecret(database);
    database.mails.push_back({account.email, "Your activation code", account.activationCode});
}

void addScoreBlock(Payload& payload, const Account& account, std::uint32_t app, bool offline) {
    const Form& score = account.score(app);
    const auto addNumbers = [&](const auto& keys, const QString& prefix, const QString& suffix) {
        for (const char* key : keys)
            payload.add(prefix + key + suffix, score.number(prefix + key + suffix));
    };
    // The number of players is appended to each tally key: 2 for online play, and 2, 3 and 4 for
    // offline play. The monthly tallies carry a prefix instead, and the streaks carry neither.
    for (int players = 2; players <= (offline ? 4 : 2); ++players)
        addNumbers(TALLY_KEYS, {}, QString::number(players));
    payload.add(MONTH, score.text(MONTH));
    addNumbers(TALLY_KEYS, "monthly_", {});
    addNumbers(STREAK_KEYS, {}, {});
}

QString accountRecord(const Account& account, std::uint32_t onlineApp) {
    Payload payload;
    payload.add("id", account.id)
        .add("state", account.state)
        .add("email", account.email)
        .add("first_name", account.firstName)
        .add("last_name", account.lastName)
        .add("user_name", account.userName)
        .add("date_of_birth", account.dateOfBirth);
    addScoreBlock(payload, account, onlineApp, false);
    // Offline results are kept under the app's number times the factor. Apart from the tallies for
    // three and four players, both blocks use the same keys, with the online block first.
    addScoreBlock(payload, account, onlineApp * OFFLINE_APP_FACTOR, true);
    return payload.add("created", account.created).add("modified", account.modified).reply();
}

// Works on a copy, so a stored account stays as it is until the caller has accepted the result.
// All four values are overwritten, and an empty field clears the old one.
Account withPersonalData(Account account, const Form& form) {
    account.userName = form.text("user_name");
    account.firstName = form.text("first_name");
    account.lastName = form.text("last_name");
    account.dateOfBirth = form.text("date_of_birth");
    return account;
}

/// An account needs credentials, an address and a user name of its own, and values that fit on a line.
bool acceptable(const Database& database, const Account& account) {
    const auto clashes = [&](const auto& entry) {
        const Account& other = entry.second;
        const bool sameName = !account.userName.isEmpty() && other.userName == account.userName;
        // The comparison of ids keeps an updated copy from clashing with its own stored entry.
        // Empty user names do not clash, since guests are created without one.
        return other.id != account.id && (other.email == account.email || sameName);
    };
    // Joined so that one search finds a line break in any of them.
    const QString values =
        account.email + account.userName + account.firstName + account.lastName + account.dateOfBirth;
    return !account.email.isEmpty() && !account.password.isEmpty() && !values.contains(u'\n') &&
           std::ranges::none_of(database.accounts, clashes);
}

QString get(Database&, const Form& form, Account& account) {
    // Valid credentials are not enough here: until its code has been confirmed, the account gets a
    // reply that differs from the general error.
    return account.activated ? accountRecord(account, form.number("app")) : NOT_ACTIVATED_REPLY;
}

QString getGuest(Database&, const Form& form, Account& account) {
    return account.guest ? accountRecord(account, form.number("app")) : ERROR_REPLY;
}

QString createGuest(Database& database, const Form& form) {
    // A guest gets no activation mail, and the reply is the same full record that getGuest gives.
    const Account guest{.email = form.text("email"), .password = form.text("password"), .guest = true};
    return acceptable(database, guest) ? accountRecord(database.addAccount(guest), ONLINE_APP) : ERROR_REPLY;
}

QString create(Database& database, const Form& form) {
    const Account wanted =
        withPersonalData({.email = form.text("email"), .password = form.text("password"), .activated = false}, form);
    // Checked before anything is stored, so a refused request leaves neither an account nor a mail
    // behind.
    if (!acceptable(database, wanted))
        return ERROR_REPLY;
    Account& account = database.addAccount(wanted);
    mailActivationCode(database, account);
    return Payload().add("id", account.id).reply();
}

QString update(Database& database, const Form& form, Account& account) {
    Account changed = withPersonalData(account, form);
    // The form's "email" is the current address, by which the caller was identified, so a new one
    // comes in a field of its own. An empty field keeps the old address; the password works alike.
    if (const QString email = form.text("changed_email"); !email.isEmpty())
        changed.email = email;
    if (const QString password = form.text("changed_password"); !password.isEmpty())
        changed.password = password;
    if (!acceptable(database, changed))
        return ERROR_REPLY;
    // Stored in one step, so a refused update changes nothing. The stamp has to follow, because
    // the copy still carries the old one and would overwrite it.
    account = changed;
    return touch(database, account);
}

QString activate(Database& database, const Form& form) {
    Account* account = database.findAccount(form.text("email"));
    // The mailed code takes the place of the password here. An account without a code is refused
    // before the comparison, or an empty field would match it.
    if (!account || account->activationCode.isEmpty() || account->activationCode != form.text("activation_code"))
        return ERROR_REPLY;
    account->activated = true;
    return touch(database, *account);
}

QString sendActivationCode(Database& database, const Form& form) {
    Account* account = database.findAccount(form.text("email"));
    // Once activated, an account gets no further codes.
    if (!account || account->activated)
        return ERROR_REPLY;
    mailActivationCode(database, *account);
    return Payload().reply();
}

QString sendNewPassword(Database& database, const Form& form) {
    Account* account = database.findAccount(form.text("email"));
    if (!account || account->guest)
        return ERROR_REPLY;
    // The old password stops working at once. If this is the database's first mail, the new one is
    // "new-582717". Guests have been refused above.
    account->password = "new-" + nextSecret(database);
    database.mails.push_back({account->email, "Your new password", account->password});
    return Payload().reply();
}

QString removeAccount(Database& database, const Form&, Account& account) {
    // The account reference dies with the entry, so nothing may use it after this line.
    database.accounts.erase(std::uint32_t(account.id));
    return Payload().reply();
}

QString updateState(Database& database, const Form& form, Account& account) {
    // A text that is not a number gives state 0.
    account.state = form.text("state").toInt();
    return touch(database, account);
}

QString updateScore(Database& database, const Form& form, Account& account) {
    // The whole form becomes the score for this app and replaces the former one, so the client has
    // to send every figure each time.
    account.scores[form.number("app")] = form;
    // This is how the others learn that a player has booked an online game.
    if (form.number("app") < OFFLINE_APP_FACTOR)
        account.state = Account::INACTIVE;
    return touch(database, account);
}

/// Counted from 1; 0 for an account that is not ranked.
std::uint32_t positionIn(const std::vector<const Account*>& ranking, const Account& account) {
    // Compares addresses, not contents, so the ranking must point into the same database as the
    // account.
    const auto found = std::ranges::find(ranking, &account);
    return found == ranking.end() ? 0 : static_cast<std::uint32_t>(found - ranking.begin()) + 1;
}

QString getRanking(Database& database, const Form& form, Account& account) {
    const std::uint32_t app = form.number("app");
    // Ranking type 1 is confined to the month that the form names.
    const auto ranking = database.ranking(app, form.number("ranking_type") == 1 ? form.text(MONTH) : QString());
    Payload payload;
    const Page page = addPaging(payload, form, ranking.size(), positionIn(ranking, account));
    for (std::size_t row = page.begin; row < page.end; ++row) {
        const Account& ranked = *ranking[row];
        // Records are numbered from 0 on every page: on a page that begins at row 20, row 20 is
        // record 0. An account without a user name appears under its id, such as "ID 7".
        payload.beginRecord(row - page.begin)
            .add("user_name", ranked.userName.isEmpty() ? "ID " + QString::number(ranked.id) : ranked.userName);
        addScoreBlock(payload, ranked, app, app >= OFFLINE_APP_FACTOR);
    }
    return payload.reply();
}

std::vector<Award> placesOfLastMonth(const Database& database, const Form& form, const Account& account) {
    std::vector<Award> awards;
    // An app without games in its monthly tally earns no award. For the others the position comes
    // from the ranking of the month stored with the score, and is 0 if the account isn't ranked
    // there.
    for (const std::uint32_t app : {form.number("app_with_suffix"), form.number("app")}) {
        const Form& score = account.score(app);
        const Tally tally{score.number("monthly_total_score"), score.number("monthly_high_score"),
                          score.number("monthly_total_games"), score.number("monthly_won_games")};
        if (tally.totalGames > 0)
            awards.push_back(
                {app, score.text(MONTH), positionIn(database.ranking(app, score.text(MONTH)), account), tally});
    }
    return awards;
}

QString getAwards(Database& database, const Form& form, Account& account) {
    // Awards stored with the account take precedence; the places are worked out from its scores
    // only when there are none.
    const auto awards = account.awards.empty() ? placesOfLastMonth(database, form, account) : account.awards;
    Payload payload;
    for (std::size_t index = 0; const Award& award : awards) {
        payload.beginRecord(index++)
            .add("app", award.app)
            .add(MONTH, award.month)
            .add("pos", award.pos)
            .add("total_score", award.tally.totalScore)
            .add("high_score", award.tally.highScore)
            .add("total_games", award.tally.totalGames)
            .add("won_games", award.tally.wonGames);
    }
    return payload.reply();
}

} // namespace

// A handler that takes an Account needs the authenticated wrapper. The plain entries serve callers
// who have no account yet, or who can't prove theirs by a password.
Routes accountRoutes() {
    return {
        {"/userAccounts/get", authenticated<get>},
        {"/userAccounts/getGuest", authenticated<getGuest>},
        {"/userAccounts/createGuest", createGuest},
        {"/userAccounts/create", create},
        {"/userAccounts/update", authenticated<update>},
        {"/userAccounts/activate", activate},
        {"/userAccounts/sendActivationCode", sendActivationCode},
        {"/userAccounts/sendNewPassword", sendNewPassword},
        {"/userAccounts/remove", authenticated<removeAccount>},
        {"/userAccounts/updateState", authenticated<updateState>},
        {"/userAccounts/updateScore", authenticated<updateScore>},
        {"/userAccounts/getRanking", authenticated<getRanking>},
        {"/userAccounts/getAwards", authenticated<getAwards>},
    };
}

} // namespace fennick::test_server
