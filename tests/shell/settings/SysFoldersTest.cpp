// The data folder search and folders by purpose.
#include "fakes/FakeUserFolders.h"
#include "platform/DesktopLauncher.h"
#include "shell/settings/SysFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how the QVCoder data folder is found and how folders are then picked by purpose.
// pDataFolderSetup searches a chosen folder and the user folders that FakeUserFolders supplies,
// and fills in a SysFolders. pFolderForPurpose and pFolderOpen then answer from that SysFolders.
// Each test runs in a temporary root whose Desktop, Documents, share and app folders SetUp makes.
// Purpose codes and kinds are plain integers, pinned only by the paths expected for them.
// RecordingLauncher records the folders it is asked to open and returns true for every request.
struct RecordingLauncher final : DesktopLauncher {
    QStringList folders;
    bool openTerminal(const QString&) override { return true; }
    bool openFolder(const QString& path) override
    {
        folders << path;
        return true;
    }
    bool openFile(const QString&) override { return true; }
};

struct SysFoldersTest : testing::Test {
    QTemporaryDir root;
    FakeUserFolders special;
    SysFolders folders;
    QString app;

    void SetUp() override
    {
        for (const char* name : {"Desktop", "Documents", "share", "app"})
            QDir(root.path()).mkdir(name);
        special.desktopPath = root.path() + "/Desktop";
        special.documentsPath = root.path() + "/Documents";
        special.applicationDataPath = root.path() + "/share";
        app = root.path() + "/app";
    }
    void makeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }
    void makeFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // folder starts as "unset", so a code that writes nothing shows up; each call must return 0.
    QString purpose(int code)
    {
        QString folder = "unset";
        EXPECT_EQ(modSysFileFunctions::pFolderForPurpose(folders, special, code, folder), 0);
        return folder;
    }
};

TEST_F(SysFoldersTest, DocumentsBeatsApplicationDataAndAFileDoesNotCount)
{
    // A plain file named QVCoder on the desktop is passed over, and Documents beats the share
    // folder, giving kind 2. The trailing slash on the app path is dropped.
    makeFile(special.desktopPath + "/QVCoder");
    makeFolder(special.documentsPath + "/QVCoder");
    makeFolder(special.applicationDataPath + "/QVCoder");
    modSysFileFunctions::pDataFolderSetup(folders, app + "/", "", special);
    EXPECT_EQ(folders.DataFolderKind, 2);
    EXPECT_EQ(folders.DataFolderFound, 1);
    EXPECT_EQ(folders.DataFolder, special.documentsPath + "/QVCoder");
    EXPECT_EQ(folders.AppPath, app);
    EXPECT_EQ(folders.AppFolderName, "app");

    QString found;
    // Kind 1 returns the desktop with a trailing slash. A missing name returns -1, and kind 7
    // returns 0 without touching found.
    EXPECT_EQ(modSysFileFunctions::pDataFolderSearch(special, 1, "QVCoder", found), 0);
    EXPECT_EQ(found, special.desktopPath + "/");
    EXPECT_EQ(modSysFileFunctions::pDataFolderSearch(special, 3, "Nothing", found), -1);
    found = "kept";
    EXPECT_EQ(modSysFileFunctions::pDataFolderSearch(special, 7, "QVCoder", found), 0);
    EXPECT_EQ(found, "kept");
}

TEST_F(SysFoldersTest, AChosenFolderComesFirst)
{
    makeFolder(special.desktopPath + "/QVCoder");
    makeFolder(root.path() + "/mine");
    // A chosen folder beats the desktop's QVCoder as kind 4 and is stored without its slash.
    modSysFileFunctions::pDataFolderSetup(folders, app, root.path() + "/mine/", special);
    EXPECT_EQ(folders.DataFolderKind, 4);
    EXPECT_EQ(folders.DataFolder, root.path() + "/mine");
}

TEST_F(SysFoldersTest, NothingFoundFallsBackToDocuments)
{
    // With no data folder, purposes 3 and 9 fall back to Documents and 11 and 14 give an empty
    // string. Purpose 0 gives the desktop and 1 gives the program folder.
    modSysFileFunctions::pDataFolderSetup(folders, app, "", special);
    EXPECT_EQ(folders.DataFolderKind, 0);
    EXPECT_EQ(folders.DataFolder, "");
    EXPECT_EQ(purpose(3), special.documentsPath);
    EXPECT_EQ(purpose(9), special.documentsPath);
    EXPECT_EQ(purpose(11), "");
    EXPECT_EQ(purpose(14), "");
    EXPECT_EQ(purpose(0), special.desktopPath);
    EXPECT_EQ(purpose(1), app);
    EXPECT_FALSE(QFileInfo::exists(special.documentsPath + "/QVCoder")) << "nothing is created";
}

