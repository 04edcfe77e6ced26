/*
 * Decodes the replies of the account routes and turns each into a closure that puts the result
 * into the shared account, a RankSet or AwardSet::instance(). All reading is done before the
 * closure is returned, because the UserAccountResponse does not live on until it runs; the
 * closures therefore hold values, not references to the reader. Until one runs, the records stay
 * as they were. It returns false when the reply is an error, and what a refusal does to the
 * records differs from route to route.
 */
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
    // ScoreBlock passes the visitor by value, and this reference lets all copies read from the
    // same reply. The values land directly in the visited score, which must not be const here.
    server::ResponseReader& reader;
    int index;

    void operator()(const QString& key, std::uint32_t& counter) const { counter = reader.getUnsigned(key, index); }
    void operator()(const QString& key, QDateTime& date) const { date = reader.getDate(key, index); }
};

} // namespace

// Tells three results apart by `id` and `activated`. Refused credentials leave 0 and true, an
// account that is not activated leaves 0 and false, and a success leaves the server's id and true.
UserAccountResponse::Apply UserAccountResponse::handleGetUserAccountResponse() {
    const bool notActivated = reader_.isNotActivated();
    std::function<void()> putRecord = [] {};
    if (!reader_.isError() && !notActivated)
        putRecord = readAccount();
    return [=, error = reader_.isError()] {
        // Comes before putRecord(), which sets the real id on success and does nothing otherwise.
        // putRecord() leaves `activated` alone, so that is set here.
        account().id = 0;
        account().activated = !notActivated;
        putRecord();
        return !error;
    };
}

UserAccountResponse::Apply UserAccountResponse::handleGetGuestAccountResponse() {
    if (reader_.isError()) {
        return [] {
            account().id = 0;
            account().activated = true;
            return false;
        };
    }
    // The capture calls readAccount() at once, while the reader is still there; only the
    // assignment to the account waits.
    return [putRecord = readAccount()] {
        putRecord();
        account().activated = true;
        return true;
    };
}

UserAccountResponse::Apply UserAccountResponse::handleCreateGuestAccountResponse() {
    if (reader_.isError()) {
        return [] {
            account().id = 0;
            return false;
        };
    }
    return [putRecord = readAccount()] {
        putRecord();
        // The password is not part of what readAccount() takes over, so it is set here. This has
        // to follow putRecord(), which supplies the new guest's address.
        account().setAuthentication(account().email, EmailAddress::GUEST_PASSWORD);
        account().activated = true;
        return true;
    };
}

UserAccountResponse::Apply UserAccountResponse::handleCreateUserAccountResponse() {
    const bool error = reader_.isError();
    // Only the id is taken from the reply; the names and credentials in the account are already
    // those that the form sent. A refusal stores 0, which means no account.
    const std::uint32_t id = error ? 0 : reader_.getUnsigned(ID);
    return [=] {
        account().id = id;
        return !error;
    };
}

UserAccountResponse::Apply UserAccountResponse::handleActivateUserAccountResponse() {
    // handleUpdateResponse() decodes now, and its closure runs inside this one. A success thus
    // sets `modified` as well, while a refusal sets `activated` to false and keeps the old time
    // stamp.
    return [update = handleUpdateResponse()] {
        account().activated = update();
        return account().activated;
    };
}

UserAccountResponse::Apply UserAccountResponse::handleRemoveUserAccountResponse() {
    return [error = reader_.isError()] {
        if (!error)
            account().reset();
        return !error;
    };
}

// Shared by every route whose reply matters only for its time stamp. On a refusal `modified` keeps
// its value, which lets a caller detect success by comparing it with the one from before.
UserAccountResponse::Apply UserAccountResponse::handleUpdateResponse() {
    if (reader_.isError())
        return [] { return false; };
    return [modified = reader_.getDateTime(MODIFIED)] {
        account().modified = modified;
        return true;
    };
}

UserAccountResponse::Apply UserAccountResponse::handleSendResponse() {
    return [error = reader_.isError()] { return !error; };
}

