// The recent-files list and its settings.
#include "common/AppSettings.h"
#include "fakes/RecordingSectionSaver.h"
#include "shell/settings/modFileRecents.h"

#include <gtest/gtest.h>

namespace {

// Checks modFileRecents, which holds up to ten paths in settings.RecentFiles.File with the newest
// first. Each successful add saves the RECENT_FILES section through the saver. The fixture
// declares settings and saver before recents, so both already exist when recents is built from
// them.
struct RecentFilesTest : testing::Test {
    AppSettings settings;
    RecordingSectionSaver saver;
    modFileRecents recents{settings, saver};
};

TEST_F(RecentFilesTest, LoadClosesGapsTrimsAndKeepsDuplicates)
{
    // Blank slots are skipped, spaces are trimmed and duplicates are kept, giving 3 entries.
    // Indexes out of range return an empty string.
    settings.RecentFiles.File = {"", "/a.py", "  /b.py  ", "", "/a.py"};
    EXPECT_EQ(recents.pRecentCount(), 3);
    EXPECT_EQ(recents.list(), (QStringList{"/a.py", "/b.py", "/a.py"}));
    EXPECT_EQ(recents.pRecentGet(1), "/b.py");
    EXPECT_EQ(recents.pRecentGet(10), "");
    EXPECT_EQ(recents.pRecentGet(-1), "");
}

TEST_F(RecentFilesTest, AnAddBeforeAnyLoadKeepsTheListedFiles)
{
    settings.RecentFiles.File[0] = "/old1.py";
    settings.RecentFiles.File[1] = "/old2.py";
    EXPECT_EQ(recents.pRecentAdd("/new.py"), 3);
    EXPECT_EQ(settings.RecentFiles.File[0], "/new.py");
    EXPECT_EQ(settings.RecentFiles.File[1], "/old1.py");
    EXPECT_EQ(settings.RecentFiles.File[2], "/old2.py");
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>{isecRECENT_FILES});
}

TEST_F(RecentFilesTest, AListedPathIsRefusedAndNotMoved)
{
    recents.pRecentAdd("/a.py");
    recents.pRecentAdd("/b.py");
    saver.masks.clear();
    // A listed path returns -1, keeps its place, and saves nothing.
    EXPECT_EQ(recents.pRecentAdd("/a.py"), -1);
    EXPECT_EQ(recents.list(), (QStringList{"/b.py", "/a.py"}));
    EXPECT_TRUE(saver.masks.empty());
}

TEST_F(RecentFilesTest, NamesDifferingInCaseAreTwoFiles)
{
    recents.pRecentAdd("/p/A.py");
    // Matching is case-sensitive, so the second add succeeds and returns the new count, 2.
    EXPECT_EQ(recents.pRecentAdd("/p/a.py"), 2);
    EXPECT_EQ(recents.list(), (QStringList{"/p/a.py", "/p/A.py"}));
}

TEST_F(RecentFilesTest, TheEleventhPathPushesOutTheOldest)
{
    for (int i = 1; i <= 11; ++i)
        recents.pRecentAdd(QString("/f%1.py").arg(i));
    EXPECT_EQ(recents.pRecentCount(), 10);
    EXPECT_EQ(settings.RecentFiles.File[0], "/f11.py");
    EXPECT_EQ(settings.RecentFiles.File[9], "/f2.py");
    EXPECT_FALSE(recents.list().contains("/f1.py"));
}

} // namespace
