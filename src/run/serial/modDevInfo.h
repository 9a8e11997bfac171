// The serial ports present, for the connection window's list: each port's number and a name,
// USB serial adapters first, then Bluetooth ports, then all others. The host lists the ports;
// the numbers come from the port resolver, and the name is composed so that its words still
// tell the kind of port.
#pragma once

#include <QString>

#include <vector>

class PortResolver;
class SerialPortLister;
struct SerialPortRecord;

struct PortInfo {
    QString Name;       // a name for the user, with the device file in brackets
    int ComNumber = 0;  // the port number, 0 when the resolver has none
    int PortType = 0;   // 1 USB serial adapter, 2 Bluetooth, 0 other
    QString Path;       // the device file
};

class modDevInfo {
public:
    modDevInfo(const SerialPortLister& lister, const PortResolver& resolver);

    // Appends one line "COM" & number & TAB & name per port and returns the number of devices
    // examined: the host's ports and the resolver's own entries.
    int pEnumPorts(std::vector<QString>& lines);
    // The ports of the last listing, in display order.
    const std::vector<PortInfo>& ports() const { return m_ports; }

    // 1 when the name holds "usb" and "serial", else 2 when it holds "blue", else 0 (any case).
    static int pPortType(const QString& name);
    // The digits after the first "com" (leading non-digits skipped); 0 when none or too large.
    static int pComNumber(const QString& text);
    // The name the list shows for a port the host reports.
    static QString pPortName(const SerialPortRecord& record);

private:
    const SerialPortLister& m_lister;
    const PortResolver& m_resolver;
    std::vector<PortInfo> m_ports;
};
