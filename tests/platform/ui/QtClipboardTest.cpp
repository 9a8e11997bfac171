// The system clipboard through Qt, as the offscreen platform keeps it in the process.
#include "platform/ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(QtClipboard, TextGoesOnAsItIsAndReadsBackWithCrLf)
{
    QtClipboard clipboard;
    clipboard.setText("print(1)\r\nprint(2)");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "print(1)\r\nprint(2)");
    EXPECT_EQ(clipboard.text(), "print(1)\r\nprint(2)");

    QGuiApplication::clipboard()->setText("one\ntwo"); // as another program would leave it
    EXPECT_EQ(clipboard.text(), "one\r\ntwo");
}
