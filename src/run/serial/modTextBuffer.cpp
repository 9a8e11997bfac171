// The line ring of the connection log.
#include "run/serial/modTextBuffer.h"

#include "platform/ByteText.h"

namespace modTextBuffer {

void pTextBufferInit(TextLineBuffer& buffer, int capacity, bool prefixOn)
{
    // A capacity outside 1..kCapacityMax returns before any field is touched, so a ring that is
    // already set up keeps its lines, counter and prefix setting.
    if (capacity < 1 || capacity > kCapacityMax)
        return;
    buffer.capacity = capacity;
    buffer.lines.assign(std::size_t(capacity), std::string());
    buffer.writeIndex = 0;
    buffer.count = 0;
    buffer.counter = 0;
    buffer.prefix = prefixOn;
    buffer.counterLimit = 99;
}

void pTextBufferAdd(TextLineBuffer& buffer, const QString& text)
{
    if (text.isEmpty() || buffer.capacity == 0)
        return;
    buffer.lastText = text;
    std::string line;
    if (buffer.prefix) {
        // The counter steps before it is used and wraps when the next value would reach
        // counterLimit. For example, 97 becomes 98, and 98 becomes 0 because 99 >= 99. With the
        // limit at 99 the value never passes 98, so the two digits below always fit.
        buffer.counter = buffer.counter + 1 >= buffer.counterLimit ? 0 : buffer.counter + 1;
        line += char('0' + buffer.counter / 10);
        line += char('0' + buffer.counter % 10);
        line += ' ';
    }
    line += toSingleBytes(text);
    buffer.lines[std::size_t(buffer.writeIndex)] = std::move(line);
    // writeIndex now points past the newest line: to the oldest line once the ring is full, or to
    // the first empty slot before that.
    buffer.writeIndex = (buffer.writeIndex + 1) % buffer.capacity;
    if (buffer.count < buffer.capacity)
        ++buffer.count;
}

QString pTextBufferGet(const TextLineBuffer& buffer)
{
    std::string joined;
    int index = buffer.writeIndex;
    for (int i = 0; i < buffer.count; ++i) {
        // The index steps back before each read, because writeIndex holds the slot after the
        // newest line. With capacity 3, writeIndex 0 and count 3, the slots read are 2, 1, 0.
        index = index == 0 ? buffer.capacity - 1 : index - 1;
        // Lines are joined with nothing between them, so any line ends must already be in the
        // added text.
        joined += buffer.lines[std::size_t(index)];
    }
    return fromSingleBytes(joined);
}

void pTextBufferClear(TextLineBuffer& buffer)
{
    // The old strings stay in lines, but a count of 0 hides them from pTextBufferGet. lastText is
    // not reset.
    buffer.writeIndex = 0;
    buffer.count = 0;
    buffer.counter = 0;
}

} // namespace modTextBuffer
