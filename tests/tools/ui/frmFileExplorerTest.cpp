// The file explorer and its properties dialog as windows, on a temporary program folder.
#include "tools/explorer/ui/FileExplorerWindows.h"

#include "common/AppSettings.h"
#include "common/modTextSize.h"
#include "controls/ui/ButtonRowClicks.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ControlTestArt.h"
#include "controls/ui/ctlSplitter.h"
#include "controls/ui/ctlTextBoxReadOnly.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "controls/ui/modWinAPIProcedures.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTextMeasure.h"
#include "fakes/RecordingSectionSaver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileExplorerWindowTest : public ::testing::Test {
protected:
    // Every test writes into this temporary folder, so a folder that could not be created stops
    // the test at once.
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    // Unloads all windows before the fixture members they were built on are destroyed.
    void TearDown() override { windows.unloadAll(); }

    // The default content opens with def, so a preview has a keyword to colour; an ASSERT here
    // only leaves this helper, not the test.
    void file(const QString& name, const QByteArray& text = "def f():\n    pass\n")
    {
        QFile f(home.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(text);
    }
    // Shows the explorer without an owner and dereferences explorer(), which the tests expect to
    // be non-null once shown.
    frmFileExplorer& shown()
    {
        windows.showExplorer(nullptr);
        return *windows.explorer();
    }
    // Looks the name up in the model's lines, whose indexes the tests use as list rows; returns -1
    // when no line has that name, as for a file filtered out.
    int rowOf(frmFileExplorer& explorer, const QString& name)
    {
        const auto& lines = explorer.model().lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].name == name)
                return int(i);
        return -1;
    }
    // Keeps the first 34 characters of each item, trimmed, so whatever an item shows after its
    // name is left out of the comparison.
    QStringList listTexts(frmFileExplorer& explorer)
    {
        QStringList texts;
        for (int i = 0; i < explorer.lstFilesLocal()->count(); ++i)
            texts << explorer.lstFilesLocal()->item(i)->text().left(34).trimmed();
        return texts;
    }

    QTemporaryDir home;
    FakeClock clock;
    FakeTextMeasure measure;
    modTextSize textSize{measure};
    art::ArtRegistry art = controlTestArt();
    modWinAPIProcedures windowUtilities;
    FileExplorerSettings settings;
    RecordingSectionSaver saver;
    QStringList opened;
    // The explorer treats home as the program folder and reports opened files through the last
    // callback, which only records the paths.
    FileExplorerWindows windows{{settings, saver, clock, art, windowUtilities, textSize,
                                 [this] { return home.path(); },
                                 [this](const QString& path) { opened << path; }}};
};

TEST_F(FileExplorerWindowTest, ListsTheProgramFolderAndPreviewsAClickedFileInColour)
{
    QDir(home.path()).mkdir("projects");
    file("hello.py");
    file("notes.txt");
    frmFileExplorer& explorer = shown();
    EXPECT_EQ(explorer.size(), QSize(665, 568));
    // notes.txt is absent under the default file types, and the folder is listed after the parent
    // line and before the file.
    EXPECT_EQ(listTexts(explorer), QStringList({"..Parent Folder", "projects", "hello.py"}));
    EXPECT_TRUE(explorer.txtHeader()->text().isEmpty());

    explorer.lstFilesLocal()->setCurrentRow(rowOf(explorer, "hello.py"));
    EXPECT_EQ(explorer.txtHeader()->text(), home.filePath("hello.py"));
    const QImage& preview = explorer.ctlTextBoxReadOnly1()->image();
    bool keywordColour = false;
    // Scans a 60 by 20 pixel corner of the preview; any single pixel in the keyword colour passes.
    for (int y = 0; y < 20 && !keywordColour; ++y)
        for (int x = 0; x < 60 && !keywordColour; ++x)
            keywordColour = preview.pixel(x, y) == qRgb(197, 134, 192);
    EXPECT_TRUE(keywordColour) << "\"def\" in the keyword colour";

    explorer.lstFilesLocal()->setCurrentRow(rowOf(explorer, "projects"));
    EXPECT_EQ(explorer.txtHeader()->text(), home.filePath("hello.py"))
        << "a folder line leaves the header on the file";
    EXPECT_EQ(explorer.model().selectedFolder(), "projects");
}

