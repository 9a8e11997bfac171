// The terminal search and the checks made before anything is started on the desktop.
#include "platform/DesktopLauncher.h"
#include "platform/SystemDesktopLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DesktopLauncher, DesktopsOwnTerminalComesFirst)
{
    // The lambda stands in for a search of the path: it gives a full path for a known name and an
    // empty string otherwise, and it records each name asked. xterm would also be found but is
    // never asked, so the search stops at the first hit.
    QStringList asked;
    const auto found = findTerminalCommand([&asked](const QString& name) {
        asked.append(name);
        return name == "x-terminal-emulator" || name == "xterm" ? "/usr/bin/" + name : QString();
    });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->program, "/usr/bin/x-terminal-emulator");
    EXPECT_TRUE(found->arguments.isEmpty());
    EXPECT_EQ(asked, QStringList{"x-terminal-emulator"});
}

TEST(DesktopLauncher, OtherTerminalsAreTriedInOrder)
{
    // konsole wins over xterm, which pins their order in the list that is tried; when no name is
    // found the result is empty, not a fallback command.
    const auto found = findTerminalCommand([](const QString& name) {
        return name == "konsole" || name == "xterm" ? "/opt/bin/" + name : QString();
    });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->program, "/opt/bin/konsole");
    EXPECT_FALSE(findTerminalCommand([](const QString&) { return QString(); }).has_value());
}

TEST(DesktopLauncher, PathsAreCheckedForWhatTheyShouldBe)
{
    // A regular file, a symbolic link to it and the folder itself each give one yes and one no; a
    // link to a file counts as a file, and missing or empty paths are neither.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("QVCoder.ini");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    const QString link = dir.filePath("link.ini");
    ASSERT_TRUE(QFile::link(file, link));

    EXPECT_TRUE(isExistingFolder(dir.path()));
    EXPECT_FALSE(isExistingFolder(file));
    EXPECT_FALSE(isExistingFolder(dir.filePath("missing")));
    EXPECT_FALSE(isExistingFolder(QString()));
    EXPECT_TRUE(isExistingFile(file));
    EXPECT_TRUE(isExistingFile(link));
    EXPECT_FALSE(isExistingFile(dir.path()));
    EXPECT_FALSE(isExistingFile(dir.filePath("missing.ini")));
    EXPECT_FALSE(isExistingFile(QString()));
}

TEST(DesktopLauncher, NothingIsStartedForTheWrongKindOfPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each call returns false because the path is a folder where a file is wanted, does not exist,
    // or is empty.
    SystemDesktopLauncher launcher;
    EXPECT_FALSE(launcher.openFile(dir.path()));
    EXPECT_FALSE(launcher.openFile(dir.filePath("missing.ini")));
    EXPECT_FALSE(launcher.openFolder(dir.filePath("missing")));
    EXPECT_FALSE(launcher.openFolder(QString()));
}
