// Clipboard text reads with CR LF line ends whatever wrote it.
#include "fakes/FakeClipboard.h"
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

TEST(Clipboard, EveryLineEndReadsAsCrLf)
{
    // A lone CR and a lone LF each become CR LF, and a CR LF pair stays one line end; LF followed
    // by CR is two line ends, so "a\n\rb" gets two CR LF pairs.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\r\nb", "a\r\nb"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"},
        {"a\r\n\r\nb", "a\r\n\r\nb"},
        {"\r", "\r\n"},
        {"\n\n", "\r\n\r\n"},
    };
    for (auto [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(withCrLfLineEnds(QString::fromLatin1(text)), QString::fromLatin1(expected));
    }
}

TEST(Clipboard, FakeKeepsWhatWasPutAndReadsItLikeTheSystemOne)
{
    // The fake stores the text as given and converts only on reading, so rawText keeps the bare LF
    // while text() has CR LF; writes() counts the setText calls.
    FakeClipboard clipboard;
    clipboard.setText("x = 1\ny = 2");
    EXPECT_EQ(clipboard.rawText(), "x = 1\ny = 2");
    EXPECT_EQ(clipboard.text(), "x = 1\r\ny = 2");
    EXPECT_EQ(clipboard.writes(), 1);
}
