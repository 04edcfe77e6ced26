#include "accounts/routes/UserAccountResponse.h"

#include "accounts/Authentication.h"
#include "accounts/AwardSet.h"
#include "accounts/EmailAddress.h"
#include "accounts/routes/ScoreBlock.h"

namespace fennick::accounts {

namespace {

constexpr auto MODIFIED = "modified";

UserAccount& account() {
    return Authentication::userAccount();
}

/// Reads the fields that ScoreBlock visits.
struct FieldReader {
    server::ResponseReader& reader;
    int index;

    void operator()(const QString& key, std::uint32_t& counter) const { counter = reader.getUnsigned(key, index); }
    void operator()(const QString& key, QDateTime& date) const { date = reader.getDate(key, index); }
};

} // namespace

bool UserAccountResponse::handleGetUserAccountResponse() {
    account().id = 0;
    account().activated = !reader_.isNotActivated();
    if (reader_.isError())
        return false;
    if (account().activated)
        readAccount();
    return true;
}

bool UserAccountResponse::handleGetGuestAccountResponse() {
    account().id = 0;
    account().activated = true;
    if (reader_.isError())
        return false;
    readAccount();
    return true;
}

bool UserAccountResponse::handleCreateGuestAccountResponse() {
    account().id = 0;
    if (reader_.isError())
        return false;
    readAccount();
    account().setAuthentication(account().email, EmailAddress::GUEST_PASSWORD);
    account().activated = true;
    return true;
}

bool UserAccountResponse::handleCreateUserAccountResponse() {
    account().id = reader_.getUnsigned(ID);
    return !reader_.isError();
}

bool UserAccountResponse::handleActivateUserAccountResponse() {
    account().activated = handleUpdateResponse();
    return account().activated;
}

bool UserAccountResponse::handleRemoveUserAccountResponse() {
    if (reader_.isError())
        return false;
    account().reset();
    return true;
}

bool UserAccountResponse::handleUpdateResponse() {
    if (reader_.isError())
        return false;
    account().modified = reader_.getDateTime(MODIFIED);
    return true;
}

bool UserAccountResponse::handleSendResponse() {
    return !reader_.isError();
}

bool UserAccountResponse::handleGetRankingResponse(RankSet& rankSet) {
    // An earlier attempt may have filled it since this one went out.
    rankSet.reset();
    if (reader_.isError())
        return false;
    reader_.readPaging(rankSet.paginator);
    const auto readRank = [&](int index) {
        Rank rank(rankSet.scoreType());
        rank.userName = reader_.getKeyValue(USER_NAME, index);
        readScore(rank.score, index);
        return rank;
    };
    for (Rank& rank : reader_.readRecords(readRank))
        rankSet.addRank(std::move(rank));
    return true;
}

bool UserAccountResponse::handleGetAwardsResponse() {
    if (!reader_.isError() || !AwardSet::instance())
        AwardSet::setInstance(std::make_shared<AwardSet>());
    const auto readAward = [&](int index) {
        Award award{.id = reader_.getUnsigned("app", index),
                    .utcMonthAndYear = reader_.getDate(ScoreBlock::UTC_MONTH_AND_YEAR, index),
                    .pos = reader_.getUnsigned("pos", index)};
        ScoreBlock::visitSlot(award.points, award.games, FieldReader{reader_, index});
        return award;
    };
    for (Award& award : reader_.readRecords(readAward))
        AwardSet::instance()->addAward(std::move(award));
    return !reader_.isError();
}

void UserAccountResponse::readAccount() {
    UserAccount& record = account();
    record.id = reader_.getUnsigned(ID);
    record.state = static_cast<UserState>(reader_.getInteger(STATE).value_or(0));
    record.email = reader_.getKeyValue("email");
    record.firstName = reader_.getKeyValue(FIRST_NAME);
    record.lastName = reader_.getKeyValue(LAST_NAME);
    record.userName = reader_.getKeyValue(USER_NAME);
    record.dateOfBirth = reader_.getDate("date_of_birth");
    readScore(record.onlineScore);
    readScore(record.offlineScore);
    record.created = reader_.getDateTime("created");
    record.modified = reader_.getDateTime(MODIFIED);
}

void UserAccountResponse::readScore(Score& score, int index) {
    ScoreBlock::visit(score, FieldReader{reader_, index});
}

} // namespace fennick::accounts
