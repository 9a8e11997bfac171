// One serial device of the host, opened by path: configured at 8N1 without flow control, read
// without ever waiting, written with a bounded wait, closed. The port layer above it keeps the
// program's own port numbers and error texts; this is only the host's side.
#pragma once

#include <cstdint>
#include <string>

struct SerialOpenOptions {
    int baud = 9600;
    bool dtr = true; // raise DTR (and keep RTS low) after opening
};

// Why an open failed: the step's prefix, as the connection log shows it, and the errno.
struct SerialFailure {
    const char* step = "";
    int code = 0;
    std::string reason; // in words, where the errno's text would mislead; else empty
    std::string holder; // "screen (PID 4242)" when another process has the device open
};

class SerialDevice {
public:
    virtual ~SerialDevice() = default;
    // Opens path and configures it. On failure nothing stays open, so the next try can succeed.
    virtual bool open(const std::string& path, const SerialOpenOptions& options,
                      SerialFailure& failure) = 0;
    // Takes what has arrived, at most max bytes; 0 when nothing has, -1 when the device failed or
    // went away (unplugged, or the other side of a pseudo-terminal closed).
    virtual int read(std::uint8_t* buffer, int max) = 0;
    // Writes count bytes, waiting at most waitMs in all for the device to take them; the number
    // taken (fewer than count when the device would not take more in time), or -1 when the
    // write failed.
    virtual int write(const std::uint8_t* data, int count, int waitMs) = 0;
    // Closes the device; false when the close itself failed. Closing nothing is a success.
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    // The open device's descriptor, 0 when none is open.
    virtual int handle() const = 0;
    // Notes of the last open that are not failures (DTR not supported by the device).
    virtual std::string notes() const = 0;
};

// The system's text for an errno value, without a line end.
std::string systemErrorText(int code);
