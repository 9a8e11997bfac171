// Recording fakes of everything a menu command reaches; each call appends one line to one log.
#pragma once

#include "shell/menus/CommandServices.h"
#include "shell/menus/MenuDispatch.h"

#include <QStringList>
#include <functional>
#include <map>

// One list shared by all the fakes; joined() puts the calls in order with "|" between them, e.g.
// "FileNew|HideMenu", so a test checks the whole sequence with one string.
struct CommandLog {
    QStringList lines;
    void add(const QString& line) { lines << line; }
    QString joined() const { return lines.join(u'|'); }
};

// Every action appends one entry to the shared log; the two queries write nothing and answer from
// the public fields below.
class RecordingEditorCommands final : public EditorCommands {
public:
    explicit RecordingEditorCommands(CommandLog& log) : m_log(log) {}
    void pEditor_FileNew() override { m_log.add("FileNew"); }
    void pEditor_FileSave(bool saveAs) override { m_log.add(QString("FileSave(%1)").arg(saveAs)); }
    void pEditor_FileOpenRecent(int index) override
    {
        m_log.add(QString("FileOpenRecent(%1)").arg(index));
    }
    void pEditor_MenuCopyPaste(int command) override
    {
        m_log.add(QString("MenuCopyPaste(%1)").arg(command));
    }
    void pEditor_FileTabClick(int tab) override { m_log.add(QString("FileTabClick(%1)").arg(tab)); }
    void pEditor_Undo() override { m_log.add("Undo"); }
    void pEditor_Zoom(int step) override { m_log.add(QString("Zoom(%1)").arg(step)); }
    // Returns whatever the test put in filePath, an empty string until it sets one.
    QString pEditor_GetFilePathWName() const override { return filePath; }
    bool pEditor_MenuItemEnabled(PopUpItemId item) const override
    {
        // An item missing from the map counts as disabled; only an entry set to true enables it.
        auto it = enabled.find(item);
        return it != enabled.end() && it->second;
    }
    void pEditor_ColorSchemeMenu(int menuIndex, int firstCustomIndex) override
    {
        m_log.add(QString("ColorSchemeMenu(%1,%2)").arg(menuIndex).arg(firstCustomIndex));
        // The choice is logged before the callback runs, so anything the callback's effects add to
        // the log comes after it.
        if (applyScheme)
            applyScheme(menuIndex);
    }
    void pEditor_PopUpMenuEvent(int context, PopUpItemId command) override
    {
        // The command id is logged as its number.
        m_log.add(QString("PopUpMenuEvent(%1,%2)").arg(context).arg(int(command)));
    }

    QString filePath;
    std::map<PopUpItemId, bool> enabled;
    std::function<void(int menuIndex)> applyScheme; // what a scheme choice does besides the log

private:
    CommandLog& m_log;
};

class RecordingMainWindow final : public MainWindowCommands {
public:
    explicit RecordingMainWindow(CommandLog& log) : m_log(log) {}
    // The save task is logged as its number.
    void pPromptToSave(SaveTask task) override
    {
        m_log.add(QString("PromptToSave(%1)").arg(int(task)));
    }
    void hideMenuWindow() override { m_log.add("HideMenu"); }
    void pMenuHide() override { m_log.add("MenuHide"); }
    // Answers from rect without logging, so positions a dispatcher derives from the window are
    // predictable.
    QRect windowRect() const override { return rect; }
    void showPreferences(int left, int top) override
    {
        m_log.add(QString("Preferences(%1,%2)").arg(left).arg(top));
    }
    void showColorPicker(int x, int y, bool right, int color) override
    {
        m_log.add(QString("ColorPicker(%1,%2,%3,%4)").arg(x).arg(y).arg(right).arg(color));
    }
    void showEditorDiagnostics() override { m_log.add("EditorDiag"); }
    void showHelp() override { m_log.add("Help"); }
    void showAbout() override { m_log.add("About"); }
    void showGeneralDiagnostics() override { m_log.add("GeneralDiag"); }
    void tabMoveLeft(int tab) override { m_log.add(QString("TabMoveLeft(%1)").arg(tab)); }
    void tabMoveRight(int tab) override { m_log.add(QString("TabMoveRight(%1)").arg(tab)); }

    // The window's default place and size, which tests can change before dispatching.
    QRect rect{10, 20, 800, 600};

private:
    CommandLog& m_log;
};