UserAccountResponse::Apply UserAccountResponse::handleGetRankingResponse(const std::shared_ptr<RankSet>& rankSet) {
    // An earlier attempt may have filled it since this one went out.
    if (reader_.isError()) {
        return [rankSet] {
            rankSet->reset();
            return false;
        };
    }
    // A copy, so that decoding does not touch the set. readPaging() must come before
    // readRecords(), which is given the resultsPerPage of this copy.
    server::Paging paging = rankSet->paginator;
    reader_.readPaging(paging);
    // Captures by reference, which is enough because readRecords() calls it before this method
    // returns; the closure below keeps only the finished ranks.
    const auto readRank = [&](int index) {
        Rank rank(rankSet->scoreType());
        rank.userName = reader_.getText(USER_NAME, index, UserAccount::MAX_USER_NAME_LENGTH);
        readScore(rank.score, index);
        return rank;
    };
    // Mutable so that the ranks can be moved out, which makes the closure good for a single run.
    // The paginator is assigned after reset(), so the paging of this reply is what remains.
    return [rankSet, paging, ranks = reader_.readRecords(readRank, paging.resultsPerPage)]() mutable {
        rankSet->reset();
        rankSet->paginator = paging;
        for (Rank& rank : ranks)
            rankSet->addRank(std::move(rank));
        return true;
    };
}

UserAccountResponse::Apply UserAccountResponse::handleGetAwardsResponse() {
    if (reader_.isError()) {
        return [] {
            // Awards from before are kept. The empty set is only for the case that there were
            // none, so that AwardSet::instance() is set after a refusal too.
            if (!AwardSet::instance())
                AwardSet::setInstance(std::make_shared<AwardSet>());
            return false;
        };
    }
    const auto readAward = [&](int index) {
        Award award{.id = reader_.getUnsigned("app", index),
                    .utcMonthAndYear = reader_.getDate(ScoreBlock::UTC_MONTH_AND_YEAR, index),
                    .pos = reader_.getUnsigned("pos", index)};
        ScoreBlock::visitSlot(award.points, award.games, FieldReader{reader_, index});
        return award;
    };
    // There are no pages here, so the limit is the largest value that the type holds.
    auto awards = reader_.readRecords(readAward, std::numeric_limits<std::uint32_t>::max());
    return [awards = std::move(awards)]() mutable {
        const auto set = std::make_shared<AwardSet>();
        for (Award& award : awards)
            set->addAward(std::move(award));
        // Put in place only once it is filled, so that AwardSet::instance() does not show a set
        // with part of the awards.
        AwardSet::setInstance(set);
        return true;
    };
}

// The parameter `account` hides the function of that name: the names go into the record passed in,
// not into the current account. The prefix stands before all three keys.
void UserAccountResponse::readNames(server::ResponseReader& reader, UserAccount& account, const QString& prefix,
                                    int index) {
    account.firstName = reader.getText(prefix + FIRST_NAME, index, UserAccount::MAX_NAME_LENGTH);
    account.lastName = reader.getText(prefix + LAST_NAME, index, UserAccount::MAX_NAME_LENGTH);
    account.userName = reader.getText(prefix + USER_NAME, index, UserAccount::MAX_USER_NAME_LENGTH);
}

std::function<void()> UserAccountResponse::readAccount() {
    UserAccount record;
    record.id = reader_.getUnsigned(ID);
    record.state = static_cast<UserState>(reader_.getInteger(STATE));
    record.email = reader_.getText("email", server::ResponseReader::PLAIN, UserAccount::MAX_EMAIL_LENGTH);
    readNames(reader_, record);
    record.dateOfBirth = reader_.getDate("date_of_birth");
    readScore(record.onlineScore);
    readScore(record.offlineScore);
    record.created = reader_.getDateTime("created");
    record.modified = reader_.getDateTime(MODIFIED);
    // Copies field by field, because assigning the whole record would also overwrite the password,
    // the generation, `activated`, the changed credentials and the undo stock with those of a
    // fresh account.
    return [record = std::move(record)] {
        UserAccount& current = account();
        current.id = record.id;
        current.state = record.state;
        current.email = record.email;
        current.firstName = record.firstName;
        current.lastName = record.lastName;
        current.userName = record.userName;
        current.dateOfBirth = record.dateOfBirth;
        current.onlineScore = record.onlineScore;
        current.offlineScore = record.offlineScore;
        current.created = record.created;
        current.modified = record.modified;
    };
}

// Reads the keys in the order of ScoreBlock::visit(), which the upload uses as well, so a field
// added there is both sent and read. The number of slots read comes from the score's own
// monthlyIndex().
void UserAccountResponse::readScore(Score& score, int index) {
    ScoreBlock::visit(score, FieldReader{reader_, index});
}

} // namespace fennick::accounts
