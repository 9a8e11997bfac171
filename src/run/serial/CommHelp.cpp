// The connection window's help and its serial device report.
#include "run/serial/CommHelp.h"

#include "common/ResourceText.h"
#include "platform/SerialPortList.h"
#include "run/serial/modDevInfo.h"

#include <algorithm>
#include <vector>

// Resources in a static library need an explicit registration, made once before the first read.
static void registerRunHelpResources()
{
    Q_INIT_RESOURCE(runhelp);
}

namespace {

// A help text from the program's text assets, line by line.
HelpPopupText helpFromAsset(const QString& caption, const char* name)
{
    registerRunHelpResources();
    HelpPopupText help;
    help.caption = caption;
    // The resource path is the fixed prefix plus the asset name, so "serialconnection.txt" is read
    // from ":/runhelp/serialconnection.txt".
    const QString path = QStringLiteral(":/runhelp/") + QLatin1String(name);
    // Each resource line is decoded as UTF-8 and becomes one help line, in file order.
    for (const QByteArray& line : resourceLines(path))
        help.pHelpAddLine(QString::fromUtf8(line));
    return help;
}

} // namespace

HelpPopupText pConnectionHelp()
{
    return helpFromAsset(QStringLiteral("Chip/Hardware Connection"), "serialconnection.txt");
}

HelpPopupText pSerialMonitorHelp()
{
    return helpFromAsset(QStringLiteral("Help:  Serial Monitor/Terminal"), "serialmonitor.txt");
}

namespace {

// Joining the device's group lets this user open it only when the group may read and write it
// (a pseudo-terminal's group tty may only write).
bool joiningHelps(const SerialNodeFacts& node, bool inGroup)
{
    // In octal, 0040 is the group's read bit and 0020 its write bit. A mode of 0660 keeps 0060, so
    // joining helps; a pseudo-terminal's 0620 keeps only 0020, so it does not.
    constexpr int kGroupReadWrite = 0060;
    // A user already in the group, or a device with no group name, gains nothing from joining, so
    // no group is named then.
    return !inGroup && !node.group.isEmpty() && (node.mode & kGroupReadWrite) == kGroupReadWrite;
}

// The mode is shown in octal, padded to four digits: 432 gives "660", then "0660".
QString modeText(int mode) { return QString::number(mode, 8).rightJustified(4, '0'); }

QString permissionText(const SerialNodeFacts& node, bool inGroup)
{
    // The checks run in this order so that a missing file is never reported as "not a serial
    // port", and only a terminal device gets a group and mode.
    if (!node.exists)
        return QStringLiteral("the device file is missing");
    // A file, a FIFO or /dev/null named as a port would be refused at the open.
    if (!node.terminal)
        return QStringLiteral("not a serial port");
    const QString owner =
        QStringLiteral("group ") + node.group + QStringLiteral(", mode ") + modeText(node.mode);
    // A port this user may open needs no advice, whatever its group.
    if (node.readWrite)
        return owner + QStringLiteral(": you may open it");
    // The group is named as the cause only when joining it would grant read and write.
    if (joiningHelps(node, inGroup))
        return owner + QStringLiteral(": you may not open it; you are not in group ") + node.group;
    return owner + QStringLiteral(": you may not open it");
}

} // namespace

QStringList pJoinGroupAdvice(const QString& group)
{
    return {QStringLiteral("To join it: sudo usermod -aG ") + group + QStringLiteral(" $USER,"),
            QStringLiteral("then log out and in.")};
}

