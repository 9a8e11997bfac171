// The general diagnostics report, line by line, from fake sources.
#include "shell/diagnostics/GeneralDiagReport.h"

#include <gtest/gtest.h>

namespace {

// Fake report sources that return fixed text. folderForPurpose puts the purpose number into the
// path, so the report shows which purposes it asks for: 4 for Backups and 9 for Clipboard.
// specialFolder returns paths only for kinds 1 to 3, and tests set data, sibling and commandLine
// directly.
class FakeDiagSources final : public GeneralDiagSources {
public:
    QString dateTimeText() const override { return "Jan15,2026 09:30:00A"; }
    QString folderForPurpose(int purpose) const override
    {
        return QString("/purpose/%1").arg(purpose);
    }
    QString fileFolder() const override { return "/home/s/code"; }
    // An empty backups folder shows that the label is still printed with an empty value.
    QString backupsFolder() const override { return ""; }
    QString clipboardFolder() const override { return "/home/s/clips"; }
    QString lastCmdLine() const override { return "Cmd: /usr/bin/python3 run.py\r\n"; }
    QString iniDiagText() const override
    {
        return "Ini File:\r\n Path: /home/s/.config/QVCoder/QVCoder.ini\r\n Found: True";
    }
    QString specialFolder(int kind) const override
    {
        const char* folders[] = {"", "/home/s/Desktop", "/home/s/Documents",
                                 "/home/s/.local/share"};
        return kind >= 1 && kind <= 3 ? folders[kind] : "";
    }
    QString dataFolder() const override { return data; }
    QString appFolderName() const override { return "QVCoder"; }
    bool insideSiblingFolder() const override { return sibling; }
    QString startupCommandLine() const override { return commandLine; }
    QSize screenSize() const override { return {1920, 1080}; }

    QString data;
    bool sibling = false;
    QString commandLine;
};

} // namespace

TEST(GeneralDiagReport, ReportsEveryFactUnderItsLabel)
{
    FakeDiagSources sources;
    // With an empty data folder the report prints "Not created yet". A false sibling flag prints
    // False, and an empty command line adds no CmdLineArgs line. Every line ends in CR LF.
    const QString expected =
        "---------------------QV Coder General Diagnostics---------------------\r\n"
        "Jan15,2026 09:30:00A\r\n\r\n"
        "Folders found:\r\n"
        " Backups: /purpose/4\r\n"
        " Clipboard: /purpose/9\r\n"
        "\r\nDefault Folders:\r\n"
        " Code Docs: /home/s/code\r\n"
        " Backups:   \r\n"
        " Clipboard: /home/s/clips\r\n\r\n"
        "\r\nCmd: /usr/bin/python3 run.py\r\n\r\n"
        "\r\nIni File:\r\n Path: /home/s/.config/QVCoder/QVCoder.ini\r\n Found: True\r\n"
        "\r\nPaths reported by OS:"
        "\r\n Desktop:   /home/s/Desktop"
        "\r\n Documents: /home/s/Documents"
        "\r\n App Data:  /home/s/.local/share"
        "\r\n\r\n'QVCoder' folder:\r\n Path: Not created yet"
        "\r\n\r\nApp Path (folder this instance of QVCoder is running in):"
        "\r\n App Path:  QVCoder"
        "\r\n App Path = 'QVCoder' folder:   False"
        "\r\n\r\nScreen:  W=1920 H=1080\r\n";
    EXPECT_EQ(pReportBuild(sources).toStdString(), expected.toStdString());
}

TEST(GeneralDiagReport, DataFolderSiblingFlagAndCommandLine)
{
    FakeDiagSources sources;
    // Once the data path is set, it replaces "Not created yet". The sibling flag prints True, and
    // the arguments get their own line, followed by blank lines before the Screen line.
    sources.data = "/home/s/Desktop/QVCoder";
    sources.sibling = true;
    sources.commandLine = "qvcoder --fast";
    const QString report = pReportBuild(sources);
    EXPECT_TRUE(report.contains("'QVCoder' folder:\r\n Path: /home/s/Desktop/QVCoder\r\n"));
    EXPECT_FALSE(report.contains("Not created yet"));
    EXPECT_TRUE(report.contains(" App Path = 'QVCoder' folder:   True\r\n"
                                "CmdLineArgs: qvcoder --fast\r\n\r\n\r\n\r\nScreen:  W="));
    // An empty command line yields empty text, which is why the report leaves out the CmdLineArgs
    // line.
    EXPECT_EQ(modStartupPrefs::pCmdLineText(""), "");
}
