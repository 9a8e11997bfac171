// A ring of the newest lines of a log, read back newest first; with the prefix on, each line
// starts with a two-digit counter (01 to 98, then 00) and a blank.
#pragma once

#include <QString>

#include <string>
#include <vector>

struct TextLineBuffer {
    std::vector<std::string> lines; // capacity entries, single-byte text
    int writeIndex = 0;             // the entry the next line replaces
    int count = 0;                  // lines stored, at most capacity
    int capacity = 0;               // 1..1000; 0 while not set up
    QString lastText;               // the last text added
    bool prefix = false;
    int counter = 0;                // last counter value used, 0..98
    int counterLimit = 99;
};

namespace modTextBuffer {

constexpr int kCapacityMax = 1000;

// Sets the ring up for capacity lines (1..1000; any other capacity leaves it as it was).
void pTextBufferInit(TextLineBuffer& buffer, int capacity, bool prefixOn);
// Adds a line; an empty text, or a ring not set up, adds nothing. A text holding line ends
// stays one entry.
void pTextBufferAdd(TextLineBuffer& buffer, const QString& text);
// The stored lines joined, newest first.
QString pTextBufferGet(const TextLineBuffer& buffer);
// Empties the ring and restarts the counter; capacity and prefix stay.
void pTextBufferClear(TextLineBuffer& buffer);

} // namespace modTextBuffer
