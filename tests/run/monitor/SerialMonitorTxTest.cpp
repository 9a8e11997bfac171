// The serial monitor's transmit side: the translation of typed numbers, line endings, the blank
// after every line, and the echo.
#include "run/monitor/SerialMonitorTx.h"

#include "run/monitor/SerialMonitorOptions.h"

#include <gtest/gtest.h>

namespace {

// A value ends at a blank or a comma. Two hex digits (either case), three decimal digits or eight
// binary digits make one byte. Text with no blank after it, like "41", sends nothing and counts no
// error. Lengths or values that do not fit, such as 256, 4142 or a single digit, count one error
// and give no byte.
TEST(MonitorTranslate, NumbersBecomeBytes)
{
    const struct {
        const char* typed;
        std::string bytes;
        int errors;
    } cases[] = {{"55 56 57 ", "\x55\x56\x57", 0},
                 {"085 086 087 ", "\x55\x56\x57", 0},
                 {"01010101 01010110 01010111 ", "\x55\x56\x57", 0},
                 {"55, 086,01010111 ", "\x55\x56\x57", 0},
                 {"0x41 ", "\x41", 1},
                 {"4142 ", "", 1},
                 {"256 ", "", 1},
                 {"1A2 ", "", 1},
                 {"ff ", "\xff", 0},
                 {"0101010111 ", "\x55", 0},
                 {"0101010121 ", "", 1},
                 {"7 ", "", 1},
                 {"41", "", 0},
                 {"  , x ", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TranslateResult result = pTxValueTranslate(c.typed);
        EXPECT_EQ(result.bytes, c.bytes);
        EXPECT_EQ(result.errors, c.errors);
    }
}

// Rows show term 0 sending the line and a blank, 1 adding CR LF, 2 CR and 3 LF. With translation
// on, no blank is sent. If every value fails, only the ending goes; with no ending either, nothing
// is written at all. Each non-empty send is a single write, and é goes out as the one byte 0xE9.
TEST(MonitorTransmit, TheLineItsBlankAndTheEndingAreSentAndEchoed)
{
    const struct {
        int term;
        int trans;
        const char* typed;
        std::string sent;
    } cases[] = {{1, 0, "hello", "hello \r\n"},
                 {0, 0, "hello", "hello "},
                 {2, 0, "", " \r"},
                 {3, 1, "55 56", "\x55\x56\n"},
                 {1, 1, "zz", "\r\n"},
                 {0, 1, "zz", ""},
                 {1, 0, "caf\u00e9", "caf\xe9 \r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SerialMonitorOptions options;
        options.TxMsgTerm = c.term;
        options.TxMsgTrans = c.trans;
        std::string sent;
        int writes = 0;
        SerialMonitorTx tx(options, [&](const std::uint8_t* bytes, int count) {
            sent.append(reinterpret_cast<const char*>(bytes), std::size_t(count));
            ++writes;
            return 0;
        });
        tx.pTxSend(QString::fromUtf8(c.typed));
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(writes, c.sent.empty() ? 0 : 1);
    }
    // With an empty writer the echo is still kept. Each line is preceded by CR LF and followed by
    // its blank, and under translation it is the typed text, not the bytes.
    SerialMonitorOptions options;
    options.TxMsgTrans = 1;
    SerialMonitorTx tx(options, {});
    tx.pTxSend(QStringLiteral("41 42"));
    tx.pTxSend(QStringLiteral("hi"));
    EXPECT_EQ(tx.pane().bytes(), "\r\n41 42 \r\nhi ") << "the echo is the line as typed";
}

// A board that stops reading takes part of a line: the Send says how much did not go, and the
// next whole Send clears it.
TEST(MonitorTransmit, AShortSendSaysHowManyBytesWereNotSent)
{
    SerialMonitorOptions options;
    options.TxMsgTerm = 1;
    int notSent = 0;
    // The writer's return value is the number of bytes the board did not take.
    SerialMonitorTx tx(options, [&](const std::uint8_t*, int) { return notSent; });
    const struct {
        int notSent;
        const char* text;
    } cases[] = {{382, "382 bytes not sent"}, {1, "1 byte not sent"}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notSent);
        notSent = c.notSent;
        // 399 characters plus the blank and CR LF give the 402 counted. The text is plural for
        // 382, singular for 1 and empty for 0, so a whole send clears an earlier shortfall.
        tx.pTxSend(QString(399, 'x'));
        EXPECT_EQ(tx.lastCount(), 402) << "the line, its blank and CR LF";
        EXPECT_EQ(tx.lastNotSent(), c.notSent);
        EXPECT_EQ(tx.notSentText(), QString::fromLatin1(c.text));
    }
}

} // namespace
