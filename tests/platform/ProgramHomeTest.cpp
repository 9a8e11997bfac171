// Where the program keeps its settings file.
#include "platform/ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary root with a bin folder for the executable; the config folder is
// not made, so resolveProgramHome has to create it.
struct Folders {
    QTemporaryDir root;
    QString exe() const { return root.path() + "/bin"; }
    QString config() const { return root.path() + "/config"; }
    Folders() { QDir().mkpath(exe()); }
};

TEST(ProgramHome, EnvironmentFirst)
{
    Folders f;
    const QString home = f.root.path() + "/home/";
    // A home given with a trailing slash comes back without it.
    EXPECT_EQ(resolveProgramHome({home, f.exe(), f.config()}), f.root.path() + "/home");
    EXPECT_TRUE(QFileInfo(home).isDir());
}

TEST(ProgramHome, AWritableExecutableFolderWithASettingsFileIsAPortableCopy)
{
    Folders f;
    EXPECT_EQ(resolveProgramHome({"", f.exe(), f.config()}), f.config() + "/QVCoder")
        << "without QVCoder.ini beside it the program is not portable";
    QFile ini(f.exe() + "/QVCoder.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    // Once QVCoder.ini is present, the executable folder, even given with a trailing slash,
    // becomes the home.
    EXPECT_EQ(resolveProgramHome({"", f.exe() + "/", f.config()}), f.exe());
}

TEST(ProgramHome, TheConfigurationFolderIsCreatedPrivate)
{
    Folders f;
    const QString home = resolveProgramHome({"", f.exe(), f.config()});
    const QFileInfo info(home);
    ASSERT_TRUE(info.isDir());
    // No read or write bit for group or others may be set on the created folder.
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

} // namespace
