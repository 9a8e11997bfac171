// The interpreter search window offscreen: placement, the search after loading, a click on the
// line the fill selected, OK and its mend, and a second showing.
#include "run/ui/frmCompilerSearch.h"

#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"
#include "fakes/ExecutableFile.h"
#include "fakes/FakeClock.h"
#include "run/search/InterpreterLines.h"
#include "run/ui/TerminalTestArt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The temporary directory holds an executable "python3". The search callback answers with its path
// and one missing path, and each path that OK hands over is recorded.
class CompilerSearchWindowTest : public testing::Test {
protected:
    CompilerSearchWindowTest()
    {
        writeProgramFile(dir.filePath("python3"));
        printed = {dir.filePath("python3"), "/nowhere/python3"};
        owner.setGeometry(40, 30, 800, 600);
        owner.show();
        // The first callback returns the printed list for any command and arguments, the second
        // returns an empty string, and the third records the path it is given.
        window = new frmCompilerSearch(
            {[this](const QString&, const QStringList&) { return printed; },
             [] { return QString(); }, [this](const QString& path) { pathsSet.append(path); }},
            art, clock, &owner);
        window->pShow(&owner, 100, 50);
    }
    // window is a QPointer, so this delete does nothing when OK has already deleted the window.
    ~CompilerSearchWindowTest() override { delete window.data(); }

    // The click lands at the row's centre in the list's viewport, so selection handling runs as it
    // would for a user.
    void clickLine(int row)
    {
        QListWidget* list = window->lstCompilers();
        const QRect line = list->visualItemRect(list->item(row));
        mouse::click(list->viewport(), line.center());
    }
    void clickOk() { mouse::click(window->okRow(), QPoint(35, 9)); }
    // Flushing deferred deletes first lets a deleteLater from closing finish before the QPointer
    // is checked.
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    QTemporaryDir dir;
    QStringList printed;
    QStringList pathsSet;
    art::ArtRegistry art = terminalArt();
    FakeClock clock;
    QWidget owner;
    QPointer<frmCompilerSearch> window;
};

// The list stays empty until the first timer tick. After it, row 0 is current, but the value stays
// "Not Set" because a selection made by filling chooses nothing.
TEST_F(CompilerSearchWindowTest, StandsBesideItsOwnerAndListsTheSearchAfterLoading)
{
    EXPECT_EQ(window->pos(), owner.frameGeometry().topLeft() + QPoint(100, 50));
    EXPECT_EQ(window->size(), QSize(750, 349));
    EXPECT_EQ(window->parentWidget(), &owner);
    EXPECT_EQ(window->lstCompilers()->count(), 0);
    window->tmrTask_Timer();
    ASSERT_EQ(window->lstCompilers()->count(), 2);
    EXPECT_EQ(window->lstCompilers()->currentRow(), 0);
    EXPECT_EQ(window->txtValue()->text(), "Not Set"); // the fill's selection chooses nothing
}

// A click on the already selected row chooses it and shows the name, version and green text. A row
// whose file is missing shows "Not Found", yet OK still hands that path over and closes.
TEST_F(CompilerSearchWindowTest, ClickingTheSelectedLineChoosesItAndOkHandsItOver)
{
    window->tmrTask_Timer();
    clickLine(0);
    EXPECT_EQ(window->txtValue()->text(), dir.filePath("python3"));
    EXPECT_TRUE(window->txtStatus()->text().startsWith("python3  Ver:"));
    EXPECT_EQ(window->txtStatus()->palette().color(QPalette::Text), QColor(0, 160, 0));
    clickLine(1);
    EXPECT_EQ(window->txtStatus()->text(), "Not Found");
    clickOk();
    EXPECT_EQ(pathsSet, QStringList{"/nowhere/python3"});
    EXPECT_TRUE(closed());
}

TEST_F(CompilerSearchWindowTest, OkWithoutAChosenLineKeepsTheInterpreterPath)
{
    window->tmrTask_Timer();
    clickOk();
    EXPECT_TRUE(pathsSet.isEmpty());
    EXPECT_TRUE(closed());
}

// Showing again refills the two methods and puts the combo back at index 0, while the core keeps
// index 1. Find uses the core's choice.
TEST_F(CompilerSearchWindowTest, ShowingAgainRefillsTheMethodsAndKeepsTheChoice)
{
    window->cboSearchMethod()->setCurrentIndex(1);
    window->pShow(&owner, 100, 50);
    EXPECT_EQ(window->cboSearchMethod()->count(), 2);
    EXPECT_EQ(window->cboSearchMethod()->currentIndex(), 0);
    EXPECT_EQ(window->core().searchMethodIndex(), 1);
    mouse::click(window->findRow(), QPoint(50, 9)); // a PATH scan of an empty PATH
    EXPECT_EQ(window->lstCompilers()->count(), 0);
}

} // namespace
