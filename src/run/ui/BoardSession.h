// The board connection of one main window's session and its "Serial Connection" window: the
// connection runs from the session's start, the window is made on first use. When the main
// window goes, both go and the next session starts afresh.
#pragma once

#include "run/serial/BoardConnection.h"
#include "run/serial/CommHelp.h"

#include <QPointer>

#include <functional>
#include <memory>

class RunTerminals;
class frmComm;
class frmSerialTerm;
class QWidget;
namespace art {
class ArtRegistry;
}

class BoardSession {
public:
    using HelpShow = std::function<void(QWidget* owner, HelpPopupText& help)>;

    // The port numbers that $QVCODER_SERIAL_PORTS adds are read once, here. The serial monitor
    // shows what reaches terminals.
    BoardSession(BoardConnection::Parts parts, RunTerminals& terminals);
    ~BoardSession();

    BoardConnection& board() { return *m_board; }
    CommConnection& connection() { return m_board->connection(); }
    // The connection window, or null while it is not loaded.
    frmComm* window() const;
    // The serial monitor, or null while it is not loaded.
    frmSerialTerm* monitor() const;

    // The help pop-up that the window's help and device report use.
    void setHelpShow(HelpShow show) { m_helpShow = std::move(show); }
    // frmComm.pShow: the window, made owned by parent on first use, at owner's corner plus
    // (left, top).
    void pShow(QWidget* parent, const art::ArtRegistry& art, QWidget* owner, int left, int top);
    // modComm.pSerialTermShow: the serial monitor, made owned by parent on first use.
    void pSerialTermShow(QWidget* parent, const art::ArtRegistry& art);
    // The main window went: the windows go, the port closes, and a fresh connection starts.
    void restart();

private:
    // With $QVCODER_CONNECTION_LOG set, the connection log is copied to that file at every
    // change, newest line first (the smoke tests read it).
    void watchLog();

    BoardConnection::Parts m_parts;
    RunTerminals& m_terminals;
    std::unique_ptr<BoardConnection> m_board;
    QPointer<frmComm> m_window;
    QPointer<frmSerialTerm> m_monitor;
    HelpShow m_helpShow;
};