QString pPermissionNotice(const QString& port, const QString& path, const QString& reason,
                          const SerialPortLister& host)
{
    // The terminal does not wrap: short lines below the port, as the run's own notices have, so
    // that a terminal of the first size shows them whole.
    QStringList lines{QStringLiteral("Port Error: ") + port + QStringLiteral("  ") + path,
                      QStringLiteral(" ") + reason};
    // The device file's facts are read again here, so the notice reflects the device as it is now
    // rather than at the failed open.
    const SerialNodeFacts node = host.node(path);
    // Without a device file there is no group or mode to report: only the port line and the
    // reason.
    if (!node.exists)
        return lines.join(QStringLiteral("\r\n"));
    // A superuser is never told to join a group; the superuser, and any user whom joining would
    // not help, get the device's group and mode instead.
    if (!host.superUser() && joiningHelps(node, host.userInGroup(node.group))) {
        lines << QStringLiteral(" You are not in group ") + node.group + QStringLiteral(".");
        for (const QString& step : pJoinGroupAdvice(node.group))
            lines << QStringLiteral(" ") + step;
    } else {
        lines << QStringLiteral(" Device: group ") + node.group + QStringLiteral(", mode ")
                     + modeText(node.mode) + QStringLiteral(".");
    }
    return lines.join(QStringLiteral("\r\n"));
}

HelpPopupText pSerialDeviceReport(modDevInfo& devices, const SerialPortLister& lister)
{
    HelpPopupText report;
    report.caption = QStringLiteral("Serial Devices");
    std::vector<QString> lines;
    // This call fills both the lines and devices.ports(), so it must come before the loop that
    // reads ports().
    devices.pEnumPorts(lines);
    // The lines start empty and get one line per listed port, so their size is the count of ports
    // listed.
    report.pHelpAddLine(QStringLiteral("Serial devices found: ") + QString::number(lines.size()));
    report.pHelpAddLine(QString());
    // Ports that exist only as the resolver's entries have no host record, so they get no USB
    // line.
    const std::vector<SerialPortRecord> records = lister.ports();
    for (const PortInfo& port : devices.ports()) {
        report.pHelpAddLine(QStringLiteral("COM") + QString::number(port.ComNumber)
                            + QStringLiteral("  ") + port.Name);
        // The host record is matched to the listed port by its device file.
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const SerialPortRecord& r) { return r.path == port.Path; });
        if (record != records.end() && record->hasVendor) {
            // Vendor and product are shown as four upper-case hex digits each: 0x2341 and 0x43
            // give "2341:0043". The maker and serial number keep their case and are left out when
            // empty.
            report.pHelpAddLine(
                QStringLiteral("      USB ")
                + QStringLiteral("%1:%2").arg(record->vendorId, 4, 16, QLatin1Char('0'))
                      .arg(record->productId, 4, 16, QLatin1Char('0')).toUpper()
                + (record->manufacturer.isEmpty() ? QString() : QStringLiteral("  ") + record->manufacturer)
                + (record->serialNumber.isEmpty() ? QString()
                                                  : QStringLiteral("  serial ") + record->serialNumber));
        }
        // Each port's permission line is checked against membership in that device's own group.
        const SerialNodeFacts node = lister.node(port.Path);
        report.pHelpAddLine(QStringLiteral("      ")
                            + permissionText(node, lister.userInGroup(node.group)));
    }
    if (lines.empty())
        report.pHelpAddLine(QStringLiteral("No serial port is present. Plug the board in and press Refresh."));
    report.pHelpAddLine(QString());
    // Membership in dialout is checked apart from the per-port groups, for the summary line below.
    const bool dialout = lister.userInGroup(QStringLiteral("dialout"));
    if (lister.superUser()) {
        report.pHelpAddLine(QStringLiteral("You run as root: group dialout does not matter."));
    } else {
        report.pHelpAddLine(QStringLiteral("You are ")
                            + (dialout ? QString() : QStringLiteral("not "))
                            + QStringLiteral("in group dialout."));
        // The two lines of advice are joined by a space into one report line.
        if (!dialout)
            report.pHelpAddLine(QStringLiteral("   ")
                                + pJoinGroupAdvice(QStringLiteral("dialout")).join(' '));
    }
    // Only a running ModemManager process triggers the notice; other programs that hold a port
    // show up in the open's failure text instead.
    if (lister.processRunning(QStringLiteral("ModemManager"))) {
        report.pHelpAddLine(QStringLiteral("ModemManager is running: it may hold a new /dev/ttyACM* port for a few"));
        report.pHelpAddLine(QStringLiteral("   seconds after the board is plugged in. Wait, then Connect again."));
    }
    return report;
}
