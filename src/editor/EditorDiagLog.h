// What the Editor Diagnostics window shows: the latest dump, or a log of them, numbered 01 to 99;
// with Pause and Log switches. The log is bounded so a long session of typing cannot make it
// grow without end: the oldest dumps fall off its start.
#pragma once

#include <QString>
#include <deque>

class EditorDiagLog {
public:
    // The most characters the log keeps (whole dumps; the newest one always stays).
    static constexpr int kLogCharsMax = 400'000;

    // One dump from the editor. False while paused (the window keeps what it shows).
    bool pUpdate(const QString& text);
    // Replaces the shown text once after a dump, then appends.
    void pShowOutput(const QString& text);
    void clear();
    void togglePause() { m_paused = !m_paused; }
    void toggleLogging() { m_logging = !m_logging; }

    bool paused() const { return m_paused; }
    bool logging() const { return m_logging; }
    int counter() const { return m_counter; }
    // What the text box shows.
    QString text() const;
    int logChars() const { return m_chars; }

private:
    void append(const QString& entry);

    bool m_paused = false;
    bool m_logging = false;
    int m_counter = 0;
    bool m_dumpShown = false;
    bool m_showLog = false;        // the box shows the log, else the latest dump
    QString m_latest;              // the shown dump while logging is off
    std::deque<QString> m_entries; // the log, oldest first
    int m_chars = 0;
};
