// The terminal's status line: the run mode and its counters on a green strip along the bottom.
#pragma once

#include "run/TerminalCore.h"

#include <QWidget>

class TerminalStatusBar final : public QWidget {
public:
    explicit TerminalStatusBar(QWidget* parent);

    // What to show; drawn at the next paint.
    void pStatusBarDraw(const TerminalCore::StatusLine& line);
    const TerminalCore::StatusLine& shown() const { return m_line; }
    // The texts shown, joined by blanks (for tests and diagnostics).
    QString text() const;
    // Where each text is drawn: at its own x, or just after the text before it when that one
    // would run into it (a long port state).
    std::vector<int> textPositions() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TerminalCore::StatusLine m_line;
};

// The pixel extent of "0" in the terminal font at a height, for the text store.
clsTermText::CharSize terminalCharSize(int fontHeight);
// The terminal font at a pixel height.
QFont terminalFont(int fontHeight);
