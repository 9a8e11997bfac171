// The general diagnostics window's other views: the event log, the access code that opens the
// System Info view, and the trace log of the serial receive code.
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

// The event log: numbered lines, newest on top, a blank line after a pause.
class GeneralDiagEventLog {
public:
    // The log keeps this many entries; older ones fall off the bottom.
    static constexpr int EntriesMax = 500;

    // With the filter on, a run of texts that contain "move" logs only its first.
    bool filterMouseMoves = false;

    // Adds a line for text at time nowMs; false when the filter dropped it.
    bool pEventLogAdd(const QString& text, std::int64_t nowMs);
    // The whole log as the text box shows it.
    QString text() const;
    void clear() { m_entries.clear(); }

private:
    std::deque<QString> m_entries; // newest first, each with its CR LF (and pause line)
    bool m_lastWasMove = false;
    int m_counter = 0;
    std::int64_t m_lastMs = 0;
};

// Typing the access code and Enter into the report opens the System Info view.
class GeneralDiagAccessCode {
public:
    static constexpr const char* Code = "zt58";

    enum class Action { None, ShowReport, ShowSystemInfo };

    // One typed character (13 is Enter). ShowReport: the System Info view was showing and the
    // report goes back first.
    Action keyPress(char16_t key);
    bool systemInfoShowing() const { return m_showing; }

private:
    QString m_typed;
    bool m_showing = false;
};

// The System Info view's text: its heading and what this system is.
QString pSystemInfoText();

// The trace log of received serial data: at most 128 entries, never shown, never cleared.
class modMacConfig {
public:
    static constexpr int EntriesMax = 128;

    struct Entry {
        int length;   // the text's length
        QString text; // the text without its last character
    };

    void pTraceLogAdd(const QString& text);
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
