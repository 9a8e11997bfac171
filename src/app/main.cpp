// QV Coder: settles the platform and fonts, then opens the launcher, the first window.
#include "common/QtTextMeasure.h"
#include "controls/ui/frmHelpPopup.h"
#include "effects/modHealthBar.h"
#include "effects/sound/ui/SoundSubsystem.h"
#include "effects/ui/EffectsSubsystem.h"
#include "platform/Clock.h"
#include "platform/DesktopSetup.h"
#include "platform/FileGate.h"
#include "platform/ProgramHome.h"
#include "platform/UserFolders.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtFileDialogs.h"
#include "run/ui/RunSubsystem.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/mainwindow/ui/frmWireDiagram.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/settings/ui/frmPreferences.h"
#include "shell/ui/AppToolWindows.h"
#include "controls/ui/frmHelpPopup.h"
#include "shell/ui/EditorToolWindows.h"
#include "shell/ui/ShellPopUps.h"
#include "shell/ui/SoundHookup.h"
#include "shell/ui/frmMain.h"
#include "tools/ToolHelp.h"
#include "tools/ui/ToolsSubsystem.h"

#include <QApplication>
#include <QSessionManager>

namespace {

// The editor tools' links to the shell: the folders of their dialogs, the message box, the help
// pop-up and the preferences window's auto-complete lines.
void wireEditingTools(ToolsSubsystem& editing, ToolWindows& windows, ShellPopUps& popUps,
                     MainWindowEditor& documents, const QString& home,
                     const std::function<frmWireDiagram*()>& mainWindow)
{
    // The lambdas capture documents, popUps and windows by reference, so these objects must
    // outlive the tools. They do, because they all live in main's frame.
    ToolsSubsystem::Links links;
    links.programFolder = [home] { return home; };
    links.projectsFolder = [&documents] { return documents.folderForPurpose(2); };
    links.showAlert = [mainWindow](const QString& title, const QString& text) {
        // mainWindow() returns null until the launcher exists and has a loaded main window; until
        // then the alert is dropped.
        if (frmWireDiagram* main = mainWindow())
            main->showAlert(title, text);
    };
    links.showHelp = [&popUps](QWidget* owner, HelpPopupText& help) {
        popUps.showHelp(owner, help);
    };
    links.setAutoCompleteFile = [&windows](const QString& path) {
        // If the preferences window is not open, the file and status updates are dropped.
        if (frmPreferences* preferences = windows.preferences())
            preferences->pSetAutoCompleteFile(path);
    };
    links.setAutoCompleteStatus = [&windows](const QString& text, Color colour) {
        if (frmPreferences* preferences = windows.preferences())
            preferences->pSetAutoCompleteStatus(text, colour);
    };
    editing.attachLinks(std::move(links));
    // The hooks point the other way too: the preferences window reaches the tools for the file
    // dialog and for the current status.
    windows.preferencesOpeners().autoCompleteFile = [&editing](QWidget* owner) {
        editing.pLoadFileFromDialog(owner);
    };
    windows.preferencesHooks().autoCompleteStatus = [&editing](QString& text, Color& colour) {
        // pGetStatusText returns the text and writes the colour through its argument.
        text = editing.autoComplete().pGetStatusText(colour);
    };
}

} // namespace