class RecordingRunServices final : public RunServices {
public:
    explicit RecordingRunServices(CommandLog& log) : m_log(log) {}
    // The only call here that writes nothing to the log itself; evalTick decides what a tick
    // records.
    void pEditor_EvalTick() override
    {
        if (evalTick)
            evalTick();
    }
    void showCompilerSearch(int left, int top) override
    {
        m_log.add(QString("CompilerSearch(%1,%2)").arg(left).arg(top));
    }
    void showTerminal(int left, int top) override
    {
        m_log.add(QString("Terminal(%1,%2)").arg(left).arg(top));
    }
    void showSerialMonitor() override { m_log.add("SerialMonitor"); }
    void openCommandWindow() override { m_log.add("CmdWindow"); }
    // The flag picks which system list was asked for and is logged as given.
    void showSystemList(bool processes) override
    {
        m_log.add(QString("SystemList(%1)").arg(processes));
    }

    // Each housekeeping tick, where the test wants to see it among other calls; empty: unseen.
    std::function<void()> evalTick;

private:
    CommandLog& m_log;
};

class RecordingToolServices final : public ToolServices {
public:
    explicit RecordingToolServices(CommandLog& log) : m_log(log) {}
    void showFileExplorer() override { m_log.add("FileExplorer"); }
    void showFind(int x, int y, bool right, bool modal) override
    {
        m_log.add(QString("Find(%1,%2,%3,%4)").arg(x).arg(y).arg(right).arg(modal));
    }
    void showClipboards() override { m_log.add("Clipboards"); }
    void showOutline() override { m_log.add("Outline"); }
    void showColorSchemeProps(int x, int y, bool noDock) override
    {
        m_log.add(QString("ColorSchemeProps(%1,%2,%3)").arg(x).arg(y).arg(noDock));
    }
    // Answers without logging, e.g. sampleTitle(3) gives "Sample 3", so a test can predict the
    // title passed on.
    QString sampleTitle(int n) const override { return QString("Sample %1").arg(n); }

private:
    CommandLog& m_log;
};

class RecordingEffectServices final : public EffectServices {
public:
    explicit RecordingEffectServices(CommandLog& log) : m_log(log) {}
    void showAiAssistant(int x, int y, bool right, bool modal) override
    {
        m_log.add(QString("AiAssistant(%1,%2,%3,%4)").arg(x).arg(y).arg(right).arg(modal));
    }
    void showSoundDiagnostics() override { m_log.add("SoundDiag"); }
    void showSoundProps(int x, int y, bool right, bool modal) override
    {
        m_log.add(QString("SoundProps(%1,%2,%3,%4)").arg(x).arg(y).arg(right).arg(modal));
    }
    void effectMenu(int item) override { m_log.add(QString("EffectMenu(%1)").arg(item)); }
    void colorShiftSet(bool on) override { m_log.add(QString("ColorShift(%1)").arg(on)); }
    void showDucky(int x, int y) override { m_log.add(QString("Ducky(%1,%2)").arg(x).arg(y)); }
    void showHealthItems(int x, int y, bool right, bool modal) override
    {
        m_log.add(QString("HealthItems(%1,%2,%3,%4)").arg(x).arg(y).arg(right).arg(modal));
    }

private:
    CommandLog& m_log;
};

// Each open is logged and reports success, so callers here never take their failure path.
class RecordingDesktopLauncher final : public DesktopLauncher {
public:
    explicit RecordingDesktopLauncher(CommandLog& log) : m_log(log) {}
    bool openTerminal(const QString& folder) override
    {
        // The folder is put in as given, so an empty one logs "OpenTerminal()".
        m_log.add("OpenTerminal(" + folder + ")");
        return true;
    }
    bool openFolder(const QString& folder) override
    {
        m_log.add("OpenFolder(" + folder + ")");
        return true;
    }
    bool openFile(const QString& file) override
    {
        m_log.add("OpenFile(" + file + ")");
        return true;
    }

private:
    CommandLog& m_log;
};

// One of each, sharing one log, ready to hand to a dispatcher.
struct RecordingCommandTargets {
    // Each fake below keeps a reference to this log, so a copy of the whole struct would have its
    // fakes still writing to the original's log.
    CommandLog log;
    RecordingEditorCommands editor{log};
    RecordingMainWindow mainWindow{log};
    RecordingRunServices run{log};
    RecordingToolServices tools{log};
    RecordingEffectServices effects{log};
    RecordingDesktopLauncher desktop{log};

    // Hands the six fakes to a dispatcher as one bundle, in the order the CommandTargets
    // initializer takes them.
    CommandTargets targets() { return {editor, mainWindow, run, tools, effects, desktop}; }
};
