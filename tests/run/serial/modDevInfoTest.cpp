// The port list: numbers found in names, kinds from words, the display order by kind, and the
// names composed from what the host reports.
#include "run/serial/modDevInfo.h"

#include "platform/SerialPortList.h"
#include "run/serial/PortResolver.h"

#include <gtest/gtest.h>

namespace {

// Only records reaches the port list. The node, group, super-user and process queries all answer
// empty or false.
struct FakeLister final : SerialPortLister {
    std::vector<SerialPortRecord> records;
    std::vector<SerialPortRecord> ports() const override { return records; }
    SerialNodeFacts node(const QString&) const override { return {}; }
    bool userInGroup(const QString&) const override { return false; }
    bool superUser() const override { return false; }
    bool processRunning(const QString&) const override { return false; }
};

TEST(DevInfo, ComNumberAndPortTypeFromNames)
{
    // A name gives the number after COM, read without regard to case and up to the first
    // non-digit. Type 1 goes with USB names, 2 with Bluetooth ones and 0 with the rest. COM with
    // no digits, a name without COM, and digits beyond an int (3000000000 is over 2147483647) all
    // give 0.
    const struct {
        const char* name;
        int number, type;
    } cases[] = {{"USB Serial Device (COM5)", 5, 1},
                 {"Standard Serial over Bluetooth link (COM7)", 7, 2},
                 {"Communications Port (COM1)", 1, 0},
                 {"com12x3", 12, 0},
                 {"COM", 0, 0},
                 {"Printer", 0, 0},
                 {"COM99999999999999999999", 0, 0},
                 {"COM3000000000", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(modDevInfo::pComNumber(QString::fromLatin1(c.name)), c.number);
        EXPECT_EQ(modDevInfo::pPortType(QString::fromLatin1(c.name)), c.type);
    }
}

TEST(DevInfo, ListsUsbThenBluetoothThenOthersWithResolverNumbers)
{
    FakeLister lister;
    // Three host ports and one resolver entry make four lines. The USB port comes first, then the
    // Bluetooth one, then the plain serial port, each with the COM number and name the expected
    // lines show. The resolver's entry comes last under its own number 5.
    lister.records = {{QStringLiteral("/dev/ttyS0"), {}, {}, {}, false, 0, 0},
                      {QStringLiteral("/dev/rfcomm0"), QStringLiteral("phone"), {}, {}, false, 0, 0},
                      {QStringLiteral("/dev/ttyACM0"), QStringLiteral("CircuitPython CDC control"),
                       QStringLiteral("Adafruit"), QStringLiteral("DE61"), true, 0x239A, 0x80F4}};
    PortResolver resolver;
    resolver.setEntries({{5, QStringLiteral("/tmp/ttyQV")}});
    modDevInfo devices(lister, resolver);
    std::vector<QString> lines;
    EXPECT_EQ(devices.pEnumPorts(lines), 4);
    const std::vector<QString> expected = {
        QStringLiteral("COM1\tUSB Serial: CircuitPython CDC control (/dev/ttyACM0)"),
        QStringLiteral("COM33\tBluetooth: phone (/dev/rfcomm0)"),
        QStringLiteral("COM49\tSerial port (/dev/ttyS0)"),
        QStringLiteral("COM5\tPort 5 (/tmp/ttyQV)")};
    EXPECT_EQ(lines, expected);
}

TEST(DevInfo, NoPortsLeaveTheListEmpty)
{
    FakeLister lister;
    PortResolver resolver;
    // With no host ports and no resolver entries the count is 0 and nothing is added to lines.
    modDevInfo devices(lister, resolver);
    std::vector<QString> lines;
    EXPECT_EQ(devices.pEnumPorts(lines), 0);
    EXPECT_TRUE(lines.empty());
}

} // namespace
