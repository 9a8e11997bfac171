// The general diagnostics report over the program's own folders, settings and clock.
#include "shell/diagnostics/AppGeneralDiagSources.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeFileDialogs.h"
#include "fakes/FakeUserFolders.h"
#include "shell/modFileCommonDialog.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The temporary folder holds the fake Desktop, Documents and share folders, plus a "home" folder
// that stands in as the program's folder. The ini object is built on that home folder.
struct DiagFixture : testing::Test {
    QTemporaryDir dir;
    FakeClock clock;
    SysFolders folders;
    FakeUserFolders special;
    FakeFileDialogs fileDialogs;
    modFileCommonDialog dialogs{fileDialogs};
    std::unique_ptr<modIniFileQV> ini;

    void SetUp() override
    {
        // The clock starts at 14:05:09 local time, which the report is expected to print in
        // 12-hour form as 02:05:09P.
        clock.setLocalStart(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)));
        special.desktopPath = dir.path() + "/Desktop";
        special.documentsPath = dir.path() + "/Documents";
        special.applicationDataPath = dir.path() + "/share";
        QDir().mkpath(special.desktopPath);
        QDir().mkpath(dir.path() + "/home");
        ini = std::make_unique<modIniFileQV>(dir.path() + "/home");
        // The file dialog's remembered folder is what the report shows as Code Docs, unless a
        // documentsFolder source is given.
        dialogs.mstrFileFolder = "/home/s/code";
    }

    // Builds the sources from the fixture parts, a fixed command-line text, a 1280 by 1024 screen
    // and the given startup arguments, then formats the report. An empty commandLine means the
    // report has no CmdLineArgs line.
    QString report(QString commandLine = {})
    {
        AppGeneralDiagSources sources({clock, folders, special, dialogs, *ini,
                                       [] { return QStringLiteral("Cmd: python3 run.py\r\n"); },
                                       [] { return QSize(1280, 1024); }, commandLine, {}});
        return pReportBuild(sources);
    }
};

} // namespace

TEST_F(DiagFixture, ReportsTheProgramsFoldersSettingsAndScreen)
{
    // No QVCoder folder exists on the fake Desktop, so the data folder is reported as "Not created
    // yet". The App Path line shows only the last folder name, "home".
    modSysFileFunctions::pDataFolderSetup(folders, dir.path() + "/home", {}, special);
    const QString text = report();
    EXPECT_TRUE(text.contains("Dec11,2026 02:05:09P\r\n\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(" Code Docs: /home/s/code\r\n"));
    EXPECT_TRUE(text.contains("\r\nCmd: python3 run.py\r\n"));
    EXPECT_TRUE(text.contains("Ini File:\r\n Path: " + dir.path() + "/home/QVCoder.ini"));
    EXPECT_TRUE(text.contains(" Desktop:   " + dir.path() + "/Desktop\r\n"));
    EXPECT_TRUE(text.contains(" App Data:  " + dir.path() + "/share\r\n"));
    EXPECT_TRUE(text.contains(" Path: Not created yet"));
    EXPECT_TRUE(text.contains(" App Path:  home\r\n"));
    EXPECT_TRUE(text.endsWith("Screen:  W=1280 H=1024\r\n"));
    EXPECT_FALSE(text.contains("CmdLineArgs"));
}

TEST_F(DiagFixture, ADataFolderOnTheDesktopShowsItsPath)
{
    // Creating Desktop/QVCoder before setup makes the data folder be found there, and the
    // clipboard folder then points to the same place.
    QDir().mkpath(special.desktopPath + "/QVCoder");
    modSysFileFunctions::pDataFolderSetup(folders, dir.path() + "/home", {}, special);
    const QString text = report("--fast");
    EXPECT_TRUE(text.contains("'QVCoder' folder:\r\n Path: " + special.desktopPath + "/QVCoder"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(" Clipboard: " + special.desktopPath + "/QVCoder\r\n"));
    EXPECT_TRUE(text.contains("CmdLineArgs: --fast\r\n"));
}

TEST_F(DiagFixture, TheEditorsDocumentsFolderWinsOverTheDialogsRememberedOne)
{
    // The parts are given by position. Setting documentsFolder afterwards makes its text replace
    // the dialog's remembered folder on the Code Docs line.
    GeneralDiagParts parts{clock, folders, special, dialogs, *ini, {}, {}, {}, {}};
    parts.documentsFolder = [] { return QStringLiteral("/home/s/projects/"); };
    const QString text = pReportBuild(AppGeneralDiagSources(parts));
    EXPECT_TRUE(text.contains(" Code Docs: /home/s/projects/\r\n")) << text.toStdString();
}
