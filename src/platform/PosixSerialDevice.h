// The serial device on Linux through termios: only character devices that are terminals are
// opened; the open is exclusive (TIOCEXCL and an advisory lock) and refused while another process
// has the device open; raw, 8N1, without flow control.
#pragma once

#include "platform/SerialDevice.h"

#include <functional>

struct DeviceHolder;

class PosixSerialDevice final : public SerialDevice {
public:
    // Waits up to timeoutMs for room to write on fd; answers the milliseconds it spent.
    using RoomWait = std::function<int(int fd, int timeoutMs)>;

    // Without a wait the device polls the descriptor; tests stand in a wait that records.
    explicit PosixSerialDevice(RoomWait roomWait = nullptr);
    ~PosixSerialDevice() override;

    bool open(const std::string& path, const SerialOpenOptions& options,
              SerialFailure& failure) override;
    int read(std::uint8_t* buffer, int max) override;
    int write(const std::uint8_t* data, int count, int waitMs) override;
    bool close() override;
    bool isOpen() const override { return m_fd >= 0; }
    int handle() const override { return m_fd < 0 ? 0 : m_fd; }
    std::string notes() const override { return m_notes; }

    // The termios speed constant of a rate; false for a rate the host has no constant for.
    static bool speedOfBaud(int baud, unsigned& speed);

private:
    bool fail(SerialFailure& failure, const char* step, int code);
    bool failNotAPort(SerialFailure& failure);
    bool failInUse(SerialFailure& failure, const DeviceHolder& holder);
    bool takeExclusively(const std::string& path, SerialFailure& failure);
    bool configureLine(int baud);
    bool setModemLines(bool dtr, int& code);

    // Gives up the exclusive use this open took, then closes the descriptor.
    int closeDescriptor();

    RoomWait m_roomWait;
    int m_fd = -1;
    bool m_madeExclusive = false; // this open set TIOCEXCL, which outlives the descriptor
    std::string m_notes;
};
