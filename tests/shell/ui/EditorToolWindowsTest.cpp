// The file explorer and the colour-scheme editor as the program composes them: opened through the
// context's openers, reaching the real document table and the real settings file.
#include "shell/ui/EditorToolWindows.h"

#include "controls/ui/ButtonRowClicks.h"
#include "controls/ui/frmColorPicker.h"
#include "common/QtTextMeasure.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeIniHost.h"
#include "fakes/FakeUserFolders.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/ui/frmPreferences.h"
#include "shell/ui/ShellContext.h"
#include "shell/ui/ShellPopUps.h"
#include "tools/colorscheme/ui/frmColorSchemeProps.h"

#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Builds the program's own pieces around a fake settings host. Members are built in declaration
// order, so documents exist before the context takes its editor, and popUps exist before tools are
// handed to it.
class EditorToolWindowsTest : public ::testing::Test {
protected:
    EditorToolWindowsTest()
    {
        // Reads the settings, then makes sure the settings file exists, so later checks of
        // fileBytes compare against a real file.
        host.ini->AppStartup();
        host.ini->pIniFile_CreateIfMissing();
        host.ini->tick();
        host.ini->tick();
        // The program folder is the temporary home, which is the folder the explorer is expected
        // to list first.
        folders.AppPath = host.home.path();
        context.editor = &documents;
        // Adds the pop-ups' openers to the context's window openers, which is how the
        // colour-scheme editor reaches its colour picker.
        popUps.attach(context.windows);
        // As the main window's load starts the editor with its first document.
        documents.editor().pEditor_Init();
        // Sizes the view before any test types into or opens a document.
        documents.editor().pEditor_FormResize(600, 400);
    }
    // Closes any tool window still open while the context, documents and owner they point to are
    // still alive; the members are destroyed only after this body runs.
    ~EditorToolWindowsTest() override { tools.unloadAll(); }

