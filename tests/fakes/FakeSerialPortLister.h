// The host's serial ports and device-file facts as a test sets them: the same facts for every
// path, the groups the user is in, root or not.
#pragma once

#include "platform/SerialPortList.h"

#include <QStringList>

#include <vector>

struct FakeSerialPortLister final : SerialPortLister {
    std::vector<SerialPortRecord> records;
    SerialNodeFacts facts; // of every path; by default no file is there
    QStringList groups;    // the groups the user is in
    bool root = false;
    QStringList processes; // the names of the processes running

    std::vector<SerialPortRecord> ports() const override { return records; }
    SerialNodeFacts node(const QString&) const override { return facts; }
    bool userInGroup(const QString& group) const override { return groups.contains(group); }
    bool superUser() const override { return root; }
    bool processRunning(const QString& name) const override { return processes.contains(name); }
};
