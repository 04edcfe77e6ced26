/*
 * Fills the form of each account route and passes it on with a handler for the reply. A form takes
 * its values from the account at the moment of the call, so a further attempt sends what the
 * account holds by then. All routes end in the private submit(), which splits the reply's way in
 * two: the handler decodes it into a closure, and only running that closure changes the records
 * and gives the outcome. A refusal counts as RESPONSE_COMPLETE unless the route passes
 * RESPONSE_ERROR.
 */
#include "accounts/routes/UserAccountConnection.h"

#include "accounts/Authentication.h"
#include "accounts/EmailAddress.h"
#include "accounts/routes/ScoreBlock.h"
#include "accounts/routes/UserAccountResponse.h"
#include "foundation/DateTime.h"
#include "foundation/appearance/AppAppearance.h"
#include "foundation/localization/Localization.h"

namespace fennick::accounts {

using foundation::AppAppearance;
using foundation::DateTime;
using foundation::Localization;
using server::FormFields;
using server::Outcome;
using Response = UserAccountResponse;

namespace {

constexpr auto APP = "app";
constexpr auto EMAIL = "email";
constexpr auto PASSWORD = "password";
constexpr auto LOCALE = "locale";

// Const, because forms only take from the account; the handlers in UserAccountResponse are what
// changes it.
const UserAccount& account() {
    return Authentication::userAccount();
}

// Gives the app id that a form names for a score type. Anything but OFFLINE maps to the online id.
QString appOf(ScoreType scoreType) {
    return QString::number(scoreType == Score::OFFLINE ? AppAppearance::offlineId() : AppAppearance::onlineId());
}

FormFields withCredentials(FormFields fields) {
    fields.insert({{EMAIL, account().email}, {PASSWORD, account().password()}});
    return fields;
}

// Adds the credentials too, so a form built with this needs no withCredentials() of its own.
FormFields withPersonalData(FormFields fields) {
    fields.insert({{Response::USER_NAME, account().userName},
                   {Response::FIRST_NAME, account().firstName},
                   {Response::LAST_NAME, account().lastName},
                   {"date_of_birth", DateTime::convertDateToDbString(account().dateOfBirth)}});
    return withCredentials(std::move(fields));
}

/// Writes the fields that ScoreBlock visits.
struct FieldWriter {
    // A reference, because ScoreBlock hands its visitor on by value: every copy still writes into
    // the one form, which has to outlive the visit.
    FormFields& fields;

