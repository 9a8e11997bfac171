// The host's serial ports and device-file facts.
#include "platform/SerialPortList.h"

#include "platform/FileGate.h"

#include <QDir>
#include <QFile>
#include <QSerialPortInfo>

#include <QTextStream>

#include <grp.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Each record is one QSerialPortInfo entry, in Qt's order. The vendor and product numbers are
// copied even when hasVendor is false.
std::vector<SerialPortRecord> SystemSerialPortLister::ports() const
{
    std::vector<SerialPortRecord> records;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortRecord record;
        record.path = info.systemLocation();
        record.description = info.description();
        record.manufacturer = info.manufacturer();
        record.serialNumber = info.serialNumber();
        record.hasVendor = info.hasVendorIdentifier();
        record.vendorId = info.vendorIdentifier();
        record.productId = info.productIdentifier();
        records.push_back(record);
    }
    return records;
}

namespace {

// Whether the kernel's tty drivers (/proc/tty/drivers: name, node, major, minors, type) serve
// this device. The system entries (/dev/tty, the console, /dev/ptmx) and pty masters are no
// ports. The device is never opened to ask: opening a board's port may reset it.
bool servedByTtyDriver(dev_t device)
{
    // When the drivers list cannot be read, no device counts as a terminal.
    QFile drivers(QStringLiteral("/proc/tty/drivers"));
    if (!drivers.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const unsigned major = ::major(device);
    const unsigned minor = ::minor(device);
    QTextStream lines(&drivers);
    QString line;
    while (lines.readLineInto(&line)) {
        // simplified() collapses runs of whitespace, so splitting on single spaces gives the
        // fields. In "serial /dev/ttyS 4 64-95 serial", the major is 4, the minors are 64-95 and
        // the type is serial.
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() < 5 || fields[2].toUInt() != major
            || fields[4].startsWith(QLatin1String("system"))
            || fields[4] == QLatin1String("pty:master"))
            continue;
        // A minors field is either a range "64-95" or a single number. A field that does not parse
        // reads as 0.
        const QStringList range = fields[3].split(QLatin1Char('-'));
        const unsigned first = range[0].toUInt();
        // With range 64-95, a device of major 4 and minor 70 matches.
        const unsigned last = range.size() > 1 ? range[1].toUInt() : first;
        if (minor >= first && minor <= last)
            return true;
    }
    return false;
}

} // namespace

SerialNodeFacts SystemSerialPortLister::node(const QString& path) const
{
    SerialNodeFacts facts;
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // stat follows symbolic links, so a link reports its target. When stat fails, every fact stays
    // false.
    if (::stat(native.constData(), &status) != 0)
        return facts;
    facts.exists = true;
    facts.characterDevice = S_ISCHR(status.st_mode);
    // The tty drivers are consulted only for character devices.
    facts.terminal = facts.characterDevice && servedByTtyDriver(status.st_rdev);
    // access() checks the real user and group IDs, not the effective ones.
    facts.readWrite = ::access(native.constData(), R_OK | W_OK) == 0;
    // 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the file-type
    // bits.
    facts.mode = int(status.st_mode & 07777);
    // A group ID with no name in the group database is shown as its number.
    if (const group* entry = ::getgrgid(status.st_gid))
        facts.group = QString::fromLocal8Bit(entry->gr_name);
    else
        facts.group = QString::number(status.st_gid);
    return facts;
}

bool SystemSerialPortLister::userInGroup(const QString& name) const
{
    const group* entry = ::getgrnam(name.toLocal8Bit().constData());
    if (!entry)
        return false;
    // The effective group is checked separately because getgroups need not include it.
    if (::getegid() == entry->gr_gid)
        return true;
    // The first call only asks for the count. If the second call returns fewer entries, or -1, the
    // loop scans only what was returned.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(std::size_t(count), 0);
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        if (groups[std::size_t(i)] == entry->gr_gid)
            return true;
    }
    return false;
}

bool SystemSerialPortLister::superUser() const { return ::geteuid() == 0; }

bool SystemSerialPortLister::processRunning(const QString& name) const
{
    constexpr qint64 kCommReadMax = 64; // a process name is at most 15 bytes and a line end
    // Only entries named by a number are processes; /proc also holds other folders.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        entry.toInt(&number);
        if (!number)
            continue;
        QByteArray comm;
        const QString path = QStringLiteral("/proc/") + entry + QStringLiteral("/comm");
        // comm ends with a line end, which trimmed() removes. The whole name must match exactly,
        // including case. A process that exits before its file is read is simply skipped.
        if (FileGate::readFileStart(path, comm, kCommReadMax).ok() &&
            QString::fromLocal8Bit(comm).trimmed() == name)
            return true;
    }
    return false;
}