int main(int argc, char** argv)
{
    FileGate::ignoreFileSizeSignal();
    // The platform has to be chosen before QApplication is built, because Qt loads its platform
    // plugin when the application object is constructed.
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("QV Coder");
    installFontSubstitutes();

    SystemClock clock;
    // The home folder is resolved once and then reused for the settings, the run subsystem and the
    // tools' program folder.
    const QString home = resolveProgramHome(currentProgramHomeInputs());
    modIniFileQV settings(home);
    ShellState shell;
    QtClipboard clipboard;
    HealthBarLink healthBar;
    // The same settings object serves both as the app settings and as the saver of its sections.
    modHealthBar health(healthBar, settings.appSettings(), settings);
    RunSubsystem run({settings.appSettings(), settings, clock, clipboard, home, health});
    SysFolders folders;
    StandardUserFolders special;
    QtFileDialogs dialogs;
    frmMain* launcherWindow = nullptr;
    // launcherWindow stays null until the launcher is built further down. Any lambda that calls
    // mainWindow before then gets null.
    const auto mainWindow = [&] {
        return launcherWindow ? launcherWindow->loadedMainWindow() : nullptr;
    };
    ToolsSubsystem editingTools({settings.appSettings(), settings, clock, dialogs});
    // The documents and the tools are linked in both directions before anything else uses them.
    MainWindowEditor documents(settings, folders, special, &health, &editingTools.autoComplete());
    editingTools.attachEditor(&documents.editor());
    documents.attachTools(&editingTools);
    EffectsSubsystem effects(settings.appSettings().SuperAdvancedFeature, clock,
                             std::uint32_t(clock.nowMs()));
    documents.attachEffects(&effects.screen());
    run.attachDocument(&documents);
    // The documents' Run action goes straight to the run subsystem's Run.
    documents.attachRun([&run] { run.pEditor_Run(); });
    modEditor& editor = documents.editor();
    // The context starts with empty slots, which the following lines fill in before any window
    // reads them.
    ShellContext context{settings, shell, clock, editor, editor, run, {}, {}, {}, {}, {}};
    context.editor = &documents;
    context.healthBar = &healthBar;
    context.effects = &effects;
    context.tools = &editingTools;
    context.samples = {[&editingTools](int n) { return editingTools.samples().pGetSample(n); },
                       [&editingTools] { return editingTools.samples().pGetSampleTitle(); }};
    context.dataFolderSetup = [&] {
        modSysFileFunctions::pDataFolderSetup(folders, home, settings.appSettings().DataFolderIni,
                                              special);
    };
    // One set of art, owned by the context, is shared by the run, effects and tools subsystems.
    run.attachArt(context.chrome.art());
    effects.attachArt(context.chrome.art());
    editingTools.attachArt(context.chrome.art());
    // When the shell closes, these hooks stop the running program and close the serial connection.
    context.close.shellStopFlagSet = [&run] { run.pShellStopFlagSet(); };
    context.close.commClose = [&run] { run.pCommClose(); };

    QtTextMeasure textMeasure;
    ShellPopUps popUps(clock, clipboard, textMeasure);
    popUps.attach(context.windows);
    run.board().setHelpShow([&popUps](QWidget* owner, HelpPopupText& help) {
        popUps.helpPopup().pUpdateAndShow(20, 10, help.caption, help.text, help.longest,
                                          help.lines, owner);
    });
    AppToolWindows tools(context, folders, special, documents.editor(), popUps, mainWindow);
    tools.lastCmdLine = [&run] { return run.command().pEditor_GetLastCmdLine(); };
    tools.windows().preferencesHooks().terminalUpdateMode = [&run](BoardMode mode) {
        run.pUpdateMode(int(mode));
    };
    tools.windows().preferencesOpeners().findPaths = [&run](QWidget* owner) {
        run.toolWindows().showCompilerSearch(owner, 100, 50);
    };
    // When the compiler search picks a path, that path lands in the preferences window's
    // interpreter field.
    run.toolWindows().setPathTarget(
        [&tools](const QString& path) { tools.windows().setInterpreterPath(path); });
    EditorToolWindows editorTools(context, folders, popUps, tools.windows().preferencesOpeners(),
                                  mainWindow);
    SoundSubsystem sound({context.chrome.art(), clock, [&popUps] { return &popUps.helpPopup(); }});
    attachSound(sound, context, documents, tools.windows().preferencesOpeners());

    wireEditingTools(editingTools, tools.windows(), popUps, documents, home, mainWindow);
    // The hook it replaces is copied first, so the new hook can unload the shell windows (when
    // that hook is set) and then the editing tools.
    const std::function<void()> unloadShellWindows = context.windows.unloadAll;
    context.windows.unloadAll = [unloadShellWindows, &editingTools] {
        if (unloadShellWindows)
            unloadShellWindows();
        editingTools.unloadAll();
    };

    frmMain launcher(context);
    // From here on, mainWindow() can return the launcher's loaded window.
    launcherWindow = &launcher;
    // The desktop's session is ending (log out, shut down): unsaved documents are asked about as
    // the launcher's close asks, and the end is cancelled so that the student can answer. When
    // the session manager allows no questions the session ends as it would have; so does a
    // SIGTERM, which is left to its default.
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &launcher,
        [&launcher](QSessionManager& manager) {
            // If there is nothing unsaved, or questions are not allowed, the handler returns
            // without cancelling, and the session ends.
            if (!launcher.hasUnsavedDocuments() || !manager.allowsInteraction())
                return;
            launcher.askBeforeEnding();
            // Cancelling keeps the session alive for the student's answer. Releasing then ends
            // this program's interaction phase so that the session manager can continue.
            manager.cancel();
            manager.release();
        },
        Qt::DirectConnection);
    launcher.show();
    return app.exec();
}
