// The terminal as the board connection sees it, over a real terminal core: the received lines
// land in its text store, and the port states, notices and joke boxes are recorded.
#pragma once

#include "platform/ByteText.h"
#include "run/TerminalCore.h"
#include "run/serial/CommHost.h"

#include <vector>

class RecordingCommTerminal final : public CommTerminal {
public:
    struct Status {
        QString text;
        Color colour;
        int baud = 0;
    };

    TerminalCore core{[](int height) { return clsTermText::CharSize{7, height}; }};
    bool open = true;

    RecordingCommTerminal() { core.text().pFormResize(400, 600); }
    std::vector<Status> statuses;
    std::vector<QString> notices;
    int jokeBoxes = 0;
    std::string received; // every byte handed over, in order

    bool terminalOpen() const override { return open; }
    void pUpdateComStatus(const QString& text, Color colour, int baud) override
    {
        statuses.push_back({text, colour, baud});
        core.pUpdateComStatus(text, colour, baud);
    }
    void pNotice(const QString& text) override
    {
        notices.push_back(text);
        core.pUpdate(toSingleBytes(text), TerminalUpdate::NoticeYellow);
    }
    void pAddRxData(const std::uint8_t* ring, int size, int& readIndex, int count) override
    {
        int index = readIndex;
        for (int i = 0; i < count; ++i, index = (index + 1) % size)
            received += char(ring[index]);
        jokeBoxes += core.pAddRxData(ring, size, readIndex, count);
    }
    // The store's text as Copy All gives it.
    std::string text() const { return core.text().pCopyAllText(); }
};
