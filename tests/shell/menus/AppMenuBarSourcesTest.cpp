// The menu bar over the real settings record and colour schemes, and the settings file view.
#include "shell/menus/AppMenuBarSources.h"
#include "shell/settings/SettingsFileView.h"

#include "common/IniSectionSaver.h"
#include "editor/syntax/EditorColorSchemes.h"
#include "fakes/FakeDesktopLauncher.h"
#include "fakes/RecordingCommandTargets.h"
#include "shell/settings/modFileRecents.h"
#include "shell/settings/modIniFileQV.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for the settings saver so the recents and scheme modules can be built without writing
// anything; each call returns 0.
struct NoSaver final : IniSectionSaver {
    int pIniFile_SaveSections(std::int32_t) override { return 0; }
};

// Ignores custom colour edits, letting EditorColorSchemes run with no editor behind it.
struct NoSchemeHost final : EditorColorSchemesHost {
    void pEditor_SetCustomColorSchemeEditColors(int) override {}
};

// Menu choices go nowhere here; the test reads only the built model, not what a choice reports.
struct NoMenuEvents final : MenuEvents {
    void pMenuEvents(int, int) override {}
};

// Captions joined by '|', with '*' after a checked one, so a whole menu compares as one string
// such as "Night*|Day".
QString schemeList(const MenuBarMenu& menu)
{
    QStringList list;
    for (const auto& item : menu.items)
        list << item.caption + (item.checked ? "*" : "");
    return list.join('|');
}

} // namespace

TEST(AppMenuBarSources, ListsRecentFilesAndEverySchemeFromTheSettings)
{
    AppSettings settings;
    NoSaver saver;
    NoSchemeHost host;
    EditorColorSchemes schemes(settings, saver, host);
    // The padding and the empty slots 1 and 2 show that recentFiles trims each entry, skips blank
    // ones and keeps slot order: b.py from slot 0 comes before a.py from slot 3.
    settings.RecentFiles.File[0] = "  /home/s/b.py ";
    settings.RecentFiles.File[3] = "/home/s/a.py";
    // Slot 0 is named but not marked Set, so it stays out of the menu; only Night and Day are
    // listed.
    settings.CustomColorSchemes[0].Name = "Not set up";
    settings.CustomColorSchemes[1].Set = true;
    settings.CustomColorSchemes[1].Name = "Night";
    settings.CustomColorSchemes[2].Set = true;
    settings.CustomColorSchemes[2].Name = "Day";
    settings.Editor.ColorScheme = 6;

    modFileRecents recents(settings, saver);
    AppMenuBarSources sources(settings, recents, schemes);
    EXPECT_EQ(sources.recentFiles(), QStringList({"/home/s/b.py", "/home/s/a.py"}));

    CommandLog log;
    RecordingEditorCommands editor(log);
    RecordingToolServices tools(log);
    NoMenuEvents main;
    MenuBar bar(editor, main);
    bar.load(sources, tools);
    EXPECT_EQ(schemeList(bar.model().menus[3]),
              "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|Night*|Day|-|Setup Custom Scheme");
    // The editor maps the first custom entry to the first defined slot: scheme 6, as checked.
    EXPECT_EQ(schemes.schemeOfMenuEntry(bar.model().firstCustomItem, bar.model().firstCustomItem),
              6);
    // Open Recent, the File menu's item 7, lists just the two non-blank recent files.
    EXPECT_EQ(bar.model().menus[0].items[7].submenu.size(), 2u);
}

TEST(SettingsFileView, OpensTheFileItselfWithItsPathAsOneArgument)
{
    QTemporaryDir dir;
    // The folder name holds a space and a semicolon; the recorded request must still carry the
    // full path after "file ", so any splitting of it would show.
    const QString home = dir.path() + "/my code; touch pwned";
    ASSERT_TRUE(QDir().mkpath(home));
    modIniFileQV ini(home);
    FakeDesktopLauncher launcher;
    IniApplyHooks hooks;
    hooks.openTextFile = settingsFileViewer(launcher);
    ini.setApplyHooks(hooks);

    // With no QVCoder.ini in the folder yet, viewing asks the launcher for nothing.
    ini.pIniFile_ViewFile();
    EXPECT_TRUE(launcher.requests.isEmpty()); // no settings file yet

    QFile file(home + "/QVCoder.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ini.pIniFile_ViewFile();
    EXPECT_EQ(launcher.requests, QStringList({"file " + home + "/QVCoder.ini"}));
}
