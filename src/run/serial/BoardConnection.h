// The board connection as the program composes it: the host's serial device and port list, the
// port numbers, the port layer, the receive ring and the connection machine with its 10 ms
// timer, which runs from the moment the connection exists.
#pragma once

#include "platform/SerialDevice.h"
#include "platform/SerialPortList.h"
#include "run/serial/CommConnection.h"
#include "run/serial/PortResolver.h"
#include "run/serial/modComm.h"
#include "run/serial/modDevInfo.h"
#include "run/serial/modSerialComm.h"

#include <QTimer>

#include <memory>

class BoardConnection {
public:
    struct Parts {
        AppSettings& settings;
        IniSectionSaver& saver;
        const Clock& clock;
        CommTerminal& terminal;
        QString portEntries; // extra port numbers, "5=/path,6=/path" ($QVCODER_SERIAL_PORTS)
    };

    // Without a device or a lister the host's own are used.
    explicit BoardConnection(Parts parts, std::unique_ptr<SerialDevice> device = nullptr,
                             std::unique_ptr<SerialPortLister> lister = nullptr);
    ~BoardConnection();

    CommConnection& connection() { return m_connection; }
    modComm& comm() { return m_comm; }
    modSerialComm& port() { return m_port; }
    modDevInfo& devices() { return m_devices; }
    const PortResolver& resolver() const { return m_resolver; }
    const SerialPortLister& lister() const { return *m_lister; }

    // tmrFast_Timer: one tick of the connection at the clock's time.
    void tmrFast_Timer();

private:
    Parts m_parts;
    std::unique_ptr<SerialDevice> m_device;
    std::unique_ptr<SerialPortLister> m_lister;
    PortResolver m_resolver;
    modSerialComm m_port;
    modComm m_comm;
    modDevInfo m_devices;
    CommConnection m_connection;
    QTimer m_tmrFast;
};
