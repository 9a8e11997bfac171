// The texts the serial connection window shows in the help pop-up: its help, and the report of
// the serial devices that stands in for the system's device manager.
#pragma once

#include "controls/HelpPopupText.h"

#include <QString>
#include <QStringList>

class SerialPortLister;
class modDevInfo;

// "Chip/Hardware Connection": what to do when the port is missing or will not open.
HelpPopupText pConnectionHelp();
// "Help:  Serial Monitor/Terminal": the serial monitor's help.
HelpPopupText pSerialMonitorHelp();

// "Serial Devices": every port listed with its number, device file, maker and identifiers,
// whether this user may open it and why not, and whether ModemManager is running.
HelpPopupText pSerialDeviceReport(modDevInfo& devices, const SerialPortLister& lister);

// What lets this user open a port of that group: joining it. Two lines, so that a narrow
// terminal shows the command whole: "To join it: sudo usermod -aG dialout $USER," and "then log
// out and in.".
QStringList pJoinGroupAdvice(const QString& group);

// The terminal's notice of an open that the system refused this user: the port and its device
// file ("COM5", "/dev/ttyACM0"), the system's reason, then the group the user is not in with the
// fix, where joining it lets the user in, or else the device's group and mode. Its lines are
// joined by CR LF.
QString pPermissionNotice(const QString& port, const QString& path, const QString& reason,
                          const SerialPortLister& host);
