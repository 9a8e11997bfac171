// Listing of the serial ports present.
#include "run/serial/modDevInfo.h"

#include "platform/SerialPortList.h"
#include "run/serial/PortResolver.h"

#include <algorithm>
#include <array>
#include <limits>

modDevInfo::modDevInfo(const SerialPortLister& lister, const PortResolver& resolver)
    : m_lister(lister), m_resolver(resolver)
{
}

int modDevInfo::pPortType(const QString& name)
{
    const QString lower = name.toLower();
    // Both words can come from anywhere in the composed name, so a non-USB name such as "Serial
    // port (/dev/ttyUSB0)" also yields 1.
    if (lower.contains(QLatin1String("usb")) && lower.contains(QLatin1String("serial")))
        return 1;
    return lower.contains(QLatin1String("blue")) ? 2 : 0;
}

int modDevInfo::pComNumber(const QString& text)
{
    const QString lower = text.toLower();
    const int at = lower.indexOf(QLatin1String("com"));
    if (at < 0)
        return 0;
    QString digits;
    // Characters before the first digit are skipped, and the first character that is not a digit
    // ends the number: "com x5y" gives 5. Only ASCII digits count.
    for (int i = at + 3; i < lower.size(); ++i) {
        if (lower[i].isDigit() && lower[i].unicode() < 128)
            digits += lower[i];
        else if (!digits.isEmpty())
            break;
    }
    bool fits = false;
    const qlonglong number = digits.toLongLong(&fits);
    // Digits beyond the int range, or too many for a long long, give 0.
    return fits && number <= std::numeric_limits<int>::max() ? int(number) : 0;
}

QString modDevInfo::pPortName(const SerialPortRecord& record)
{
    const QString place = QStringLiteral(" (") + record.path + QStringLiteral(")");
    QString what = record.description.trimmed();
    // For a USB device, an empty description falls back to the maker, then to "device".
    if (record.hasVendor) {
        if (what.isEmpty())
            what = record.manufacturer.trimmed();
        return QStringLiteral("USB Serial: ") + (what.isEmpty() ? QStringLiteral("device") : what)
               + place;
    }
    if (record.path.startsWith(QLatin1String("/dev/rfcomm")))
        return QStringLiteral("Bluetooth: ") + (what.isEmpty() ? QStringLiteral("RFCOMM") : what)
               + place;
    return (what.isEmpty() ? QStringLiteral("Serial port") : what) + place;
}

int modDevInfo::pEnumPorts(std::vector<QString>& lines)
{
    std::vector<SerialPortRecord> records = m_lister.ports();
    // The resolver's own entries are ports the user named; the host does not list them.
    for (const auto& [number, path] : m_resolver.entries()) {
        // An entry whose file the host already lists is not added a second time.
        const bool listed = std::any_of(records.begin(), records.end(),
                                        [&](const SerialPortRecord& r) { return r.path == path; });
        if (!listed) {
            SerialPortRecord record;
            record.path = path;
            // A port added only by the user is described by its entry number, such as "Port 5".
            record.description = QStringLiteral("Port ") + QString::number(number);
            records.push_back(record);
        }
    }
    std::vector<PortInfo> found;
    for (const SerialPortRecord& record : records) {
        PortInfo info;
        info.Name = pPortName(record);
        // A host port whose band number an entry has taken gets 0.
        info.ComNumber = m_resolver.numberOf(record.path);
        info.PortType = pPortType(info.Name);
        info.Path = record.path;
        found.push_back(info);
    }
    // The list is rebuilt at each call, while lines is only appended to.
    m_ports.clear();
    // Each pass keeps the host's order within its type. Since pPortType returns only 0, 1 or 2,
    // every port appears exactly once.
    for (const int type : std::array<int, 3>{1, 2, 0}) {
        for (const PortInfo& info : found) {
            if (info.PortType == type)
                m_ports.push_back(info);
        }
    }
    for (const PortInfo& info : m_ports)
        lines.push_back(QStringLiteral("COM") + QString::number(info.ComNumber) + '\t' + info.Name);
    // The count returned equals the number of lines this call appended.
    return int(records.size());
}
