// The program's port numbers (the "COMn" of the connection window and [Com] ComLast) and the
// device files behind them. Fixed bands keep a board's number the same from one session to the
// next: ttyACMk is 1+k, ttyUSBk 17+k, rfcommk 33+k, ttySk 49+k (k below 16); every other serial
// device present is numbered from 65 in name order. Explicit entries ("5=/path") add numbers or
// replace them; tests point a number at a pseudo-terminal that way.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <vector>

class PortResolver {
public:
    static constexpr int kBandSize = 16;
    static constexpr int kOthersFirst = 65;
    // The device files of the serial ports present now, for the numbers from 65 on.
    using DeviceList = std::function<std::vector<QString>()>;

    explicit PortResolver(DeviceList devices = {});

    // Entries of the form "5=/path,6=/path"; malformed ones are skipped.
    static std::map<int, QString> parseEntries(const QString& text);
    void setEntries(std::map<int, QString> entries) { m_entries = std::move(entries); }
    const std::map<int, QString>& entries() const { return m_entries; }

    // The device file of a number; empty when the number names none.
    QString pathOf(int number) const;
    // The number of a device file; 0 when it has none.
    int numberOf(const QString& path) const;

private:
    static int bandNumber(const QString& path);
    std::vector<QString> others() const;

    DeviceList m_devices;
    std::map<int, QString> m_entries;
};