    void operator()(const QString& key, std::uint32_t counter) const { fields[key] = QString::number(counter); }
    void operator()(const QString& key, const QDateTime& date) const {
        fields[key] = DateTime::convertDateToDbString(date);
    }
};

} // namespace

void UserAccountConnection::submitGetUserAccount() {
    submit(ROUTE_GET_USER_ACCOUNT, withCredentials({{APP, appOf(Score::ONLINE)}}),
           &Response::handleGetUserAccountResponse);
}

void UserAccountConnection::submitGetGuestAccount() {
    submit(ROUTE_GET_GUEST_ACCOUNT, withCredentials({{APP, appOf(Score::ONLINE)}}),
           &Response::handleGetGuestAccountResponse);
}

void UserAccountConnection::submitCreateGuestAccount() {
    // Leaves out withCredentials(), since the guest does not exist yet. The account stays
    // untouched until the reply, whose handler stores the same GUEST_PASSWORD that is sent here;
    // the two must stay equal.
    submit(ROUTE_CREATE_GUEST_ACCOUNT, {{EMAIL, EmailAddress::guestEmail()}, {PASSWORD, EmailAddress::GUEST_PASSWORD}},
           &Response::handleCreateGuestAccountResponse);
}

void UserAccountConnection::submitCreateUserAccount() {
    submit(ROUTE_CREATE_USER_ACCOUNT, withPersonalData({{LOCALE, Localization::code()}}),
           &Response::handleCreateUserAccountResponse);
}

void UserAccountConnection::submitUpdateUserAccount() {
    // The current credentials and the changed ones travel side by side under different keys. The
    // handler records only the new time stamp, so taking over the changed ones is left to the
    // caller.
    submit(
        ROUTE_UPDATE_USER_ACCOUNT,
        withPersonalData({{"changed_email", account().changedEmail}, {"changed_password", account().changedPassword}}),
        &Response::handleUpdateResponse);
}

void UserAccountConnection::submitActivateUserAccount(const QString& email, const QString& activationCode) {
    // Identified by address and code alone, without a password. The reply nevertheless sets
    // `activated` on the current account.
    submit(ROUTE_ACTIVATE_USER_ACCOUNT, {{EMAIL, email}, {"activation_code", activationCode}},
           &Response::handleActivateUserAccountResponse);
}

void UserAccountConnection::submitSendActivationCode(const QString& email) {
    // The handler writes to no record, so a refusal would go unnoticed if it completed; hence
    // RESPONSE_ERROR.
    submit(ROUTE_SEND_ACTIVATION_CODE, {{EMAIL, email}, {LOCALE, Localization::code()}}, &Response::handleSendResponse,
           Outcome::RESPONSE_ERROR);
}

void UserAccountConnection::submitSendNewPassword(const QString& email) {
    submit(ROUTE_SEND_NEW_PASSWORD, {{EMAIL, email}, {LOCALE, Localization::code()}}, &Response::handleSendResponse,
           Outcome::RESPONSE_ERROR);
}

void UserAccountConnection::submitRemoveUserAccount() {
    submit(ROUTE_REMOVE_USER_ACCOUNT, withCredentials({}), &Response::handleRemoveUserAccountResponse);
}

void UserAccountConnection::submitUpdateUserState() {
    // The state travels as its number, so ACTIVE is sent as "2".
    submit(ROUTE_UPDATE_USER_STATE,
           withCredentials({{Response::STATE, QString::number(static_cast<int>(account().state))}}),
           &Response::handleUpdateResponse);
}

void UserAccountConnection::submitUpdateScore(ScoreType scoreType) {
    const Score& score = account().score(scoreType);
    const Points overallPoints = score.pointsAt(Score::INDEX_OVERALL);
    const Games overallGames = score.gamesAt(Score::INDEX_OVERALL);
    FormFields fields = withCredentials({{APP, appOf(scoreType)}});
    // The overall counters go under the bare keys, such as total_score. The slot keys of the block
    // that follows carry a suffix or a prefix, for example total_score3 where playersOfSlot()
    // gives 3, or monthly_total_score, so neither call overwrites the other's fields.
    ScoreBlock::visitSlot(overallPoints, overallGames, FieldWriter{fields});
    ScoreBlock::visit(score, FieldWriter{fields});
    // Needed because ScoreUpdateRequest is never stale and so still takes a late reply. The
    // generation is copied now and compared when the reply is decoded: if 7 was copied and a reset
    // has since made it 8, handleSendResponse() only passes on whether the server agreed, and
    // `modified` stays as it is.
    const auto handler = [generation = account().generation()](Response& response) -> Response::Apply {
        // The time stamp of a late reply is not that of the account that is signed on by then.
        if (generation == account().generation())
            return response.handleUpdateResponse();
        return response.handleSendResponse();
    };
    submit(ROUTE_UPDATE_SCORE, std::move(fields), handler, Outcome::RESPONSE_ERROR);
}

void UserAccountConnection::submitGetRanking(ScoreType scoreType, RankingType rankingType,
                                             std::shared_ptr<RankSet> rankSet) {
    // Reads the paginator before the set is moved into the handler below; after that move the
    // pointer is empty.
    FormFields fields = withCredentials(pagingFields(rankSet->paginator));
    fields[APP] = appOf(scoreType);
    fields["ranking_type"] = QString::number(static_cast<int>(rankingType));
    // Only the monthly ranking names a month, and it is the current one in UTC.
    if (rankingType == MONTHLY_RANKING)
        fields[ScoreBlock::UTC_MONTH_AND_YEAR] = DateTime::convertDateToDbString(currentUtcMonth());
    // The handler shares ownership of the set, so it is still there when the reply comes, even if
    // RankSet::instance() has been replaced meanwhile.
    submit(ROUTE_GET_RANKING, std::move(fields),
           [rankSet = std::move(rankSet)](Response& response) { return response.handleGetRankingResponse(rankSet); });
}

void UserAccountConnection::submitGetAwards() {
    // Asks for the awards of both apps at once, the online id under one key and the offline id
    // under the other.
    submit(ROUTE_GET_AWARDS, withCredentials({{APP, appOf(Score::ONLINE)}, {"app_with_suffix", appOf(Score::OFFLINE)}}),
           &Response::handleGetAwardsResponse, Outcome::RESPONSE_ERROR);
}

void UserAccountConnection::submit(const char* route, FormFields fields, Handler handler, Outcome onRefusal) {
    submitRequest(route, std::move(fields), [handler = std::move(handler), onRefusal](server::ResponseReader& reader) {
        Response response(reader);
        // `response` ends with this return, so the closure that the handler gives back must own
        // whatever it needs and must not refer to the Response.
        return [apply = handler(response), onRefusal] { return apply() ? Outcome::RESPONSE_COMPLETE : onRefusal; };
    });
}

} // namespace fennick::accounts
