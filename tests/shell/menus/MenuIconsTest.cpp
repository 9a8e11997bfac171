// The menu pictures: every index the menus name has a picture of its size, drawn, and distinct
// pictures for distinct commands.
#include "shell/menus/MenuBar.h"
#include "shell/menus/MenuIcons.h"
#include "shell/menus/PopUpMenus.h"

#include "fakes/RecordingCommandTargets.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool drawn(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST(MenuIcons, EveryPictureOfTheSetIsDrawnWithinItsSizes)
{
    int standard = 0;
    for (int index = 0; index < MenuIcons::kCount; ++index) {
        SCOPED_TRACE(index);
        const QImage image = MenuIcons::picture(index);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), MenuIcons::size(index));
        EXPECT_GE(image.width(), 11);
        EXPECT_LE(image.width(), 18);
        EXPECT_GE(image.height(), 12);
        EXPECT_LE(image.height(), 20);
        EXPECT_TRUE(drawn(image));
        standard += image.size() == QSize(13, 13) ? 1 : 0;
    }
    EXPECT_EQ(standard, 41);
}

TEST(MenuIcons, AnIndexOutsideTheSetHasNoPicture)
{
    for (int index : {-1, MenuIcons::kCount, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(MenuIcons::picture(index).isNull());
        EXPECT_TRUE(MenuIcons::size(index).isEmpty());
    }
}

TEST(MenuIcons, ThePicturesOfTheMenusTellTheirCommandsApart)
{
    // Save, Save As, Open, Undo, Find, Terminal, Help and About look different from each other.
    const int distinct[] = {4, 5, 3, 59, 19, 21, 75, 74, 0, 76, 82};
    std::set<QByteArray> seen;
    for (int index : distinct) {
        const QImage image = MenuIcons::picture(index).convertToFormat(QImage::Format_ARGB32);
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), std::size(distinct));
}

} // namespace
