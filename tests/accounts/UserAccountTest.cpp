/*
 * Checks which name an account shows, how guest addresses are built and recognised, and how the
 * undo stock is counted, stored and refilled. The stock's maximum is set through a static call, so
 * each test that uses a stock sets it first. Export and import carry the stock to and from the
 * settings, which a reset of the account leaves alone.
 */
#include "accounts/UserAccount.h"

#include "accounts/EmailAddress.h"
#include "foundation/settings/SettingsKeys.h"
#include "support/Fixture.h"

namespace fennick::accounts {
namespace {

using foundation::Settings;
using foundation::SettingsKeys;
using UserAccountTest = test::Fixture;

TEST_F(UserAccountTest, TakesTheFirstNameItHas) {
    UserAccount account;
    account.id = 17;
    account.email = "tom@example.test";
    EXPECT_EQ(account.externalName(), "ID 17");
    EXPECT_EQ(account.internalName(), "tom@example.test");

    // User name, first name, last name, expected result. "Ace" beats the real name; without it
    // "Tom" and "Lee" are joined, with no stray space if one is empty.
    const char* cases[][4] = {
        {"", "", "Lee", "Lee"}, {"", "Tom", "", "Tom"}, {"", "Tom", "Lee", "Tom Lee"}, {"Ace", "Tom", "Lee", "Ace"}};
    for (const auto& [userName, firstName, lastName, shown] : cases) {
        account.userName = userName;
        account.firstName = firstName;
        account.lastName = lastName;
        EXPECT_EQ(account.externalName(), shown);
        EXPECT_EQ(account.internalName(), shown);
    }
}

TEST_F(UserAccountTest, AGuestIsKnownByPrefixAndDomain) {
    // These milliseconds reappear as upper-case hexadecimal digits in the guest address, so the
    // clock must be set before the id is generated.
    clock.setCurrentDateTime(QDateTime::fromMSecsSinceEpoch(0x19A0B1C2D3E));
    UniqueId::setInstance(UniqueId::generate());
    const QString domain = EmailAddress::GUEST_DOMAIN_PART;

    EXPECT_EQ(EmailAddress::guestEmail(), "guest19A0B1C2D3E@" + domain);
    EXPECT_TRUE(EmailAddress::isGuest(EmailAddress::guestEmail()));
    EXPECT_FALSE(EmailAddress::isGuest("guest1@elsewhere.test"));
    EXPECT_FALSE(EmailAddress::isGuest("tom@" + domain));
}

TEST_F(UserAccountTest, TheUndoStockRunsOutIsStoredAndIsRefilledByAReset) {
    loadSettings();
    UndoLastMoveSet::setMaxItems(3);
    UserAccount account;
    UndoLastMoveSet& stock = account.undoLastMoveSet;
    // The fourth removal exceeds the maximum of 3 and must leave the stock empty.
    for (int undo = 0; undo < 4; ++undo)
        stock.removeItem();
    EXPECT_TRUE(stock.empty());
    stock.exportToSettings();

    account.reset();
    EXPECT_TRUE(stock.fullyEquipped());
    loadSettings();
    stock.importFromSettings();
    EXPECT_TRUE(stock.empty());

    // A stored 7 is cut down to the maximum of 3.
    Settings::set(SettingsKeys::NUM_UNDO_LAST_MOVE, 7);
    stock.importFromSettings();
    EXPECT_EQ(stock.numItems(), 3U);
}

TEST_F(UserAccountTest, AnUnlimitedUndoStockNeverRunsOut) {
    // A maximum of 0 means unlimited: the count stays 0, yet the stock is full and not empty.
    UndoLastMoveSet::setMaxItems(0);
    UndoLastMoveSet stock;
    stock.removeItem();
    EXPECT_FALSE(stock.empty());
    EXPECT_TRUE(stock.fullyEquipped());
    EXPECT_EQ(stock.numItems(), 0U);
}

} // namespace
} // namespace fennick::accounts
