// Colour picker: start colours, answers to the opener, typed codes, block picks and the bars.
#include "controls/ColorPickerModel.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Owner that records every colour code the picker sends it, in order.
class RecordingOwner final : public ColorPickerOwner {
public:
    void pSetColor(const QString& code) override { codes << code; }
    QStringList codes;
};

} // namespace

TEST(ColorPickerModel, ShowWithoutAColourStartsWhiteAndAnswersNobody)
{
    RecordingOwner owner;
    ColorPickerModel picker;
    // Passing -1 opens with no colour and the picker starts at white. The owner given here
    // receives nothing, even after the bar change and typed code below.
    picker.pShow(-1, &owner);
    EXPECT_EQ(picker.code(), "#FFFFFF");
    // White reads as hue 0, saturation 0 and lightness 255, and hslText pads each value to three
    // digits.
    EXPECT_EQ(picker.hsl(), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(picker.hslText(0), "000");
    picker.barChanged(ColorPickerModel::LumBar, 100);
    picker.typeCode(QStringLiteral("123456"));
    EXPECT_TRUE(owner.codes.isEmpty());
}

TEST(ColorPickerModel, TypedCodeReachesTheOwnerInUpperCase)
{
    RecordingOwner owner;
    ColorPickerModel picker;
    picker.pShow(0, &owner);
    // Lower-case hex with a leading # is accepted. The colour becomes R 255, G 128, B 64, and the
    // owner gets the code upper-cased.
    EXPECT_TRUE(picker.typeCode(QStringLiteral("#ff8040")));
    EXPECT_EQ(picker.color(), Color::fromRgb(255, 128, 64));
    EXPECT_EQ(owner.codes, QStringList{QStringLiteral("#FF8040")});
    // Five digits, seven digits, a non-hex digit and the empty string are each refused. A refusal
    // leaves the code as it was and sends the owner nothing.
    for (const char* bad : {"#ff804", "ff80401", "#GG8040", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(picker.typeCode(QString::fromLatin1(bad)));
    }
    EXPECT_EQ(picker.code(), "#FF8040");
    EXPECT_EQ(owner.codes.size(), 1);
}

TEST(ColorPickerModel, CodeAndHslRoundTrip)
{
    const int colors[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x4080FF, 0x123456, 0x808080};
    for (int value : colors) {
        SCOPED_TRACE(value);
        ColorPickerModel picker;
        // A null owner is accepted here; the picker still holds the code and HSL of the colour
        // given.
        picker.pShow(value, nullptr);
        ColorPickerModel copy;
        copy.pShow(0, nullptr);
        // The code read back and typed into a second picker must give the same 24-bit value
        // exactly.
        ASSERT_TRUE(copy.typeCode(picker.code()));
        EXPECT_EQ(copy.color().value(), std::uint32_t(value));
        ColorPickerModel fromBars;
        fromBars.pShow(0, nullptr);
        // Setting the three bars from the first picker's integer HSL rebuilds the colour only
        // approximately, so each channel may differ by up to 2.
        for (int bar = 0; bar < 3; ++bar)
            fromBars.barChanged(bar, picker.hsl()[size_t(bar)]);
        EXPECT_NEAR(fromBars.color().red(), copy.color().red(), 2);
        EXPECT_NEAR(fromBars.color().green(), copy.color().green(), 2);
        EXPECT_NEAR(fromBars.color().blue(), copy.color().blue(), 2);
    }
}

TEST(ColorPickerModel, LightnessBarAtZeroGivesBlack)
{
    RecordingOwner owner;
    ColorPickerModel picker;
    picker.pShow(0x2040C0, &owner);
    // Lightness 0 gives black whatever the hue and saturation were, and the change reaches the
    // owner.
    picker.barChanged(ColorPickerModel::LumBar, 0);
    EXPECT_EQ(picker.code(), "#000000");
    EXPECT_EQ(owner.codes.last(), "#000000");
}

TEST(ColorPickerModel, GridLinesMeanTheLastBlockAndTheDarkestBlockIsBlack)
{
    ColorPickerModel picker;
    picker.pShow(-1, nullptr);
    // 0x818181 is the grid grey between blocks. Picked before any block, it gives black rather
    // than the starting white.
    picker.pickBlock(Color(0x818181));
    EXPECT_EQ(picker.color(), Color(0)) << "no block picked yet";
    picker.pickBlock(Color(0x3366CC));
    // Black also counts as grid, so picking it keeps the last block, 0x3366CC.
    picker.pickBlock(Color(0));
    EXPECT_EQ(picker.color(), Color(0x3366CC));
    // The darkest block is 0x010101, so it differs from grid black, and picking it yields true
    // black.
    picker.pickBlock(Color(0x010101));
    EXPECT_EQ(picker.color(), Color(0));
    picker.pickBlock(Color(0x818181));
    EXPECT_EQ(picker.color(), Color(0));
}

TEST(ColorPickerModel, BlocksNeverTakeAGridColour)
{
    for (int column = 0; column < ColorPickerBlocks::Columns; ++column) {
        for (int row = 0; row < ColorPickerBlocks::Rows; ++row) {
            // No block may use black or the grid grey, since the picker reads those two colours as
            // grid lines rather than blocks.
            const std::uint32_t c = ColorPickerBlocks::blockColor(column, row).value();
            EXPECT_NE(c, 0u);
            EXPECT_NE(c, std::uint32_t(ColorPickerBlocks::GridGrey));
        }
    }
    EXPECT_EQ(ColorPickerBlocks::blockColor(0, 6).value(), 0x010101u);
}

TEST(ColorPickerModel, CloseClearsTheOpenFlagOnce)
{
    ColorPickerModel picker;
    // Closing a picker that was never opened returns false; after pShow, the first close returns
    // true and clears the flag.
    EXPECT_FALSE(picker.pClose());
    picker.pShow(-1, nullptr);
    EXPECT_TRUE(picker.isOpen());
    EXPECT_TRUE(picker.pClose());
    EXPECT_FALSE(picker.isOpen());
}
