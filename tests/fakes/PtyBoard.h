// A pseudo-terminal standing in for a board's serial port: the test holds the master side, the
// program opens the slave through a link in a temporary folder. Unplugging closes the master (the
// program's reads then fail); plugging in again makes a new pair behind the same link.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

class PtyBoard {
public:
    PtyBoard();
    ~PtyBoard();
    PtyBoard(const PtyBoard&) = delete;
    PtyBoard& operator=(const PtyBoard&) = delete;

    // The link the program opens, "<tmp>/ttyQV".
    QString path() const { return m_link; }
    // "5=<path>", for PortResolver::parseEntries and $QVCODER_SERIAL_PORTS.
    QString entry(int number) const { return QString::number(number) + '=' + m_link; }

    // Sends bytes as the board; blocks while the pseudo-terminal's buffer is full.
    void send(const std::string& bytes);
    // What the program wrote to the board, waiting up to timeoutMs for at least want bytes.
    std::string receive(std::size_t want, int timeoutMs = 2000);
    void unplug();
    void plugIn();
    bool pluggedIn() const { return m_master >= 0; }
    int masterFd() const { return m_master; }

private:
    QTemporaryDir m_dir;
    QString m_link;
    int m_master = -1;
    int m_slave = -1; // kept open so the slave exists until the program opens it
};
