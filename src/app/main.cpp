// QV Coder: settles the platform and fonts, then opens the launcher, the first window.
#include "common/QtTextMeasure.h"
#include "effects/modHealthBar.h"
#include "effects/sound/ui/SoundSubsystem.h"
#include "effects/ui/EffectsSubsystem.h"
#include "platform/Clock.h"
#include "platform/DesktopSetup.h"
#include "platform/FileGate.h"
#include "platform/ProgramHome.h"
#include "platform/UserFolders.h"
#include "platform/ui/QtClipboard.h"
#include "run/ui/RunSubsystem.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/AppToolWindows.h"
#include "controls/ui/frmHelpPopup.h"
#include "shell/ui/EditorToolWindows.h"
#include "shell/ui/ShellPopUps.h"
#include "shell/ui/SoundHookup.h"
#include "shell/ui/frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    FileGate::ignoreFileSizeSignal();
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("QV Coder");
    installFontSubstitutes();

    SystemClock clock;
    const QString home = resolveProgramHome(currentProgramHomeInputs());
    modIniFileQV settings(home);
    ShellState shell;
    QtClipboard clipboard;
    HealthBarLink healthBar;
    modHealthBar health(healthBar, settings.appSettings(), settings);
    RunSubsystem run({settings.appSettings(), settings, clock, clipboard, home, health});
    SysFolders folders;
    StandardUserFolders special;
    MainWindowEditor documents(settings, folders, special, &health);
    EffectsSubsystem effects(settings.appSettings().SuperAdvancedFeature, clock,
                             std::uint32_t(clock.nowMs()));
    documents.attachEffects(&effects.screen());
    run.attachDocument(&documents);
    documents.attachRun([&run] { run.pEditor_Run(); }, [&run] { run.pEditor_EvalTick(); });
    ShellContext context{settings, shell, clock, documents, documents, run, {}, {}, {}, {}, {}};
    context.editor = &documents;
    context.healthBar = &healthBar;
    context.effects = &effects;
    context.dataFolderSetup = [&] {
        modSysFileFunctions::pDataFolderSetup(folders, home, settings.appSettings().DataFolderIni,
                                              special);
    };
    run.attachArt(context.chrome.art());
    effects.attachArt(context.chrome.art());
    context.close.shellStopFlagSet = [&run] { run.pShellStopFlagSet(); };
    context.close.commClose = [&run] { run.pCommClose(); };

    QtTextMeasure textMeasure;
    ShellPopUps popUps(clock, clipboard, textMeasure);
    popUps.attach(context.windows);
    run.board().setHelpShow([&popUps](QWidget* owner, CommHelpText& help) {
        popUps.helpPopup().pUpdateAndShow(20, 10, help.caption, help.text, help.longest,
                                          help.lines, owner);
    });
    frmMain* launcherWindow = nullptr;
    const auto loadedMainWindow = [&]() -> frmWireDiagram* {
        return launcherWindow ? launcherWindow->loadedMainWindow() : nullptr;
    };
    AppToolWindows tools(context, folders, special, documents.editor(), popUps, loadedMainWindow);
    tools.lastCmdLine = [&run] { return run.command().pEditor_GetLastCmdLine(); };
    tools.windows().preferencesHooks().terminalUpdateMode = [&run](BoardMode mode) {
        run.pTerminalUpdateMode(int(mode));
    };
    tools.windows().preferencesOpeners().findPaths = [&run](QWidget* owner) {
        run.toolWindows().showCompilerSearch(owner, 100, 50);
    };
    run.toolWindows().setPathTarget(
        [&tools](const QString& path) { tools.windows().setInterpreterPath(path); });
    EditorToolWindows editorTools(context, folders, popUps, tools.windows().preferencesOpeners(),
                                  loadedMainWindow);
    SoundSubsystem sound({context.chrome.art(), clock, [&popUps] { return &popUps.helpPopup(); }});
    attachSound(sound, context, documents, tools.windows().preferencesOpeners());

    frmMain launcher(context);
    launcherWindow = &launcher;
    launcher.show();
    return app.exec();
}
