// Which other process has a device file open, as far as /proc lets this user see: a serial
// console or another IDE that opened the board's port without a lock would split its bytes.
#pragma once

#include <string>

struct DeviceHolder {
    int pid = 0;      // 0: no other holder was seen
    std::string name; // the process's name (/proc/<pid>/comm), "screen"
};

// The first process other than this one with a descriptor on path (links followed). Processes
// whose descriptors this user may not read are skipped. procRoot is "/proc" but for tests.
DeviceHolder findDeviceHolder(const std::string& path, const std::string& procRoot = "/proc");
