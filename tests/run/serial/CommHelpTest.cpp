// The connection window's help text and the serial device report that replaces the system's
// device manager.
#include "run/serial/CommHelp.h"

#include "platform/SerialPortList.h"
#include "run/serial/PortResolver.h"
#include "run/serial/modDevInfo.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Answers every host query from its public fields, so a test edits them and asks for the report
// again; node ignores its path, so every listed port gets the same facts.
struct FakeHost final : SerialPortLister {
    std::vector<SerialPortRecord> records;
    SerialNodeFacts facts;
    bool dialout = false;
    bool root = false;
    bool modemManager = false;
    std::vector<SerialPortRecord> ports() const override { return records; }
    SerialNodeFacts node(const QString&) const override { return facts; }
    // Membership holds only for group dialout and only while dialout is set, so any other group,
    // tty included, answers false.
    bool userInGroup(const QString& group) const override
    {
        return dialout && group == QStringLiteral("dialout");
    }
    bool superUser() const override { return root; }
    bool processRunning(const QString& name) const override
    {
        return modemManager && name == QStringLiteral("ModemManager");
    }
};

TEST(CommHelp, TheConnectionHelpHasItsCaptionTopicsAndRules)
{
    const HelpPopupText help = pConnectionHelp();
    EXPECT_EQ(help.caption, QStringLiteral("Chip/Hardware Connection"));
    EXPECT_EQ(help.lines, 42);
    // Lines are joined with CR LF, so splitting on it must give exactly the count that help.lines
    // reports.
    const QStringList lines = help.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 42);
    EXPECT_EQ(lines[0], QStringLiteral("  The following Help/Troubleshooting topics appear below:"));
    EXPECT_EQ(lines[5], QString()) << "an empty line gets no blank";
    EXPECT_EQ(lines[7], QStringLiteral("  ") + QString(73, '-'));
    EXPECT_TRUE(help.text.contains(QStringLiteral("dialout")));
    EXPECT_TRUE(help.text.contains(QStringLiteral("ModemManager")));
    EXPECT_TRUE(help.text.contains(QStringLiteral("/dev/ttyACM0")));
    // longest must match the widest line once the separators are removed, counted in characters.
    int longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, int(line.size()));
    EXPECT_EQ(help.longest, longest);
}

TEST(CommHelp, TheDeviceReportSaysWhyAPortCannotBeOpened)
{
    FakeHost host;
    // The ids 0x239A and 0x80F4 appear below as four upper-case hex digits, and /dev/ttyACM0 is
    // the first ACM band number, hence COM1.
    host.records = {{QStringLiteral("/dev/ttyACM0"), QStringLiteral("CircuitPython CDC control"),
                     QStringLiteral("Adafruit"), QStringLiteral("DE61"), true, 0x239A, 0x80F4}};
    // The second and third facts mark a character device that is a terminal; the fourth is false
    // here and true wherever the report says the port may be opened.
    host.facts = {true, true, true, false, QStringLiteral("dialout"), 0660};
    host.modemManager = true;
    PortResolver resolver;
    modDevInfo devices(host, resolver);
    // The same devices object serves every report below, and each call reflects the host fields as
    // they stand at that moment.
    const QString text = pSerialDeviceReport(devices, host).text;
    EXPECT_TRUE(text.contains(QStringLiteral("COM1  USB Serial: CircuitPython CDC control (/dev/ttyACM0)")));
    EXPECT_TRUE(text.contains(QStringLiteral("USB 239A:80F4  Adafruit  serial DE61")));
    // Because the user is not in the owning group, the refusal names that group as its reason.
    EXPECT_TRUE(text.contains(QStringLiteral(
        "group dialout, mode 0660: you may not open it; you are not in group dialout")));
    EXPECT_TRUE(text.contains(QStringLiteral("You are not in group dialout.")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "\r\n    To join it: sudo usermod -aG dialout $USER, then log out and in.")));
    EXPECT_TRUE(text.contains(QStringLiteral("ModemManager is running")));

    // Joining the group of a pseudo-terminal, which may only write, would not help.
    host.facts = {true, true, true, false, QStringLiteral("tty"), 0620};
    // With group tty and mode 0620 the line ends right after the refusal, and no membership reason
    // follows.
    const QString pty = pSerialDeviceReport(devices, host).text;
    EXPECT_TRUE(pty.contains(QStringLiteral("group tty, mode 0620: you may not open it\r\n")))
        << pty.toStdString();
    EXPECT_FALSE(pty.contains(QStringLiteral("not in group tty")));

    // The fourth fact is now true, the user is in dialout and ModemManager is off, so neither the
    // join command nor any ModemManager line may appear.
    host.facts = {true, true, true, true, QStringLiteral("dialout"), 0660};
    host.dialout = true;
    host.modemManager = false;
    const QString fine = pSerialDeviceReport(devices, host).text;
    EXPECT_TRUE(fine.contains(QStringLiteral("mode 0660: you may open it")));
    EXPECT_TRUE(fine.contains(QStringLiteral("You are in group dialout.")));
    EXPECT_FALSE(fine.contains(QStringLiteral("usermod")));
    EXPECT_FALSE(fine.contains(QStringLiteral("ModemManager")));

    host.records.clear();
    EXPECT_TRUE(pSerialDeviceReport(devices, host).text.contains(QStringLiteral("No serial port is present")));
}

// Root is never told to join dialout, and a node that is no terminal is no port, whoever asks.
TEST(CommHelp, TheDeviceReportTellsRootNothingOfDialoutAndNamesWhatIsNoPort)
{
    FakeHost host;
    host.root = true;
    PortResolver resolver;
    // The entry maps COM5 to /dev/null; with no records, COM5 can only show up through this entry.
    resolver.setEntries({{5, QStringLiteral("/dev/null")}});
    modDevInfo devices(host, resolver);
    const struct {
        bool characterDevice;
        bool terminal;
        const char* says;
    } cases[] = {{false, false, "not a serial port"}, // a regular file or a FIFO
                 {true, false, "not a serial port"},  // /dev/null
                 {true, true, "mode 0660: you may open it"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // The fourth fact is true in every case, so only the terminal flag decides whether the
        // open verdict appears; a non-terminal gets the no-port line whether or not it is a
        // character device.
        host.facts = {true, c.characterDevice, c.terminal, true, QStringLiteral("dialout"), 0660};
        const QString text = pSerialDeviceReport(devices, host).text;
        EXPECT_TRUE(text.contains(QStringLiteral("COM5"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.says))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("you may open it")), c.terminal);
        EXPECT_FALSE(text.contains(QStringLiteral("usermod")));
        EXPECT_FALSE(text.contains(QStringLiteral("not in group dialout")));
    }
}

} // namespace