    // Writes a one-line script that quotes its own file name, so a document's text shows which
    // file was opened. Lines end in LF on disk.
    void file(const QString& name)
    {
        QFile f(host.home.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("print('" + name.toUtf8() + "')\n");
    }
    frmColorSchemeProps& schemeEditor()
    {
        // Opens through the context's opener, not the tool windows directly, so the test covers
        // the wiring; the returned pointer is dereferenced unchecked.
        context.windows.showColorSchemeProps(&owner, 300, 50, false);
        return *tools.colorSchemeProps();
    }

    FakeIniHost host;
    SysFolders folders;
    FakeUserFolders special;
    MainWindowEditor documents{*host.ini, folders, special};
    RunServices run;
    ShellState shell;
    FakeClock clock;
    FakeClipboard clipboard;
    QtTextMeasure measure;
    ShellContext context{*host.ini, shell, clock, documents.editor(), documents.editor(), run,
                         {}, {}, {}, {}, {}};
    ShellPopUps popUps{clock, clipboard, measure};
    PreferencesOpeners preferences;
    EditorToolWindows tools{context, folders, popUps, preferences, [] { return nullptr; }};
    QWidget owner;
};

TEST_F(EditorToolWindowsTest, TheExplorerOpensOddNamesAsDocuments)
{
    // Set before the explorer opens, so the listing is built with it.
    host.settings().FileExplorer.FileTypeList = "y";
    const QStringList odd = {"Makefile", "v1.2 notes.txt", "my notes.txt"};
    for (const QString& name : odd)
        file(name);
    // A decoy: if "v1.2 notes.txt" were cut at its space or at its dot, this file would open
    // instead, and the text check would fail rather than pass silently.
    file("v1.2"); // what the name read back from its line used to give
    context.windows.showFileExplorer(&owner);
    frmFileExplorer* explorer = tools.explorer().explorer();
    ASSERT_NE(explorer, nullptr);
    EXPECT_EQ(explorer->model().listedFolder(), host.home.path()) << "the program folder";
    for (const QString& name : odd) {
        SCOPED_TRACE(name.toStdString());
        int row = -1;
        // Finds the row by name; the last match wins, and a missing name leaves -1 for the ASSERT
        // below.
        for (std::size_t i = 0; i < explorer->model().lines().size(); ++i)
            if (explorer->model().lines()[i].name == name)
                row = int(i);
        ASSERT_GE(row, 0);
        // Selects the row first, as a real double-click would, before sending the double-click.
        explorer->lstFilesLocal()->setCurrentRow(row);
        explorer->lstFilesLocal_DblClick(row);
        EXPECT_EQ(documents.editor().pEditor_GetFilePathWName(), host.home.filePath(name));
        const clsEditorBox* doc = documents.editor().activeDocument();
        ASSERT_NE(doc, nullptr);
        // The LF written by file() comes back as CR inside the document.
        EXPECT_EQ(doc->text(), "print('" + name.toStdString() + "')\r");
    }
}

TEST_F(EditorToolWindowsTest, SavedSchemeReachesTheSettingsFileAndCancelLeavesItThere)
{
    frmColorSchemeProps& editor = schemeEditor();
    editor.txtColorSchemeName()->setText("Night");
    // The field gets a focus-in first, as when the user tabs into it, and only then the new value.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(editor.txtColorCode(0), &focus);
    editor.txtColorCode(0)->setText("#102030");
    // After saving, the file holds the whole first custom section, with CR LF line ends.
    clickButton(editor.ctlButtonGroup2(), 0); // Save changes
    const QByteArray saved = host.fileBytes();
    EXPECT_TRUE(saved.contains("[Custom Color Scheme 1]\r\nSet=y\r\nName=Night\r\n"
                               "Background=#102030\r\n"))
        << saved.toStdString();

    // Cancel after a save: the scheme name in memory goes back to the default, but the bytes on
    // disk stay exactly as saved.
    clickButton(editor.ctlButtonGroup2(), 1); // Cancel changes
    EXPECT_EQ(host.settings().CustomColorSchemes[0].Name, "Custom Color Scheme 1");
    EXPECT_EQ(host.fileBytes(), saved) << "the file keeps the saved section";

    clickButton(editor.ctlButtonGroup2(), 2); // Close
    EXPECT_EQ(tools.colorSchemeProps(), nullptr);

    // A new start reads the saved scheme back as a defined one.
    host.reset();
    host.ini->AppStartup();
    EXPECT_TRUE(host.settings().CustomColorSchemes[0].Set);
    EXPECT_EQ(host.settings().CustomColorSchemes[0].Background, "#102030");
}

TEST_F(EditorToolWindowsTest, ACancelledEditNeverReachesTheFile)
{
    frmColorSchemeProps& editor = schemeEditor();
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(editor.txtColorCode(3), &focus);
    editor.txtColorCode(3)->setText("#ABCDEF");
    clickButton(editor.ctlButtonGroup2(), 1);
    EXPECT_EQ(host.settings().CustomColorSchemes[0].Keyword, "#FFFF00");
    // Forces a save of both sections, so that a cancelled value left anywhere in memory would show
    // up in the file.
    host.ini->pIniFile_SaveSections(isecCUSTOM_COLOR_SCHEME_1 | isecEDITOR);
    EXPECT_FALSE(host.fileBytes().contains("#ABCDEF"));
}

TEST_F(EditorToolWindowsTest, TheCloseSequenceUnloadsBothAndBringsTheSchemeBack)
{
    context.windows.showFileExplorer(&owner);
    // With no focus event first, the edit still takes effect at once on the open documents'
    // colours.
    schemeEditor().txtColorCode(0)->setText("#FFFFFF");
    EXPECT_EQ(colorAt(documents.colorSchemes().colors(), EditorColorIndex::Background),
              Color::fromRgb(255, 255, 255)) << "the edit is live";
    // A single close sequence unloads both windows and puts back the scheme from the settings.
    context.windows.unloadAll();
    EXPECT_EQ(tools.explorer().explorer(), nullptr);
    EXPECT_EQ(tools.colorSchemeProps(), nullptr);
    EXPECT_EQ(colorAt(documents.colorSchemes().colors(), EditorColorIndex::Background),
              Color::fromRgb(20, 20, 20)) << "Dark Mode, the settings' scheme, again";
}

} // namespace
