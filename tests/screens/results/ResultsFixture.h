// What the tests of the result and statistics screens share.
#pragma once

#include "accounts/Authentication.h"
#include "accounts/PendingOfflineScore.h"
#include "accounts/routes/UserAccountConnection.h"
#include "support/AppFixture.h"
#include "support/gui/ScriptedVideo.h"

#include <QRegularExpression>

namespace fennick::test {

class ResultsFixture : public AppFixture {
protected:
    using Routes = accounts::UserAccountConnection;
    using Fault = test_server::Fault;

    static accounts::UserAccount& account() { return accounts::Authentication::userAccount(); }
    static accounts::PendingOfflineScore& pending() { return accounts::PendingOfflineScore::instance(); }

    test_server::Account& signOnAsTom() { return signOnAs({.email = "tom@example.test", .userName = "Tom"}); }

    static void keepOneToken() {
        while (account().undoLastMoveSet.numItems() > 1)
            account().undoLastMoveSet.removeItem();
        account().undoLastMoveSet.exportToSettings();
    }

    /// The texts within the first T, joined by "|".
    template <class T>
    QString textOf() const {
        const auto element = find<T>();
        return element ? texts(element.get()).filter(QRegularExpression(".")).join(u'|') : "(none)";
    }
};

} // namespace fennick::test
