#pragma once

// Gives a fixture a game server that runs on the manual clock:
//
//     class RankingsTest : public test::WithServer<test::StageFixture> {};
//
//     auto& me = signOnAs({.email = "tom@example.test", .userName = "Tom"});
//     server.data()->seedRanking(test_server::OFFLINE_APP, 130, &me, 45);
//     server.inject(test_server::Fault::refuse(), "/userAccounts/getAwards");
//     awaitReplies();

#include "accounts/Authentication.h"
#include "accounts/EmailAddress.h"
#include "foundation/appearance/AppAppearance.h"
#include "support/Fixture.h"
#include "test-server/EmbeddedServer.h"

namespace fennick::test {

template <class Base = Fixture, test_server::Wire wire = test_server::Wire::SOCKETS>
class WithServer : public Base {
protected:
    WithServer() {
        foundation::AppAppearance::setAppId(foundation::AppAppearance::FENNICK_ID);
        if (accounts::UniqueId::instance().isEmpty())
            accounts::UniqueId::setInstance(accounts::UniqueId::generate());
    }

    /// Lets time pass for this many exchanges in a row, none of them retried.
    void awaitReplies(int exchanges = 1) { this->clock.advance(exchanges * server.latency); }
    /// Lets time pass until a request has used up all its attempts, however they fail.
    void awaitRetries() { this->clock.advance(10s); }

    /// Registers an account and signs on with it. Returns the server's record.
    test_server::Account& signOnAs(const test_server::Account& account) {
        test_server::Account& record = server.data()->addAccount(account);
        accounts::Authentication::userAccount().reset();
        accounts::Authentication::signOn(record.guest, record.email, record.password);
        awaitReplies();
        return record;
    }

    test_server::Account& signOnAsGuest() {
        using accounts::EmailAddress;
        return signOnAs({.email = EmailAddress::guestEmail(), .password = EmailAddress::GUEST_PASSWORD, .guest = true});
    }

    /// After loadSettings(), call `server.connectApp()` again.
    test_server::EmbeddedServer server{wire};
};

} // namespace fennick::test
