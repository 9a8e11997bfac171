// The port layer over the host's serial device.
#include "run/serial/modSerialComm.h"

#include "platform/SerialDevice.h"
#include "run/serial/PortResolver.h"
#include "common/AppSettings.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

// Only references are kept: the device, resolver and settings must outlive this object.
modSerialComm::modSerialComm(SerialDevice& device, const PortResolver& resolver,
                             const AppSettings& settings)
    : m_device(device), m_resolver(resolver), m_settings(settings)
{
}

modSerialComm::QueueSizes modSerialComm::pQueueSizes(int queueIn, int queueOut)
{
    constexpr int kMin = 128;
    constexpr int kMax = 65536;
    // Zero takes the default, and the result is then clamped: (0, 50) gives 4096 and 128, and
    // (100000, 0) gives 65536 and 1024.
    return {std::clamp(queueIn == 0 ? 4096 : queueIn, kMin, kMax),
            std::clamp(queueOut == 0 ? 1024 : queueOut, kMin, kMax)};
}

QString modSerialComm::pWinApiErrorText(int code)
{
    return QString::fromLocal8Bit(systemErrorText(code).c_str());
}

int modSerialComm::OpenPort(int port, int baud)
{
    // A baud of 0 falls back to 9600 here, even though pPortOpen passes the value on unchanged.
    m_baud = baud == 0 ? kDefaultBaud : baud;
    m_portNumber = port;
    m_portName = QStringLiteral("COM") + QString::number(port);
    const QString path = m_resolver.pathOf(port);
    m_path = path;
    // The host has no driver queues to size; the sizes are still worked out for the stage text.
    const QueueSizes queues = pQueueSizes(m_settings.Com.QueueIn, m_settings.Com.QueueOut);
    SerialFailure failure;
    bool opened = false;
    // A number that names no file is reported as ENOENT at the "Create: " step, without a call to
    // the device.
    if (path.isEmpty()) {
        failure.step = "Create: ";
        failure.code = ENOENT;
    } else {
        // The path goes to the device in the file system's encoding. DTREnable is read from the
        // settings at this open.
        opened = m_device.open(QFile::encodeName(path).toStdString(),
                               {m_baud, m_settings.Com.DTREnable}, failure);
    }
    if (m_debug) {
        m_stage = m_portName + QStringLiteral(" ") + path + QStringLiteral(" Queues:")
                  + QString::number(queues.in) + QStringLiteral("/") + QString::number(queues.out)
                  + (opened ? QStringLiteral(" Open OK ") + QString::fromStdString(m_device.notes())
                            : QStringLiteral(" Failed at ") + QString::fromLatin1(failure.step));
    }
    if (opened)
        return 0;
    // After a failed open, the port name stays empty, so portName() is non-empty only for an open
    // port.
    m_portName.clear();
    m_holder = QString::fromStdString(failure.holder);
    m_errorCode = failure.code;
    m_errorReason = failureReason(path, failure);
    // The step, the errno and the reason are joined into the log text, for example "Create: 2 No
    // such file or directory".
    m_errorText = QString::fromLatin1(failure.step) + QString::number(failure.code)
                  + QStringLiteral(" ") + m_errorReason;
    return -1;
}

QString modSerialComm::failureReason(const QString& path, const SerialFailure& failure)
{
    // A holder takes precedence over the device's own reason, and that reason takes precedence
    // over the system's message for the code.
    if (!failure.holder.empty())
        return path + QStringLiteral(" is in use by ") + QString::fromStdString(failure.holder);
    if (!failure.reason.empty())
        return path + QStringLiteral(" is ") + QString::fromStdString(failure.reason);
    return pWinApiErrorText(failure.code);
}

int modSerialComm::ClosePort()
{
    // With nothing open, the device is not asked to close.
    if (!isOpen())
        return 0;
    m_portName.clear();
    return m_device.close() ? 0 : -1;
}

int modSerialComm::ReadPort(std::array<std::uint8_t, kReadMax>& buffer)
{
    if (!isOpen())
        return 0;
    // At most 256 bytes are read, the size of the caller's buffer.
    return m_device.read(buffer.data(), kReadMax);
}

int modSerialComm::WritePort(const std::uint8_t* buffer, int count)
{
    if (!isOpen())
        return -1;
    // The write waits at most 100 ms.
    return m_device.write(buffer, count, kWriteWaitMs);
}

int modSerialComm::pPortWrite(const std::uint8_t* buffer, int count)
{
    if (count <= 0)
        return 0;
    // The result is the count not sent: writing 6 of 10 gives 4. A failed write (-1) counts as
    // nothing sent, giving 10.
    return count - std::max(0, WritePort(buffer, count));
}

int modSerialComm::pPortHandle() const { return m_device.handle(); }

bool modSerialComm::isOpen() const { return m_device.isOpen(); }