TEST_F(SysFoldersTest, ASiblingServerKeepsWorkInTheProgramFolder)
{
    // A QVServer.exe next to the program sets SiblingServerPresent. Purpose 2 then gives the
    // program's Projects folder and purpose 8 gives the program folder itself.
    makeFile(app + "/QVServer.exe");
    makeFolder(app + "/Projects");
    modSysFileFunctions::pDataFolderSetup(folders, app, "", special);
    EXPECT_TRUE(folders.SiblingServerPresent);
    EXPECT_EQ(purpose(2), app + "/Projects");
    EXPECT_EQ(purpose(8), app) << "no Logging sub-folder: the program folder itself";
}

TEST_F(SysFoldersTest, ADataFolderGivesItsSubFoldersEvenWhenMissing)
{
    makeFolder(special.desktopPath + "/QVCoder");
    modSysFileFunctions::pDataFolderSetup(folders, app, "", special);
    // Sub-folder paths are built by name and are not checked for existence.
    EXPECT_EQ(purpose(4), special.desktopPath + "/QVCoder/Backups");
    EXPECT_EQ(purpose(10), special.desktopPath + "/QVCoder/Projects");
    EXPECT_EQ(purpose(12), special.desktopPath + "/QVCoder");
}

TEST_F(SysFoldersTest, CreatingTheDataFolderOnlyOnce)
{
    QString folder;
    // The first create returns 1 and makes Projects and Backups. A second create for kind 2
    // returns -1, and kind 9 returns 0.
    EXPECT_EQ(modSysFileFunctions::pDataFolderCreate(special, 2, folder, true), 1);
    EXPECT_EQ(folder, special.documentsPath + "/QVCoder");
    EXPECT_TRUE(QFileInfo(folder + "/Projects").isDir());
    EXPECT_TRUE(QFileInfo(folder + "/Backups").isDir());
    EXPECT_EQ(modSysFileFunctions::pDataFolderCreate(special, 2, folder, false), -1);
    EXPECT_EQ(modSysFileFunctions::pDataFolderCreate(special, 9, folder, false), 0);
}

TEST_F(SysFoldersTest, SpecialFolderPaths)
{
    QString folder;
    // The result is the path's length, counting the slash added when the last argument is true. An
    // unknown kind returns -1 and empties folder.
    EXPECT_EQ(modSysFileFunctions::pSpecialFolderPath(special, 5, folder, true),
              special.documentsPath.size() + 1);
    EXPECT_EQ(folder, special.documentsPath + "/");
    EXPECT_EQ(modSysFileFunctions::pSpecialFolderPath(special, 26, folder, false),
              special.applicationDataPath.size());
    EXPECT_EQ(modSysFileFunctions::pSpecialFolderPath(special, 3, folder, false), -1);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(modSysFileFunctions::pSpecialFolderByKind(special, 1, folder),
              special.desktopPath.size());
    EXPECT_EQ(modSysFileFunctions::pSpecialFolderByKind(special, 4, folder), -1);
}

TEST_F(SysFoldersTest, OpeningFolders)
{
    RecordingLauncher launcher;
    modSysFileFunctions::pDataFolderSetup(folders, app, "", special);
    // With no data folder, code 0 fails, and code 5 fails even with a path. Code 1 opens the
    // program's Projects folder, and code 4 opens the path given.
    EXPECT_EQ(modSysFileFunctions::pFolderOpen(folders, launcher, 0, ""), -1) << "no data folder";
    EXPECT_EQ(modSysFileFunctions::pFolderOpen(folders, launcher, 5, "/x"), -1);
    EXPECT_EQ(modSysFileFunctions::pFolderOpen(folders, launcher, 1, ""), 0);
    EXPECT_EQ(modSysFileFunctions::pFolderOpen(folders, launcher, 4, "/tmp"), 0);
    EXPECT_EQ(launcher.folders, (QStringList{app + "/Projects", "/tmp"}));
}

TEST(AppPath, TrailingSlash)
{
    // The second argument sets the trailing slash: 1 adds one, 0 removes one but keeps the root
    // "/", and 2 leaves the path unchanged.
    EXPECT_EQ(modSysFileFunctions::pAppPath("/opt/qv", 1), "/opt/qv/");
    EXPECT_EQ(modSysFileFunctions::pAppPath("/opt/qv/", 0), "/opt/qv");
    EXPECT_EQ(modSysFileFunctions::pAppPath("/", 0), "/");
    EXPECT_EQ(modSysFileFunctions::pAppPath("/opt/qv/", 2), "/opt/qv/");
}

} // namespace
