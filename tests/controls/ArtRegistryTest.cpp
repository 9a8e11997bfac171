// The art registry and the frame sheets: sizes, cuts, probe colours, stretch slices, key colour.
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/art/FrameSheets.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace art;

namespace {

// Returns a new registry holding the frame sheets, so no test shares state with another.
ArtRegistry frameArt()
{
    ArtRegistry registry;
    addFrameSheets(registry);
    return registry;
}

// Covers every combination these tests paint: the three tints with the Windows look, and the plain
// tint with the Mac and Linux looks.
const ArtStyle everyStyle[] = {
    {Look::Windows, Tint::Plain}, {Look::Windows, Tint::Green}, {Look::Windows, Tint::Aqua},
    {Look::Mac, Tint::Plain},     {Look::Linux, Tint::Plain},
};

} // namespace

// Each sheet must come out at the size given here and in the RGB32 format. The mid-section sheets
// 0, 3 and 4 are named by string, and each has a width of its own.
TEST(ArtRegistry, FrameSheetsHaveTheirSpecifiedSizes)
{
    const ArtRegistry art = frameArt();
    const std::pair<const char*, QSize> cases[] = {
        {sheets::TitleBarWin, {328, 43}},       {sheets::FrameWin, {18, 58}},
        {sheets::MacFrame, {63, 26}},           {sheets::LinuxFrame, {63, 26}},
        {sheets::MacButtons, {148, 20}},        {sheets::LinuxButtons, {156, 20}},
        {sheets::ButtonLeft, {80, 19}},         {sheets::ButtonRight, {80, 19}},
        {sheets::ButtonInterSection, {168, 19}}, {"ctlFormStyle/imgButtonMidSection0", {65, 19}},
        {"ctlFormStyle/imgButtonMidSection3", {135, 19}},
        {"ctlFormStyle/imgButtonMidSection4", {64, 19}},
        {sheets::MenuPic, {49, 4 * 19}},        {sheets::StayOnTop, {29, 4 * 21}},
        {sheets::CheckPic, {13, 3 * 13}},       {sheets::Icon, {20, 18}},
        {sheets::BezelCorners, {229, 87}},      {sheets::LoaderFrameTop, {33, 35}},
        {sheets::LoaderFrameLeft, {14, 33}},    {sheets::LoaderFrameRight, {13, 34}},
        {sheets::LoaderFrameBottom, {33, 13}},  {sheets::LoaderIcons, {148, 21}},
        {sheets::SmallTitleBars, {164, 63}},    {sheets::SmallTitleBarProps, {136, 21}},
        {sheets::SmallFrame, {47, 39}},         {sheets::SmallClose, {42, 18}},
    };
    for (const auto& [id, size] : cases) {
        SCOPED_TRACE(id);
        const QImage image = art.sheet(id);
        EXPECT_EQ(image.size(), size);
        // RGB32 carries no alpha. Transparency comes only from keyedSheet.
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
    }
}

// Every cell must lie wholly inside its sheet. cellIndex must return each cell's own position, so
// a name used twice would return the earlier index and fail here.
TEST(ArtRegistry, EveryCutLiesInsideItsSheetAndCellNamesAreUnique)
{
    const ArtRegistry art = frameArt();
    for (const char* id : {sheets::TitleBarWin, sheets::FrameWin, sheets::MacFrame,
                           sheets::LinuxFrame, sheets::MacButtons, sheets::LinuxButtons,
                           sheets::ButtonInterSection, sheets::BezelCorners, sheets::SmallTitleBars,
                           sheets::SmallTitleBarProps, sheets::SmallFrame, sheets::LoaderIcons}) {
        SCOPED_TRACE(id);
        const SheetPlan* plan = art.plan(QString(id));
        ASSERT_NE(plan, nullptr);
        // QRect::contains with a rectangle is true only when that rectangle lies entirely inside.
        const QRect whole(QPoint(0, 0), plan->size);
        for (std::size_t i = 0; i < plan->cells.size(); ++i) {
            EXPECT_TRUE(whole.contains(plan->cells[i].rect)) << plan->cells[i].name.toStdString();
            EXPECT_EQ(plan->cellIndex(plan->cells[i].name), int(i));
        }
    }
}

// In a probe sheet each cell is filled with probeColor for its sheet and index. probeCellAt turns
// a pixel colour back into the cell's name. The centre pixel of each cell is the one tested.
TEST(ArtRegistry, ProbeSheetsShowEachCellInItsOwnColour)
{
    const ArtRegistry art = frameArt();
    for (const char* id : {sheets::TitleBarWin, sheets::FrameWin, sheets::MacFrame,
                           sheets::ButtonInterSection, sheets::SmallTitleBars}) {
        SCOPED_TRACE(id);
        const SheetPlan* plan = art.plan(QString(id));
        // The third member of the style asks for the probe painting instead of the art.
        const QImage probe = art.sheet(id, {Look::Windows, Tint::Plain, true});
        for (std::size_t i = 0; i < plan->cells.size(); ++i) {
            const QRect cell = plan->cells[i].rect;
            const QRgb pixel = probe.pixel(cell.center());
            EXPECT_EQ(pixel, ArtRegistry::probeColor(plan->id, int(i)));
            EXPECT_EQ(art.probeCellAt(plan->id, pixel), plan->cells[i].name);
        }
    }
}