TEST_F(FileExplorerWindowTest, OpensOddNamesByTheirRealNames)
{
    // A lone y switches on only the first type, which the properties test labels All files, so
    // files without a listed extension are shown too.
    settings.FileTypeList = "y";
    // Names with spaces, doubled spaces, several dots, no extension and a 123-character name, each
    // of which must reach the open callback unchanged.
    const QStringList odd = {"Makefile", "my notes.txt", "v1.2 notes.txt", "v1.2",
                             QString(120, u'l') + ".py", "a  b.py"};
    for (const QString& name : odd)
        file(name);
    frmFileExplorer& explorer = shown();
    for (const QString& name : odd) {
        SCOPED_TRACE(name.toStdString());
        const int row = rowOf(explorer, name);
        ASSERT_GE(row, 0);
        explorer.lstFilesLocal()->setCurrentRow(row);
        // Selected first, then double-clicked at that row, as a user would.
        explorer.lstFilesLocal_DblClick(row);
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.takeLast(), home.filePath(name));
    }
    explorer.lstFilesLocal()->setCurrentRow(rowOf(explorer, "v1.2 notes.txt"));
    // Button 0 of the top group opens the selected line's file.
    clickButton(explorer.ctlButtonGroupTop(), 0);
    EXPECT_EQ(opened, QStringList({home.filePath("v1.2 notes.txt")})) << "the Open File button";
}

TEST_F(FileExplorerWindowTest, ADoubleClickOnAFolderEntersIt)
{
    QDir(home.path()).mkpath("projects/inner");
    file("projects/inner/deep.py");
    frmFileExplorer& explorer = shown();
    // Each double click relists the folder, so the next name's row is looked up again.
    for (const char* name : {"projects", "inner"}) {
        const int row = rowOf(explorer, name);
        explorer.lstFilesLocal()->setCurrentRow(row);
        explorer.lstFilesLocal_DblClick(row);
    }
    EXPECT_EQ(listTexts(explorer), QStringList({"..Parent Folder", "deep.py"}));
    EXPECT_TRUE(opened.isEmpty()) << "no file was opened on the way";
    // With the parent line selected, Refresh lists the folder one level up, from inner back to
    // projects.
    explorer.lstFilesLocal()->setCurrentRow(0);
    clickButton(explorer.ctlButtonGroupTop(), 1); // Refresh
    EXPECT_EQ(explorer.model().listedFolder(), home.filePath("projects"));
}

TEST_F(FileExplorerWindowTest, TheSplitterSetsTheListsWidth)
{
    frmFileExplorer& explorer = shown();
    // The list starts at x 3 and y 42 and is 200 wide; in a 568-high window its height is 568 - 45
    // = 523, and the preview starts 6 past the splitter at 209 and takes the width left, 665 - 212
    // = 453.
    EXPECT_EQ(explorer.lstFilesLocal()->geometry(), QRect(3, 42, 200, 568 - 45));
    EXPECT_EQ(explorer.ctlTextBoxReadOnly1()->geometry(), QRect(209, 42, 665 - 212, 523));
    // Moved(300) widens the list to 300, puts the splitter at 3 + 300 = 303 and the preview 6
    // further on at 309.
    emit explorer.ctlSplitter1()->Moved(300);
    EXPECT_EQ(explorer.lstFilesLocal()->width(), 300);
    EXPECT_EQ(explorer.ctlSplitter1()->x(), 303);
    EXPECT_EQ(explorer.ctlTextBoxReadOnly1()->x(), 309);
    emit explorer.ctlSplitter1()->Moved(700);
    EXPECT_EQ(explorer.ctlTextBoxReadOnly1()->width(), 0) << "past the window: no preview width";
    // A negative position stops at 1.
    emit explorer.ctlSplitter1()->Moved(-5);
    EXPECT_EQ(explorer.splitPos(), 1);
}

TEST_F(FileExplorerWindowTest, TheButtonsStayOnTheTitleBarWhenTheWindowIsResized)
{
    frmFileExplorer& explorer = shown();
    for (const QSize size : {QSize(900, 700), QSize(665, 568), QSize(400, 300)}) {
        SCOPED_TRACE(size.width());
        explorer.resize(size);
        ctlButtonGroup* buttons = explorer.ctlButtonGroupTop();
        const QPoint topLeft = buttons->mapTo(&explorer, QPoint(0, 0));
        // The group keeps 260 from the right edge and 1 from the top: at 900 wide it sits at x
        // 640, at 400 wide at x 140.
        EXPECT_EQ(topLeft, QPoint(size.width() - 260, 1));
        // The title bar drawn again for the new width must not cover the buttons.
        const QPoint openFile = topLeft + QPoint(40, 9);
        QWidget* shownThere = explorer.childAt(openFile);
        EXPECT_TRUE(shownThere == buttons || buttons->isAncestorOf(shownThere));
    }
}

