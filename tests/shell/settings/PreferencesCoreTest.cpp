// The preferences' rule: every change is stored in its settings field and its section saved at
// once, and what reaches the settings file.
#include "fakes/FakeDesktopLauncher.h"
#include "fakes/FakeIniHost.h"
#include "fakes/RecordingSectionSaver.h"
#include "shell/settings/PreferencesCore.h"
#include "shell/settings/SettingsFileView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks PreferencesCore, the logic behind the preferences window. List, check and text-box events
// store values into an AppSettings and hand the changed section's mask to a section saver.
// PreferencesHooks carries the calls out to the main window, terminal, editor and desktop. Most
// tests use a RecordingSectionSaver, whose masks vector lists each save in order. The last two
// pass a FakeIniHost's ini object as the saver, so changes reach a real file.
class PreferencesCoreTest : public testing::Test {
protected:
    // The settings path lies in a fresh temporary folder, so no file exists there until a test
    // creates one.
    PreferencesCore makeCore(PreferencesHooks hooks = {})
    {
        return PreferencesCore(settings, saver, dir.path() + "/QVCoder.ini", std::move(hooks));
    }

    QTemporaryDir dir;
    AppSettings settings;
    RecordingSectionSaver saver;
};

} // namespace

TEST_F(PreferencesCoreTest, EveryListEntryStoresItsValueAndSavesItsSection)
{
    // Entry and value differ where a list maps positions to values: entry 3 of list 2 sets
    // TabExpand to 4, and entry 0 of list 5 sets Baud to 9600.
    struct Case {
        int list;
        int entry;
        int (*field)(const AppSettings&);
        int value;
        std::int32_t section;
    };
    const Case cases[] = {
        {0, 7, [](const AppSettings& s) { return s.SuperAdvancedFeature.Inactivity; }, 7,
         isecSUPER_ADVANCED_FEATURE},
        {1, 2, [](const AppSettings& s) { return s.SuperAdvancedFeature.Mode; }, 2,
         isecSUPER_ADVANCED_FEATURE},
        {2, 3, [](const AppSettings& s) { return s.Editor.TabExpand; }, 4, isecEDITOR},
        {3, 1, [](const AppSettings& s) { return s.Editor.ErrorHandling; }, 1, isecEDITOR},
        {4, 0, [](const AppSettings& s) { return s.Sound.Mode; }, 0, isecSOUND},
        {5, 0, [](const AppSettings& s) { return s.CircuitPython.Baud; }, 9600,
         isecCIRCUIT_PYTHON},
        {6, 10, [](const AppSettings& s) { return s.AutoComplete.Delay; }, 10, isecAUTO_COMPLETE},
        {8, 3, [](const AppSettings& s) { return s.AutoSave.TimedSave; }, 3, isecAUTO_SAVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Settings and recorded masks are reset, and a new core is built, for each case, so each
        // case must produce exactly one save.
        settings = AppSettings();
        saver.masks.clear();
        PreferencesCore core = makeCore();
        core.cboValue_Click(c.list, c.entry);
        EXPECT_EQ(c.field(settings), c.value);
        EXPECT_EQ(saver.masks, std::vector<std::int32_t>{c.section});
        EXPECT_EQ(core.listSelection(c.list), c.entry);
    }
}

TEST_F(PreferencesCoreTest, FifteenMinutesOfTimedSaveLeavesTheAutoCompleteDelay)
{
    PreferencesCore core = makeCore();
    const int delay = settings.AutoComplete.Delay;
    // Entry 3 of list 8 sets TimedSave to 3 and must not change AutoComplete.Delay, which list 6
    // owns.
    core.cboValue_Click(8, 3);
    EXPECT_EQ(settings.AutoSave.TimedSave, 3);
    EXPECT_EQ(settings.AutoComplete.Delay, delay);
}

TEST_F(PreferencesCoreTest, AnUnlistedBaudShowsNoSelectionAndAnyChoiceStillSaves)
{
    settings.CircuitPython.Baud = 57600;
    PreferencesCore core = makeCore();
    // 57600 is no entry of list 5, so nothing is selected. Entry 7 then leaves the baud at 57600
    // yet still saves the section, and entry 0 sets 9600.
    EXPECT_EQ(core.listSelection(5), -1);
    core.cboValue_Click(5, 7);
    EXPECT_EQ(settings.CircuitPython.Baud, 57600);
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>{isecCIRCUIT_PYTHON});
    core.cboValue_Click(5, 0);
    EXPECT_EQ(settings.CircuitPython.Baud, 9600);
}

