// The program's dialog filters as Qt shows them, and the folder a dialog opens in.
#include "platform/FileDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileDialogs, FiltersForQt)
{
    EXPECT_EQ(qtNameFilter({"Python File (*.py)", "*.py"}), "Python File (*.py)");
    EXPECT_EQ(qtNameFilter({"All Files (*.*)", "*.*"}), "All Files (*)");
    EXPECT_EQ(qtNameFilter({"Code", "*.py;*.txt"}), "Code (*.py *.txt)");
    EXPECT_EQ(qtNameFilter({"Anything", ""}), "Anything (*)");
}

// A dialog asked to open in a folder that is not there (a fresh home without Documents) opens
// in the nearest folder above it instead of the program's working folder.
TEST(FileDialogs, DialogsOpenInTheNearestFolderThatExists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Projects"));
    const QString base = QDir::cleanPath(dir.path());
    const struct {
        QString asked;
        QString opened;
    } cases[] = {
        {base + "/Projects", base + "/Projects"},
        {base + "/Projects/", base + "/Projects"},
        {base + "/Documents", base},
        {base + "/Documents/QVCoder/Projects/", base},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        EXPECT_EQ(existingFolderFor(c.asked), c.opened);
    }
}
