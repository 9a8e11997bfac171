// QV Coder: settles the platform and fonts, then opens the launcher, the first window.
#include "platform/Clock.h"
#include "platform/DesktopSetup.h"
#include "platform/ProgramHome.h"
#include "shell/modIniFileQV.h"
#include "shell/ui/frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("QV Coder");
    installFontSubstitutes();

    SystemClock clock;
    modIniFileQV settings(resolveProgramHome(currentProgramHomeInputs()));
    ShellState shell;
    PlaceholderDocuments documents;
    RunServices run;
    ShellContext context{settings, shell, clock, documents, documents, run, {}, {}};

    frmMain launcher(context);
    launcher.show();
    return app.exec();
}
