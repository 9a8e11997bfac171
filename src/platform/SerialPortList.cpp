// The host's serial ports and device-file facts.
#include "platform/SerialPortList.h"

#include "platform/FileGate.h"

#include <QDir>
#include <QFile>
#include <QSerialPortInfo>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

SerialNodeFacts SystemSerialPortLister::node(const QString& path) const
{
    SerialNodeFacts facts;
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return facts;
    facts.exists = true;
    facts.characterDevice = S_ISCHR(status.st_mode);
    facts.readWrite = ::access(native.constData(), R_OK | W_OK) == 0;
    facts.mode = int(status.st_mode & 07777);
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
    if (::getegid() == entry->gr_gid)
        return true;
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

bool SystemSerialPortLister::processRunning(const QString& name) const
{
    constexpr qint64 kCommReadMax = 64; // a process name is at most 15 bytes and a line end
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        entry.toInt(&number);
        if (!number)
            continue;
        QByteArray comm;
        const QString path = QStringLiteral("/proc/") + entry + QStringLiteral("/comm");
        if (FileGate::readFileStart(path, comm, kCommReadMax).ok() &&
            QString::fromLocal8Bit(comm).trimmed() == name)
            return true;
    }
    return false;
}
