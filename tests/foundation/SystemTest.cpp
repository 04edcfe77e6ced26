/*
 * The fixture's clock and device stand in for the real ones, so the tests can fix the time, the
 * system's name and the network interfaces and compare the exact texts made from them.
 */
#include "foundation/SystemCapabilities.h"
#include "foundation/SystemLogging.h"
#include "support/Fixture.h"

namespace fennick::foundation {
namespace {

using SystemTest = test::Fixture;

TEST_F(SystemTest, TheLogRecordsOnlyWhileEnabled) {
    clock.setCurrentDateTime(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3)));
    SystemLogging::addEntry("dropped");
    SystemLogging::setEnabled(true);
    SystemLogging::addEntry("first", "Deal");
    SystemLogging::addEntry("second");
    // The entry made before enabling is gone for good. The optional second argument goes before
    // the text, and each entry ends with a carriage return.
    EXPECT_EQ(SystemLogging::showEntries(), "[09:05:03] Deal - first\r[09:05:03] second\r");
}

TEST_F(SystemTest, WindowsIsKnownByItsName) {
    EXPECT_FALSE(SystemCapabilities::windowsOS());
    device.osName = "Windows 10";
    EXPECT_TRUE(SystemCapabilities::windowsOS());
}

TEST_F(SystemTest, ListsTheActiveInterfacesThatHaveHardware) {
    EXPECT_FALSE(NetworkInformation::activeNetworksFound());
    EXPECT_EQ(NetworkInformation::formatActiveNetworkInterfaces(true), "-");
    device.networkInterfaces = [] {
        // lo has no hardware address and eth1 is not active, so both drop out. The numbering
        // counts what is left: wlan0 is 2, not 4. Here the carriage return only separates entries
        // and does not end the last.
        return std::vector<platform::NetworkInterface>{
            {"lo", "", true}, {"eth0", "AA", true}, {"eth1", "BB", false}, {"wlan0", "CC", true}};
    };
    EXPECT_EQ(NetworkInformation::formatActiveNetworkInterfaces(true), "1. eth0 (AA)\r2. wlan0 (CC)");
    EXPECT_EQ(NetworkInformation::formatActiveNetworkInterfaces(false), "eth0 (AA)\rwlan0 (CC)");
}

} // namespace
} // namespace fennick::foundation
