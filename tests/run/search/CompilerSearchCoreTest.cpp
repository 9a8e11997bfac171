// The interpreter search's rules with a scripted capture: the search that runs by itself once,
// the ten-line limit, the chosen path and its check, and OK, which never hands over an empty
// path.
#include "run/search/CompilerSearchCore.h"

#include "fakes/ExecutableFile.h"
#include "run/search/InterpreterLines.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The search core gets three callbacks: one that records each command and returns the printed
// lines, one that supplies the folder the scan method searches, and one that records every path
// handed to the preferences.
class CompilerSearchCoreTest : public testing::Test {
protected:
    // Puts an executable python3 in the temporary folder, so the scan finds one and the file check
    // sees a real file.
    CompilerSearchCoreTest() { writeProgramFile(dir.filePath("python3")); }

    QTemporaryDir dir;
    QStringList printed;                  // what the captured command prints
    QStringList commands;                 // every command captured: program and arguments
    QStringList pathsSet;                 // every path handed to the preferences
    CompilerSearchCore search{{[this](const QString& program, const QStringList& arguments) {
                                   commands.append(program + ' ' + arguments.join(' '));
                                   return printed;
                               },
                               [this] { return dir.path(); },
                               [this](const QString& path) { pathsSet.append(path); }}};
};

// Method 1 is chosen, yet the first timer tick still runs which once. The second tick runs nothing
// more, and the listed lines are exactly what the command printed.
TEST_F(CompilerSearchCoreTest, TheFirstTickRunsWhichOnceWhateverMethodIsChosen)
{
    printed = {dir.filePath("python3")};
    search.cboSearchMethod_Click(1);
    search.tmrTask_Timer();
    search.tmrTask_Timer();
    EXPECT_EQ(commands, QStringList{"which -a python3 python"});
    EXPECT_EQ(search.lines(), printed);
    EXPECT_TRUE(search.startupSearchDone());
    EXPECT_EQ(search.searchMethodIndex(), 1);
}

// Method 1 runs no command and lists the python3 in the temporary folder. Index 7 is no method and
// leaves the choice at 1.
TEST_F(CompilerSearchCoreTest, FindPathsUsesTheChosenMethod)
{
    search.cboSearchMethod_Click(1);
    search.ctlButtonGroupCmpPath_BtnClick();
    EXPECT_TRUE(commands.isEmpty());
    ASSERT_EQ(search.lines().size(), 1);
    EXPECT_EQ(InterpreterLines::pPathFromLine(search.lines().first()), dir.filePath("python3"));

    search.cboSearchMethod_Click(7); // not a method: the choice stays
    EXPECT_EQ(search.searchMethodIndex(), 1);
}

// Of the twelve printed lines only the first ten are kept, in the order printed.
TEST_F(CompilerSearchCoreTest, ListsAtMostTenLines)
{
    for (int i = 0; i < 12; ++i)
        printed.append(QStringLiteral("/opt/python3.%1").arg(i));
    search.pRunSearch(CompilerSearchCore::Method::Which);
    EXPECT_EQ(search.lines(), printed.mid(0, 10));
}

// Before any click the path reads Not Set. Row 2 is a line without a path, so clicking it chooses
// an empty path, whose status is Not Found in the missing colour, like the path to a file that
// does not exist.
TEST_F(CompilerSearchCoreTest, AClickChoosesAndChecksThePath)
{
    printed = {dir.filePath("python3"), "/nowhere/python3", "which: nothing"};
    search.tmrTask_Timer();
    EXPECT_EQ(search.pathText(), "Not Set");

    const struct {
        int row;
        QString path;
        bool found;
    } cases[] = {{0, dir.filePath("python3"), true},
                 {1, "/nowhere/python3", false},
                 {2, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        search.lstCompilers_Click(c.row);
        EXPECT_EQ(search.chosenPath(), c.path);
        EXPECT_EQ(search.pathText(), c.path);
        EXPECT_EQ(search.statusText() == "Not Found", !c.found);
        EXPECT_EQ(search.statusColor(), c.found ? InterpreterLines::kStatusGood
                                                : InterpreterLines::kStatusMissing);
    }
}

// OK hands over the chosen path even when no file is there.
TEST_F(CompilerSearchCoreTest, OkHandsTheChosenPathOver)
{
    printed = {dir.filePath("python3"), "/nowhere/python3"};
    search.tmrTask_Timer();
    search.lstCompilers_Click(1);
    search.okClick();
    EXPECT_EQ(pathsSet, QStringList{"/nowhere/python3"});
}

// Neither OK with nothing clicked nor OK after choosing a line without a path reaches the
// preferences.
TEST_F(CompilerSearchCoreTest, OkWithoutAChosenPathKeepsTheInterpreterPath)
{
    printed = {dir.filePath("python3"), "which: nothing"};
    search.tmrTask_Timer();
    search.okClick(); // nothing clicked
    search.lstCompilers_Click(1);
    search.okClick(); // a line without a path
    EXPECT_TRUE(pathsSet.isEmpty());
}

} // namespace