// A StretchX cell must repeat its leftmost column across every row, and a StretchY cell its top
// row down every column. That is checked in each of the five styles. ASSERT_EQ stops at the first
// mismatch instead of reporting every pixel of a cell.
TEST(ArtRegistry, StretchedSlicesNeverChangeAlongTheirStretch)
{
    const ArtRegistry art = frameArt();
    for (const char* id : {sheets::TitleBarWin, sheets::FrameWin, sheets::MacFrame,
                           sheets::LinuxFrame, sheets::SmallTitleBars, sheets::SmallFrame}) {
        const SheetPlan* plan = art.plan(QString(id));
        for (const ArtStyle& style : everyStyle) {
            const QImage image = art.sheet(id, style);
            for (const Cell& cell : plan->cells) {
                // The trace names the sheet and cell, since the loops run over several sheets,
                // styles and cells.
                SCOPED_TRACE(QString("%1 %2").arg(id, cell.name).toStdString());
                const QRect r = cell.rect;
                if (cell.use == CellUse::StretchX) {
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        for (int x = r.left(); x <= r.right(); ++x)
                            ASSERT_EQ(image.pixel(x, y), image.pixel(r.left(), y));
                } else if (cell.use == CellUse::StretchY) {
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        for (int x = r.left(); x <= r.right(); ++x)
                            ASSERT_EQ(image.pixel(x, y), image.pixel(x, r.top()));
                }
            }
        }
    }
}

// keyedSheet makes the key colour transparent. Here that is the area outside the rounded corners
// and the interior at (20, 40), which the host paints. The title strip and the edges stay opaque.
TEST(ArtRegistry, KeyedBezelIsTransparentOnlyOutsideTheRounding)
{
    const ArtRegistry art = frameArt();
    const QImage keyed = art.keyedSheet(sheets::BezelCorners);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);      // outside the rounded corner
    EXPECT_EQ(qAlpha(keyed.pixel(20, 40)), 0);    // inside the window, left to the host
    EXPECT_EQ(qAlpha(keyed.pixel(16, 10)), 255);  // the title strip
    EXPECT_EQ(qAlpha(keyed.pixel(4, 40)), 255);   // the side edge
    // (66, 86) is on the sheet's last row, in the rounding of a bottom corner. (50, 80) is on the
    // bottom edge and stays opaque.
    EXPECT_EQ(qAlpha(keyed.pixel(66, 86)), 0);    // bottom-right corner pixel
    EXPECT_EQ(qAlpha(keyed.pixel(50, 80)), 255);  // bottom edge
}

// The green tint must change at least the title-bar pixel at (100, 10).
TEST(ArtRegistry, TintsAndLooksPaintDifferentSheets)
{
    const ArtRegistry art = frameArt();
    const QImage plain = art.sheet(sheets::TitleBarWin, {Look::Windows, Tint::Plain});
    const QImage green = art.sheet(sheets::TitleBarWin, {Look::Windows, Tint::Green});
    EXPECT_NE(plain.pixel(100, 10), green.pixel(100, 10));
    // A sheet of one look ignores the look asked for.
    EXPECT_EQ(art.sheet(sheets::MacFrame, {Look::Linux}), art.sheet(sheets::MacFrame, {Look::Mac}));
}

// add returns false for an id that is already registered and for a sheet of zero size. sheet
// returns a null image for an unknown id.
TEST(ArtRegistry, FamiliesAddTheirOwnSheetsAndIdsAreNotTakenTwice)
{
    ArtRegistry art;
    // The plan is a 4 by 2 sheet with two 2 by 2 cells. Its paint function fills only the left
    // cell.
    SheetPlan mine{"test/dot", {4, 2}, {{"left", {0, 0, 2, 2}}, {"right", {2, 0, 2, 2}}}, {}, {},
                   [](QPainter& p, const SheetPlan&, const ArtStyle&) {
                       p.fillRect(0, 0, 2, 2, Qt::red);
                   }};
    EXPECT_TRUE(art.add(mine));
    EXPECT_FALSE(art.add(mine));
    EXPECT_EQ(art.sheet("test/dot").pixel(0, 0), qRgb(255, 0, 0));
    // (3, 1) lies in the unpainted right cell, which comes out black.
    EXPECT_EQ(art.sheet("test/dot").pixel(3, 1), qRgb(0, 0, 0));
    EXPECT_TRUE(art.sheet("test/none").isNull());
    EXPECT_FALSE(art.add(SheetPlan{"test/empty", {0, 0}, {}, {}, {}, mine.paint}));
}
