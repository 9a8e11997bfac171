// Path and command-text helpers.
#include "common/modFileStrFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(PathHelpers, SplitAtTheLastSlash)
{
    // Each case starts with folder "kept" and name "x", so the test can see which outputs are
    // written.
    struct Case { const char* path; const char* folder; const char* name; int result; };
    // The result is the name's length when a slash is found and 0 when none is, even though the
    // name is then the whole path.
    const Case cases[] = {
        {"/home/u/a.py", "/home/u", "a.py", 4},
        {"/home/u/", "/home/u", "", 0},
        {"/a.py", "", "a.py", 4},
        {"a.py", "kept", "a.py", 0}, // no slash: the folder is left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QString folder = "kept";
        QString name = "x";
        EXPECT_EQ(modSysFileStrFunctions::pPathSplit(c.path, folder, name), c.result);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(name, c.name);
    }
}

TEST(PathHelpers, TheTwoFileNameRulesDifferOnABareName)
{
    // The sys rule needs a slash and gives "" for a bare name. The other rule takes the bare name
    // as the file name.
    EXPECT_EQ(modSysFileStrFunctions::pPathFileName("a.py"), "");
    EXPECT_EQ(modFileStrFunctions::pPathFileName("a.py"), "a.py");
    EXPECT_EQ(modSysFileStrFunctions::pPathFileName("/h/a.py"), "a.py");
    EXPECT_EQ(modFileStrFunctions::pPathFileName("/h/a.py"), "a.py");
    EXPECT_EQ(modSysFileStrFunctions::pPathFileName("/a"), "") << "shorter than 3 characters";
    EXPECT_EQ(modFileStrFunctions::pPathFileName("/h/"), "");
}

TEST(PathHelpers, RelativePath)
{
    EXPECT_EQ(modSysFileStrFunctions::pPathRelative("/home/u/p/a.py", "/home/u"), "p/a.py");
    EXPECT_EQ(modSysFileStrFunctions::pPathRelative("/home/u/p/a.py", "/home/u/"), "p/a.py");
    // Equal paths give "", and so does an empty path or an empty base.
    EXPECT_EQ(modSysFileStrFunctions::pPathRelative("/home/u", "/home/u"), "");
    EXPECT_EQ(modSysFileStrFunctions::pPathRelative("", "/home"), "");
    EXPECT_EQ(modSysFileStrFunctions::pPathRelative("/home/u", ""), "");
}

TEST(PathHelpers, SwitchesBeginAtTheFirstSlashAfterABlank)
{
    // The split happens at the first slash that follows a blank, so the slashes inside the path do
    // not count. The text keeps its trailing blank, and 5 is the length of "/a /b".
    QString text = "/home/u/my proj /a /b";
    QString rest = "old";
    EXPECT_EQ(modSysFileStrFunctions::pSplitAtSlash(text, rest), 5);
    EXPECT_EQ(text, "/home/u/my proj ");
    EXPECT_EQ(rest, "/a /b");

    text = "folder /a /b";
    EXPECT_EQ(modSysFileStrFunctions::pSplitAtSlash(text, rest), 5);
    EXPECT_EQ(text, "folder ");

    text = "/home/u/proj";
    // With no blank before a slash, nothing is split, the result is 0 and rest is emptied.
    EXPECT_EQ(modSysFileStrFunctions::pSplitAtSlash(text, rest), 0);
    EXPECT_EQ(text, "/home/u/proj");
    EXPECT_EQ(rest, "");
}

TEST(PathHelpers, ExecutableTypes)
{
    // The extension is matched without regard to case: 1 for exe, 2 for bat, 3 for com. Only the
    // last extension counts, a bare ".com" counts, and a name without a dot does not.
    const std::pair<const char*, int> cases[] = {{"X.EXE", 1}, {"a.BaT", 2}, {".com", 3},
                                                 {"a.exe.txt", 0}, {"abc", 0}, {"exe", 0},
                                                 {"/u/run.sh", 0}};
    for (auto [path, type] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(modSysFileStrFunctions::pExecutableType(path), type);
    }
}

} // namespace