TEST_F(FileExplorerWindowTest, PropertiesApplyAndSaveEveryChangeButNotTheirFilling)
{
    file("a.py");
    file("b.txt");
    frmFileExplorer& explorer = shown();
    clickButton(explorer.ctlButtonGroupTop(), 2);
    frmFileExplorerProps* props = windows.props();
    ASSERT_NE(props, nullptr);
    EXPECT_TRUE(props->isVisible());
    EXPECT_TRUE(saver.masks.empty()) << "filling the dialog saves nothing";
    EXPECT_EQ(settings.FileTypeList, "n,y,n,n,n") << "and changes nothing";
    // The list has nine types though the stored string has five entries; the first change below
    // writes all nine.
    ASSERT_EQ(props->lstFileTypes()->count(), 9);
    EXPECT_EQ(props->lstFileTypes()->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(props->lstFileTypes()->item(2)->checkState(), Qt::Unchecked);

    props->lstFileTypes()->item(0)->setCheckState(Qt::Checked); // "All files"
    // Each check change applies and saves at once, and the explorer relists with the text file now
    // shown.
    EXPECT_EQ(settings.FileTypeList, "y,y,n,n,n,n,n,n,n");
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>({isecFILE_EXPLORER}));
    EXPECT_EQ(listTexts(explorer), QStringList({"..Parent Folder", "a.py", "b.txt"}));

    for (int i = 0; i < 2; ++i)
        props->lstFileTypes()->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(listTexts(explorer), QStringList({"..Parent Folder"})) << "no type: folders only";

    // A snapshot, so the next click can be shown to save once without changing UseExtensions.
    const FileExplorerSettings before = settings;
    saver.masks.clear();
    props->chkValue(2)->click(); // "Use below File types"
    EXPECT_EQ(saver.masks.size(), 1u);
    EXPECT_EQ(settings.UseExtensions, before.UseExtensions);
    EXPECT_EQ(props->txtValue()->text(), "Not Set");

    props->chkValue(0)->click();
    EXPECT_FALSE(settings.ShowFileAge);
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would;
    // index 5 gives 12 points, which reach the list's font too.
    props->cboValue()->setCurrentIndex(5);
    emit props->cboValue()->activated(5);
    EXPECT_EQ(settings.Fontsize, 12);
    EXPECT_EQ(explorer.lstFilesLocal()->font().pointSize(), 12);

    // The icon button again: the dialog comes back beside the explorer with its nine types once.
    saver.masks.clear();
    clickButton(explorer.ctlButtonGroupTop(), 2);
    // The same dialog object is reused rather than rebuilt, and refilling it saves nothing.
    EXPECT_EQ(windows.props(), props);
    EXPECT_EQ(props->lstFileTypes()->count(), 9);
    EXPECT_TRUE(saver.masks.empty());
    // Placed so its right edge sits 30 inside the right edge of the explorer's frame.
    EXPECT_EQ(props->x(), explorer.frameGeometry().right() + 1 - props->width() - 30);
}

TEST_F(FileExplorerWindowTest, PropertiesShowEveryControlWholeInsideItsFrame)
{
    clickButton(shown().ctlButtonGroupTop(), 2);
    frmFileExplorerProps* props = windows.props();
    ASSERT_NE(props, nullptr);
    auto* general = props->findChild<QGroupBox*>();
    ASSERT_NE(general, nullptr);
    // A control reaching past its frame is cut off: the font sizes were hidden under the frame's
    // lower edge.
    for (QWidget* control : general->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_TRUE(general->rect().contains(control->geometry()))
            << "bottom " << control->geometry().bottom() << " in a frame of height "
            << general->height();
    }
    EXPECT_LT(general->geometry().bottom(), props->ctlButtonGroup1()->geometry().top())
        << "the frame ends above the OK button";
    EXPECT_TRUE(props->rect().contains(props->ctlButtonGroup1()->geometry()));
}

TEST_F(FileExplorerWindowTest, AChangeAfterTheExplorerClosedLoadsItAgainUnshown)
{
    frmFileExplorer& explorer = shown();
    clickButton(explorer.ctlButtonGroupTop(), 2);
    // Closing the explorer unloads it while the properties dialog stays.
    emit explorer.ctlFormStyle1()->CloseRequest();
    EXPECT_EQ(windows.explorer(), nullptr);
    // A change with no explorer loaded builds a new one, kept hidden, with the split back at 200.
    windows.props()->chkValue(1)->click();
    ASSERT_NE(windows.explorer(), nullptr);
    EXPECT_FALSE(windows.explorer()->isVisible());
    EXPECT_EQ(windows.explorer()->splitPos(), 200) << "loaded anew";
}

} // namespace