TEST_F(PreferencesCoreTest, ChecksStoreTheirFieldAndTheEditorOnesCopyToTheDocuments)
{
    int copies = 0;
    PreferencesHooks hooks;
    hooks.editorSettingsCopy = [&] { ++copies; };
    PreferencesCore core = makeCore(hooks);
    for (const PrefCheck& check : PreferencesCore::checks()) {
        SCOPED_TRACE(check.index);
        const int before = copies;
        // Each check is flipped from its current value so that the click is a real change.
        // masks.back() is read because every click appends a mask.
        const bool value = !check.field(settings);
        core.chkValue_Click(check.index, value);
        EXPECT_EQ(check.field(settings), value);
        EXPECT_EQ(core.checkValue(check.index), value);
        EXPECT_EQ(saver.masks.back(), check.section);
        EXPECT_EQ(copies - before, check.editorCopy ? 1 : 0);
    }
}

TEST_F(PreferencesCoreTest, TheBoardSwitchChangesTheRunModeEverywhere)
{
    std::vector<BoardMode> main, terminal;
    int redraws = 0;
    PreferencesHooks hooks;
    hooks.updateMode = [&](BoardMode m) { main.push_back(m); };
    hooks.terminalUpdateMode = [&](BoardMode m) { terminal.push_back(m); };
    hooks.editorRedraw = [&] { ++redraws; };
    PreferencesCore core = makeCore(hooks);
    // Check 5 switches the board. Turning it on and then off sends bmCIRCUIT_PYTHON and then
    // bmPYTHON to both update hooks and redraws the editor each time.
    core.chkValue_Click(5, true);
    EXPECT_EQ(settings.BoardMode, BoardMode::bmCIRCUIT_PYTHON);
    core.chkValue_Click(5, false);
    const std::vector<BoardMode> expected = {BoardMode::bmCIRCUIT_PYTHON, BoardMode::bmPYTHON};
    EXPECT_EQ(main, expected);
    EXPECT_EQ(terminal, expected);
    EXPECT_EQ(redraws, 2);
}

TEST_F(PreferencesCoreTest, TheFillStoresNothingFromChecksAndLists)
{
    PreferencesCore core = makeCore();
    // Between beginLoading and endLoading the controls are being filled, so clicks store nothing
    // and save nothing: AutoIndent stays false and TabExpand stays 4.
    core.beginLoading();
    core.chkValue_Click(2, true);
    core.cboValue_Click(2, 0);
    core.endLoading();
    EXPECT_FALSE(settings.Editor.AutoIndent);
    EXPECT_EQ(settings.Editor.TabExpand, 4);
    EXPECT_TRUE(saver.masks.empty());
}

TEST_F(PreferencesCoreTest, OnlyTheDriveAndFileBoxesStoreTheirTrimmedText)
{
    PreferencesCore core = makeCore();
    const QString path = settings.General.PythonPath;
    // Boxes 0 and 1 store and save nothing, so PythonPath keeps its value. Boxes 2 and 3 trim
    // their text, store it and save their own sections in order.
    core.txtValue_Change(0, QStringLiteral("/typed/python"));
    core.txtValue_Change(1, QStringLiteral("-X"));
    EXPECT_EQ(settings.General.PythonPath, path);
    EXPECT_TRUE(saver.masks.empty());
    core.txtValue_Change(2, QStringLiteral("  /media/CIRCUITPY "));
    core.txtValue_Change(3, QStringLiteral(" lib.txt"));
    EXPECT_EQ(settings.CircuitPython.Drive, QStringLiteral("/media/CIRCUITPY"));
    EXPECT_EQ(settings.AutoComplete.File, QStringLiteral("lib.txt"));
    EXPECT_EQ(saver.masks, (std::vector<std::int32_t>{isecCIRCUIT_PYTHON, isecAUTO_COMPLETE}));
}

TEST_F(PreferencesCoreTest, TheInterpreterStatusNamesAFoundFileInGreenElseNotFoundInRed)
{
    PreferencesCore core = makeCore();
    Color color;
    // pSetPath saves the General section at once. pathStatus checks the file each time it is
    // called, so creating the file turns "Not Found" in kStatusMissing into the file name in
    // kStatusGood.
    core.pSetPath(dir.path() + "/python3");
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>{isecGENERAL});
    EXPECT_EQ(core.pathStatus(color), QStringLiteral("Not Found"));
    EXPECT_EQ(color, PreferencesCore::kStatusMissing);
    QFile file(dir.path() + "/python3");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!");
    file.close();
    EXPECT_TRUE(core.pathStatus(color).startsWith(QStringLiteral("python3")));
    EXPECT_EQ(color, PreferencesCore::kStatusGood);
}

