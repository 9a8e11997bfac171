// The program's only access to a serial port: one port at a time, opened by its number at 8N1,
// read without blocking, written with a 100 ms bound, closed. Every failed open answers -1 and
// keeps an error text ("Create: 2 No such file or directory") for the connection log.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

struct AppSettings;
class PortResolver;
class SerialDevice;
struct SerialFailure;

class modSerialComm {
public:
    static constexpr int kReadMax = 256;    // bytes one read takes at most
    static constexpr int kWriteWaitMs = 100;
    static constexpr int kDefaultBaud = 9600;

    struct QueueSizes {
        int in = 0;
        int out = 0;
    };

    // Reads [Com] DTREnable, QueueIn and QueueOut at every open.
    modSerialComm(SerialDevice& device, const PortResolver& resolver, const AppSettings& settings);

    // 0 when the port is open and configured; -1 with pPortErrorText set. A failed open leaves
    // nothing open.
    int OpenPort(int port, int baud);
    // The connection machine's open; baud is passed on as it is.
    int pPortOpen(int port, int baud) { return OpenPort(port, baud); }
    // 0 closed (or nothing was open), -1 when the close failed.
    int ClosePort();
    // Never waits: the bytes received (0 to 256), 0 when none or no port is open, -1 on failure.
    int ReadPort(std::array<std::uint8_t, kReadMax>& buffer);
    // The bytes the port took within 100 ms (fewer than count when the board stopped reading),
    // or -1 when no port is open or the write failed.
    int WritePort(const std::uint8_t* buffer, int count);
    // The serial monitor's send: WritePort when there is something to send; answers how many of
    // the bytes were not sent (0 when all went).
    int pPortWrite(const std::uint8_t* buffer, int count);
    int pPortHandle() const;
    QString pPortErrorText() const { return m_errorText; }
    // The other program that held the port at the last failed open, "screen (PID 4242)"; empty
    // when none was seen.
    QString pPortHolder() const { return m_holder; }
    // The last failed open's reason alone, without its step and code: "/dev/null is not a
    // serial port", "No such file or directory".
    QString pPortErrorReason() const { return m_errorReason; }
    // The last failed open's errno: EACCES when the system refused this user the port.
    int pPortErrorCode() const { return m_errorCode; }
    // The system's message for an errno value, without a line end.
    static QString pWinApiErrorText(int code);
    // While set, each open records its stage text (kept, never shown).
    void pDebugSet(bool on) { m_debug = on; }
    QString pDebugStage() const { return m_stage; }

    // The queue sizes an open asks for: 4096 in and 1024 out for 0, then 128..65536.
    static QueueSizes pQueueSizes(int queueIn, int queueOut);

    QString portName() const { return m_portName; }
    int portNumber() const { return m_portNumber; }
    int baud() const { return m_baud; }
    // The device file of the last open, "/dev/ttyACM0".
    QString portPath() const { return m_path; }
    bool isOpen() const;

private:
    static QString failureReason(const QString& path, const SerialFailure& failure);

    SerialDevice& m_device;
    const PortResolver& m_resolver;
    const AppSettings& m_settings;
    QString m_portName;   // "COM" and the number while a port is open
    int m_portNumber = 0; // the number last given to OpenPort
    int m_baud = 0;       // the rate last opened with
    QString m_path;       // the device file of the last open
    QString m_errorText;  // of the last failed open
    QString m_errorReason;
    int m_errorCode = 0;
    QString m_holder;     // the program holding the port at the last failed open
    bool m_debug = false;
    QString m_stage;      // what the last open did, while debugging
};
