// The bytes of one of the serial monitor's text panes, and the changes its text box has not yet
// taken. The receive pane is kept below 60000 bytes by cutting its oldest 5000 at a time, so a
// board that talks for hours neither fills memory nor slows the box down.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

class MonitorPane {
public:
    static constexpr std::size_t kTrimAbove = 60000;
    static constexpr std::size_t kTrimStep = 5000;

    // With trimmed set the pane keeps itself below kTrimAbove bytes.
    explicit MonitorPane(bool trimmed) : m_trimmed(trimmed) {}

    void append(std::string_view bytes);
    void replace(std::string bytes);
    void clear() { replace({}); }
    const std::string& bytes() const { return m_bytes; }

    // What the text box must do to show the pane again: start over with the text, or drop
    // removedFront characters from its start and add the text at its end.
    struct Change {
        bool reset = false;
        int removedFront = 0;
        QString text;
    };
    Change takeChange();

    // The text a text box shows for pane bytes: LF ends a line, CR shows nothing (so CR LF is one
    // line end), other control bytes show as a small box, the rest as Windows-1252 characters.
    static QString display(std::string_view bytes);

private:
    std::string m_bytes;
    bool m_trimmed = false;
    bool m_reset = true;        // the box must start over
    std::size_t m_shown = 0;    // leading bytes the box already shows
    int m_removedDisplay = 0;   // characters the box must drop from its start
};
