// The serial ports the host reports, and the facts about their device files that explain why an
// open fails (permissions, the dialout group, ModemManager).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct SerialPortRecord {
    QString path;         // the device file, "/dev/ttyACM0"
    QString description;  // what the driver or USB descriptor calls it; may be empty
    QString manufacturer; // may be empty
    QString serialNumber; // may be empty
    bool hasVendor = false; // a USB device: vendor and product identifiers are known
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// What the host says of a device file and of the user.
struct SerialNodeFacts {
    bool exists = false;
    bool characterDevice = false;
    bool terminal = false;  // a character device the kernel's tty drivers serve: a serial port
    bool readWrite = false; // this user may open it for reading and writing
    QString group;          // the file's group, "dialout"
    int mode = 0;           // permission bits, 0660
};

class SerialPortLister {
public:
    virtual ~SerialPortLister() = default;
    // The serial ports present now, in the host's order.
    virtual std::vector<SerialPortRecord> ports() const = 0;
    virtual SerialNodeFacts node(const QString& path) const = 0;
    virtual bool userInGroup(const QString& group) const = 0;
    // Root opens every port whatever its group.
    virtual bool superUser() const = 0;
    // True when a process of that name runs (ModemManager probes new modems and holds them).
    virtual bool processRunning(const QString& name) const = 0;
};

// The host's own answers: QSerialPortInfo, stat, access, the user's groups and /proc.
class SystemSerialPortLister final : public SerialPortLister {
public:
    std::vector<SerialPortRecord> ports() const override;
    SerialNodeFacts node(const QString& path) const override;
    bool userInGroup(const QString& group) const override;
    bool superUser() const override;
    bool processRunning(const QString& name) const override;
};
