// The board connection and its window for one session.
#include "run/ui/BoardSession.h"

#include "run/ui/frmComm.h"
#include "run/ui/frmSerialTerm.h"

#include "platform/FileGate.h"

BoardSession::BoardSession(BoardConnection::Parts parts, RunTerminals& terminals)
    : m_parts(std::move(parts)), m_terminals(terminals),
      m_board(std::make_unique<BoardConnection>(m_parts))
{
    watchLog();
}

void BoardSession::watchLog()
{
    // With the variable unset or empty, no watcher is installed and no file is written.
    const QString path = qEnvironmentVariable("QVCODER_CONNECTION_LOG");
    if (path.isEmpty())
        return;
    CommConnection& connection = m_board->connection();
    // The watcher is handed to the same connection it reads, so the captured reference lasts as
    // long as that watcher.
    const auto copy = [path, &connection] {
        FileGate::writeReplacing(path, FileGate::bytesOf(connection.pLogText().toUtf8()));
    };
    // One copy is written now, so the file holds the current log before the first change.
    copy();
    connection.setLogWatcher(copy);
}

BoardSession::~BoardSession()
{
    // The monitor's unload still asks the connection for a close.
    delete m_monitor.data();
    // Members are destroyed after this body, so m_board still exists while both windows are
    // deleted.
    delete m_window.data();
}

frmComm* BoardSession::window() const { return m_window; }

frmSerialTerm* BoardSession::monitor() const { return m_monitor; }

void BoardSession::pSerialTermShow(QWidget* parent, const art::ArtRegistry& art)
{
    // QPointer turns null when the monitor is deleted, so a later call builds a fresh one.
    if (!m_monitor) {
        BoardConnection& board = *m_board;
        // The monitor's show-callback opens the connection window at the monitor's corner plus
        // (108, 58).
        m_monitor = new frmSerialTerm(
            {m_parts.settings, m_parts.saver, m_parts.clock, art, board.comm(), board.port(),
             board.connection(), m_terminals,
             [this, parent, &art](QWidget* monitor) { pShow(parent, art, monitor, 108, 58); },
             [this](QWidget* from, HelpPopupText& help) {
                 // m_helpShow is read when help is asked for, so a setHelpShow made after the
                 // window exists still takes effect.
                 if (m_helpShow)
                     m_helpShow(from, help);
             }},
            parent);
    }
    m_monitor->pSerialTermShow(parent);
}

void BoardSession::pShow(QWidget* parent, const art::ArtRegistry& art, QWidget* owner, int left,
                         int top)
{
    if (!m_window) {
        m_window = new frmComm({m_board->connection(), m_board->devices(), m_board->lister(),
                                m_parts.settings, art, [this](QWidget* from, HelpPopupText& help) {
                                    if (m_helpShow)
                                        m_helpShow(from, help);
                                }},
                               parent);
    }
    m_window->pShow(owner, left, top, false);
}

void BoardSession::restart()
{
    delete m_monitor.data();
    delete m_window.data();
    // Both windows go before the board, because they were built on its connection. The old board
    // is reset before the new one is made, so its port is closed first.
    m_board.reset();
    m_board = std::make_unique<BoardConnection>(m_parts);
    // The log watcher must be installed again, because the new connection has none.
    watchLog();
}