TEST_F(PreferencesCoreTest, TheSettingsFileOpensOnlyWhenItExists)
{
    FakeDesktopLauncher desktop;
    QStringList alerts;
    PreferencesHooks hooks;
    // settingsFileViewer makes the desktop fake the openTextFile hook, which records requests as
    // "file <path>". Before the file exists, viewSettingsFile returns false and asks the desktop
    // nothing.
    hooks.openTextFile = settingsFileViewer(desktop);
    hooks.showAlert = [&](const QString& title, const QString& text) {
        alerts << title + "|" + text;
    };
    PreferencesCore core = makeCore(hooks);
    EXPECT_FALSE(core.viewSettingsFile());
    EXPECT_TRUE(desktop.requests.isEmpty());
    QFile file(dir.path() + "/QVCoder.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(core.viewSettingsFile());
    EXPECT_EQ(desktop.requests, QStringList{"file " + dir.path() + "/QVCoder.ini"});
    EXPECT_TRUE(alerts.isEmpty());
}

// A desktop without a program for the file must not leave the button doing nothing: the
// message box names the file by its full path, so the student can open it by hand.
TEST(PreferencesSettingsFile, ADesktopThatCannotOpenTheFileIsToldWithItsFullPath)
{
    QTemporaryDir dir;
    const QString home = dir.path() + "/my code";
    ASSERT_TRUE(QDir().mkpath(home));
    QFile file(home + "/QVCoder.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    AppSettings settings;
    RecordingSectionSaver saver;
    FakeDesktopLauncher desktop;
    // A refusing desktop is what makes the alert appear.
    desktop.answer = false;
    QStringList alerts;
    PreferencesHooks hooks;
    hooks.openTextFile = settingsFileViewer(desktop);
    hooks.showAlert = [&](const QString& title, const QString& text) {
        alerts << title + "|" + text;
    };
    // A relative path is how a portable copy may name its folder; the message gives it whole.
    const QString before = QDir::currentPath();
    // The current folder changes only around viewSettingsFile, because the alert's absolute path
    // is resolved against it during that call.
    QDir::setCurrent(dir.path());
    PreferencesCore core(settings, saver, "my code/QVCoder.ini", hooks);
    EXPECT_TRUE(core.viewSettingsFile());
    QDir::setCurrent(before);

    // The desktop gets the path exactly as given, relative, while the alert ends with the absolute
    // path after a CRLF.
    EXPECT_EQ(desktop.requests, QStringList{"file my code/QVCoder.ini"});
    EXPECT_EQ(alerts, QStringList{"Alert: View QVCoder.ini|No program on this desktop opens the "
                                  "settings file. Open it in a text editor of your own:\r\n" +
                                  QFileInfo(home + "/QVCoder.ini").absoluteFilePath()});
}

TEST(PreferencesSettingsFile, AChangeLandsInTheSettingsFileAtOnce)
{
    FakeIniHost host;
    host.ini->AppStartup();
    host.ini->pIniFile_CreateIfMissing();
    host.ini->tick();
    host.ini->tick();
    // With the file created and the ini object as the saver, a check click and a list click appear
    // in the file at once.
    PreferencesCore core(host.settings(), *host.ini, host.path());
    core.chkValue_Click(2, !host.settings().Editor.AutoIndent);
    core.cboValue_Click(2, 1);
    const QByteArray bytes = host.fileBytes();
    EXPECT_TRUE(bytes.contains("AutoIndent=y")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("TabExpand=2")) << bytes.toStdString();
}

TEST(PreferencesSettingsFile, WithoutAFileChangesStayInMemory)
{
    FakeIniHost host;
    host.ini->AppStartup();
    // Without pIniFile_CreateIfMissing no file exists: the change stays in settings, and saving
    // does not create the file.
    PreferencesCore core(host.settings(), *host.ini, host.path());
    core.cboValue_Click(2, 1);
    EXPECT_EQ(host.settings().Editor.TabExpand, 2);
    EXPECT_FALSE(QFile::exists(host.path()));
}
