#pragma once

// Two real players of one online session, each with a storage folder of its own, on a server that lives in the test.
// One of them is the player whom a test kills or quits at some moment; its guest account is known before its first
// start, so that the test can ask the server about it.

#include "accounts/EmailAddress.h"
#include "sandbox/Sandbox.h"
#include "support/GameSettings.h"
#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fennick::test {

class KilledPlayerTest : public testing::Test {
protected:
    static constexpr int NUM_PLAYERS = 2;
    static constexpr int KILLED = 1;
    /// One whose first deal is quickly won.
    static constexpr std::uint32_t SESSION_ID = 162;

    KilledPlayerTest() {
        const tools::Sandbox sandbox;
        for (int player = 0; player < NUM_PLAYERS; ++player)
            prepareOnlinePlayer(homeOf(player), player, NUM_PLAYERS, listener_.url());
        accounts::UniqueId::setInstance(QString::number(KILLED));
        killedEmail_ = accounts::EmailAddress::guestEmail();
        server_.data()->lastSessionId = SESSION_ID - 1;
    }

    [[nodiscard]] QString homeOf(int player) const { return homes_.filePath(QString::number(player)); }

    /// The next session is dealt as the first one was.
    void dealTheQuickSessionAgain() {
        const auto data = server_.data();
        data->sessions.erase(SESSION_ID);
        data->lastSessionId = SESSION_ID - 1;
    }

    QTemporaryDir homes_;
    test_server::GameServer server_;
    test_server::HttpListener listener_{server_};
    QString killedEmail_;
};

} // namespace fennick::test
