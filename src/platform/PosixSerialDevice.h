// The serial device on Linux through termios: only character devices that are terminals are
// opened; the open is exclusive (TIOCEXCL and an advisory lock), raw, 8N1, without flow control.
#pragma once

#include "platform/SerialDevice.h"

class PosixSerialDevice final : public SerialDevice {
public:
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
    bool configureLine(int baud);
    bool setModemLines(bool dtr, int& code);

    int m_fd = -1;
    std::string m_notes;
};
