// The texts the serial connection window shows in the help pop-up: its help, and the report of
// the serial devices that stands in for the system's device manager.
#pragma once

#include "controls/HelpPopupText.h"

#include <QString>

class SerialPortLister;
class modDevInfo;

// "Chip/Hardware Connection": what to do when the port is missing or will not open.
HelpPopupText pConnectionHelp();
// "Help:  Serial Monitor/Terminal": the serial monitor's help.
HelpPopupText pSerialMonitorHelp();

// "Serial Devices": every port listed with its number, device file, maker and identifiers,
// whether this user may open it and why not, and whether ModemManager is running.
HelpPopupText pSerialDeviceReport(modDevInfo& devices, const SerialPortLister& lister);
