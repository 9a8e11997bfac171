// The dialogs' answers through a fake.
#include "fakes/FakeFileDialogs.h"
#include "shell/modFileCommonDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(FileCommonDialog, SaveAnswersTheChosenFilter)
{
    FakeFileDialogs dialogs;
    modFileCommonDialog common(dialogs);
    QString name = "unchanged";
    // The fake answers with a path and the filter index 2. pSaveFileDialog returns that index and
    // writes the path into name.
    dialogs.saveAnswer = SaveDialogAnswer{"/home/u/a.txt", 2};
    EXPECT_EQ(common.pSaveFileDialog(nullptr, "Save As", "/home/u", "a.py", documentFileFilters(),
                                     name),
              2);
    EXPECT_EQ(name, "/home/u/a.txt");
    EXPECT_EQ(dialogs.initialFile, "a.py");
    // Three document filters reach the fake.
    EXPECT_EQ(dialogs.filters.size(), 3);

    // With no answer set, the dialog counts as cancelled: the result is -1 and name keeps its old
    // value.
    dialogs.saveAnswer.reset();
    name = "unchanged";
    EXPECT_EQ(common.pSaveFileDialog(nullptr, "Save As", "/home/u", "", documentFileFilters(),
                                     name),
              -1);
    EXPECT_EQ(name, "unchanged");
}

TEST(FileCommonDialog, OpenWithOneFilterOrAList)
{
    FakeFileDialogs dialogs;
    modFileCommonDialog common(dialogs);
    QString name;
    dialogs.openAnswer = "/lib/ac.txt";
    // A single description and pattern reach the fake as one filter, and a chosen file returns
    // index 0.
    EXPECT_EQ(common.pOpenFileDialog(nullptr, "Library", "/lib", "Text File (*.txt)", "*.txt",
                                     name),
              0);
    EXPECT_EQ(name, "/lib/ac.txt");
    ASSERT_EQ(dialogs.filters.size(), 1);
    EXPECT_EQ(dialogs.filters[0].pattern, "*.txt");

    // With no open answer set, the list form also returns -1.
    dialogs.openAnswer.reset();
    EXPECT_EQ(common.pOpenFileDialog(nullptr, "Open", "/", documentFileFilters(), name), -1);
}

} // namespace
