// The log's line ring: newest first, the counter prefix and its wrap, clearing, capacity limits.
#include "run/serial/modTextBuffer.h"

#include <gtest/gtest.h>

TEST(TextLineBuffer, KeepsTheNewestLinesNewestFirstWithACounter)
{
    TextLineBuffer log;
    // Capacity 50 with the counter prefix on.
    modTextBuffer::pTextBufferInit(log, 50, true);
    for (int i = 1; i <= 51; ++i)
        modTextBuffer::pTextBufferAdd(log, QStringLiteral("L%1\r\n").arg(i));
    const QString text = modTextBuffer::pTextBufferGet(log);
    EXPECT_TRUE(text.startsWith(QStringLiteral("51 L51\r\n50 L50\r\n")));
    // Fifty-one adds into fifty places push L1 out, so the oldest entry left is L2 with prefix 02.
    EXPECT_TRUE(text.endsWith(QStringLiteral("02 L2\r\n"))) << "the 51st pushed the 1st out";
    for (int i = 52; i <= 99; ++i)
        modTextBuffer::pTextBufferAdd(log, QStringLiteral("L%1\r\n").arg(i));
    // The 99th entry is numbered 00, not 99, while the 98th keeps 98: the two-digit counter comes
    // back to 00 there.
    EXPECT_TRUE(modTextBuffer::pTextBufferGet(log).startsWith(QStringLiteral("00 L99\r\n98 L98")));

    // Clearing empties the ring and restarts the counter, so the next entry is 01.
    modTextBuffer::pTextBufferClear(log);
    EXPECT_EQ(modTextBuffer::pTextBufferGet(log), QString());
    modTextBuffer::pTextBufferAdd(log, QStringLiteral("Open Failed\r\n   Err:x\r\n"));
    modTextBuffer::pTextBufferAdd(log, QString());
    EXPECT_EQ(modTextBuffer::pTextBufferGet(log), QStringLiteral("01 Open Failed\r\n   Err:x\r\n"))
        << "a text with a line end stays one entry; an empty one adds nothing";
}

TEST(TextLineBuffer, CapacityOutsideItsRangeLeavesTheRingAsItWas)
{
    TextLineBuffer log;
    modTextBuffer::pTextBufferInit(log, 0, true);
    // Capacities 0 and 1001 are both refused, leaving capacity at 0, and with capacity 0 an add
    // keeps nothing.
    modTextBuffer::pTextBufferInit(log, 1001, true);
    modTextBuffer::pTextBufferAdd(log, QStringLiteral("x"));
    EXPECT_EQ(log.capacity, 0);
    EXPECT_EQ(modTextBuffer::pTextBufferGet(log), QString());
    // With capacity 2 and the counter off, three adds keep only c and b, newest first, with no
    // prefix and no line end added.
    modTextBuffer::pTextBufferInit(log, 2, false);
    for (const char* line : {"a", "b", "c"})
        modTextBuffer::pTextBufferAdd(log, QString::fromLatin1(line));
    EXPECT_EQ(modTextBuffer::pTextBufferGet(log), QStringLiteral("cb"));
}
