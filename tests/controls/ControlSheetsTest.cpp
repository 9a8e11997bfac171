// The controls' picture sheets: every cell lies on its sheet, and the colour picker's pictures
// hold the colours the picker reads back.
#include "controls/ColorPickerModel.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"

#include <gtest/gtest.h>

namespace {

// Registry holding only the controls' sheets, built anew for each test.
art::ArtRegistry controlArt()
{
    art::ArtRegistry registry;
    art::addControlSheets(registry);
    return registry;
}

} // namespace

TEST(ControlSheets, EveryCellLiesOnItsSheet)
{
    const art::ArtRegistry registry = controlArt();
    QStringList ids = {art::sheet::SrcButton,      art::sheet::SrcButtonGreen,
                       art::sheet::SrcBtnCustom,   art::sheet::SrcBtnCustomGreen,
                       art::sheet::SrcBtnCustomClose, art::sheet::SrcBtnIcons12H,
                       art::sheet::SrcBtnIcons15H, art::sheet::BtnIcons,
                       art::sheet::SrcTab,         art::sheet::SrcTabDisc,
                       art::sheet::SrcTabMenu,     art::sheet::Src6W,
                       art::sheet::MessageIcons,   art::sheet::PickerColor,
                       art::sheet::PickerBlocks};
    // Skins 0 to 3, each with a scroll bar sheet for both values of the flag.
    for (int skin = 0; skin <= 3; ++skin)
        ids << art::sheet::scrollBar(skin, true) << art::sheet::scrollBar(skin, false);
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        const art::SheetPlan* plan = registry.plan(id);
        ASSERT_NE(plan, nullptr);
        // A cell passes only if its rectangle fits inside a rectangle at the origin with the
        // planned sheet size.
        const QRect whole(QPoint(0, 0), plan->size);
        for (const art::Cell& cell : plan->cells)
            EXPECT_TRUE(whole.contains(cell.rect)) << cell.name.toStdString();
        // The image the registry draws for the sheet must have the size given in its plan.
        EXPECT_EQ(registry.sheet(id).size(), plan->size);
    }
}

TEST(ControlSheets, ScrollSheetSizesFollowTheSkinThickness)
{
    const art::ArtRegistry registry = controlArt();
    // The flag swaps the two sides: skin 1 with true is 53 by 104, and skin 3 with false is 104 by
    // 53. Skins 0 and 2 are both 56 wide but 113 and 104 high.
    EXPECT_EQ(registry.plan(art::sheet::scrollBar(1, true))->size, QSize(53, 104));
    EXPECT_EQ(registry.plan(art::sheet::scrollBar(3, false))->size, QSize(104, 53));
    EXPECT_EQ(registry.plan(art::sheet::scrollBar(0, true))->size, QSize(56, 113));
    EXPECT_EQ(registry.plan(art::sheet::scrollBar(2, true))->size, QSize(56, 104));
}

TEST(ControlSheets, ColourBlocksPictureHoldsTheBlockAndGridColours)
{
    const QImage blocks = controlArt().sheet(art::sheet::PickerBlocks);
    for (int column = 0; column < ColorPickerBlocks::Columns; ++column) {
        for (int row = 0; row < ColorPickerBlocks::Rows; ++row) {
            // Sampling the centre of each block rect keeps the check clear of the grid lines drawn
            // around it.
            const QPoint centre = ColorPickerBlocks::blockRect(column, row).center();
            const Color expected = ColorPickerBlocks::blockColor(column, row);
            EXPECT_EQ(blocks.pixelColor(centre), QColor(expected.red(), expected.green(),
                                                         expected.blue()));
        }
    }
    // Pixel 0,0 is black and pixel 178,122 is grid grey, the two colours the picker treats as grid
    // and never as blocks.
    EXPECT_EQ(blocks.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(blocks.pixelColor(178, 122), QColor(0x81, 0x81, 0x81));
}

TEST(ControlSheets, ColourFieldRunsFromWhiteToBlack)
{
    const QImage field = controlArt().sheet(art::sheet::PickerColor);
    // Column 3 runs from white at the top to black at row 87.
    EXPECT_EQ(field.pixelColor(3, 0), QColor(255, 255, 255));
    EXPECT_EQ(field.pixelColor(3, 87), QColor(0, 0, 0));
    // At x 11 in the middle row the hues begin with red: red above 240, blue below 16.
    const QColor left = field.pixelColor(11, 44);
    EXPECT_GT(left.red(), 240) << "red at the left of the hues";
    EXPECT_LT(left.blue(), 16);
}
