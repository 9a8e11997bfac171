// The texts the serial connection window shows in the help pop-up: its help, and the report of
// the serial devices that stands in for the system's device manager.
#pragma once

#include <QString>

class SerialPortLister;
class modDevInfo;

// A help text built line by line: a blank before every non-empty line, CR LF between lines,
// the longest line and the line count tracked.
struct CommHelpText {
    QString caption;
    QString text;
    int longest = 0;
    int lines = 0;

    void pHelpAddLine(const QString& line);
};

// "Chip/Hardware Connection": what to do when the port is missing or will not open.
CommHelpText pConnectionHelp();
// "Help:  Serial Monitor/Terminal": the serial monitor's help.
CommHelpText pSerialMonitorHelp();

// "Serial Devices": every port listed with its number, device file, maker and identifiers,
// whether this user may open it and why not, and whether ModemManager is running.
CommHelpText pSerialDeviceReport(modDevInfo& devices, const SerialPortLister& lister);
