// The editor tools composed as the program composes them, over a real editor module with a fake
// main window: the settings, a recording saver, a fake clock and fake file dialogs.
#pragma once

#include "common/AppSettings.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "editor/modEditor.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingSurface.h"
#include "fakes/FakeFileDialogs.h"
#include "fakes/FakeTextMeasure.h"
#include "fakes/RecordingSectionSaver.h"
#include "tools/ToolHelp.h"
#include "tools/ui/ToolsSubsystem.h"

#include <QWidget>
#include <gtest/gtest.h>

// The main window's editor host as far as it reaches the tools.
class ToolsEditorHost final : public NullEditorHost {
public:
    // Each forwarder dereferences tools, so host.tools must be set before the editor calls back
    // through this host; find is always shown with the same fixed arguments.
    void pFindShow() override { tools->showFind(-30, 30, true, false); }
    void pFindStatus(const QString& text) override { tools->pFindStatus(text); }
    void showOutline() override { tools->showOutline(); }
    void clearOutline() override { tools->clearOutline(); }
    void outlineUpdate(const QString& docName) override { tools->outlineUpdate(docName); }
    void showClipboards() override { tools->showClipboards(); }
    bool localClipboardSet(int id, const std::string& text) override
    {
        return tools->localClipboardSet(id, text);
    }
    std::string localClipboardGet(int id) override { return tools->localClipboardGet(id); }
    int localClipboardLen(int id) override { return tools->localClipboardLen(id); }
    void closeAutoCompletePopUps() override { tools->closeAutoCompletePopUps(); }
    void showLibInfoAtCaret() override { tools->showLibInfoAtCaret(); }

    // Null until the fixture's constructor body sets it; a call through the host before then would
    // dereference null.
    ToolsSubsystem* tools = nullptr;
};

// The main window as the tools see it: a plain window that records its delay timer.
class FakeToolsMainWindow final : public QWidget, public ToolsMainWindow {
public:
    QWidget* toolOwner() override { return this; }
    // Appends each requested interval in call order, so a test can read every delay the tools
    // asked for, not just the last.
    void pAutoCompleteTimerSet(int intervalMs) override { timer.push_back(intervalMs); }
    std::vector<int> timer;
};

class ToolsFixture : public ::testing::Test {
protected:
    ToolsFixture()
    {
        // Set first in the body; the members, including the editor holding this host, are already
        // built by then.
        host.tools = &tools;
        // The sheets go into the registry before attachArt hands it to the tools.
        art::addFrameSheets(art);
        art::addControlSheets(art);
        measure.setCell(14, 8, 16);
        // The editor holds this same settings object, so these switches apply to every document a
        // test opens afterwards.
        settings.Editor.AutoEnclosure = false;
        settings.Editor.AutoQuote = false;
        settings.Editor.AutoIndent = false;
        settings.Sound.Mode = 0;
        editor.pEditor_FormResize(800, 600);
        tools.attachArt(art);
        tools.attachEditor(&editor);
        ToolsSubsystem::Links links;
        // Alerts are kept as "title: text" strings in call order instead of being shown.
        links.showAlert = [this](const QString& title, const QString& text) {
            alerts.push_back(title + QStringLiteral(": ") + text);
        };
        links.showHelp = [this](QWidget*, HelpPopupText& help) { helps.push_back(help); };
        // Always answers the same fixed folder, whatever the real file system holds.
        links.projectsFolder = [] { return QStringLiteral("/projects/"); };
        tools.attachLinks(links);
        mainWindow.setGeometry(100, 100, 800, 600);
        tools.attachMainWindow(&mainWindow);
    }
    // Members are destroyed in reverse declaration order, so mainWindow goes before tools;
    // detaching here keeps tools from holding a pointer to a destroyed window.
    ~ToolsFixture() override { tools.attachMainWindow(nullptr); }

    void open(const std::string& text, const char* name = "doc.py")
    {
        editor.pEditor_OpenSample(text, QString::fromLatin1(name));
    }
    // Needs an open document: activeDocument() is dereferenced without a check.
    std::string text() const { return editor.activeDocument()->text(); }

    art::ArtRegistry art;
    AppSettings settings;
    RecordingSectionSaver saver;
    FakeClock clock;
    FakeFileDialogs dialogs;
    FakeTextMeasure measure;
    FakeClipboard clipboard;
    ToolsEditorHost host;
    // Built after the settings, saver, clock and dialogs it refers to, because members are
    // initialised in declaration order.
    ToolsSubsystem tools{{settings, saver, clock, dialogs}};
    // Declared after tools, so tools.autoComplete() already exists when the editor is built.
    modEditor editor{settings, measure, clipboard, host, nullptr, &tools.autoComplete()};
    FakeToolsMainWindow mainWindow;
    QStringList alerts;
    std::vector<HelpPopupText> helps;
};
