// Composition of the board connection.
#include "run/serial/BoardConnection.h"

#include "platform/Clock.h"
#include "platform/PosixSerialDevice.h"
#include "platform/SerialPortList.h"

namespace {

PortResolver::DeviceList devicesOf(const SerialPortLister& lister)
{
    // The port list is read again on each call, and the lambda holds a reference, so the lister
    // must outlive the resolver.
    return [&lister] {
        std::vector<QString> paths;
        for (const SerialPortRecord& record : lister.ports())
            paths.push_back(record.path);
        return paths;
    };
}

} // namespace

// Members are built in their declared order, so the device and lister exist before the resolver,
// port and connection take references to them.
BoardConnection::BoardConnection(Parts parts, std::unique_ptr<SerialDevice> device,
                                 std::unique_ptr<SerialPortLister> lister)
    : m_parts(std::move(parts)),
      m_device(device ? std::move(device) : std::make_unique<PosixSerialDevice>()),
      m_lister(lister ? std::move(lister) : std::make_unique<SystemSerialPortLister>()),
      m_resolver(devicesOf(*m_lister)),
      m_port(*m_device, m_resolver, m_parts.settings),
      m_comm(m_port, m_parts.terminal),
      m_devices(*m_lister, m_resolver),
      m_connection({m_port, m_comm, m_parts.terminal, m_parts.settings, m_parts.saver,
                    m_parts.clock, *m_lister})
{
    // The extra entries are set after construction, since the resolver is built from the lister
    // alone.
    m_resolver.setEntries(PortResolver::parseEntries(m_parts.portEntries));
    m_port.pDebugSet(true);
    m_tmrFast.setTimerType(Qt::PreciseTimer);
    m_tmrFast.setInterval(CommConnection::kTickMs);
    QObject::connect(&m_tmrFast, &QTimer::timeout, [this] { tmrFast_Timer(); });
    m_tmrFast.start();
}

BoardConnection::~BoardConnection()
{
    // The timer stops first so that no tick reaches the port once it is closed.
    m_tmrFast.stop();
    m_port.ClosePort();
}

void BoardConnection::tmrFast_Timer() { m_connection.tick(m_parts.clock.nowMs()); }
