// Files packed into pictures and read back, byte for byte.
#include "shell/diagnostics/modBmpDataStore.h"

#include <gtest/gtest.h>

#include <random>

using namespace modBmpDataStore;

namespace {

// The same seed always gives the same bytes, so any failure can be repeated.
Bytes randomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    Bytes bytes(count);
    for (auto& byte : bytes)
        byte = std::uint8_t(generator());
    return bytes;
}

} // namespace

TEST(modBmpDataStore, OneByteFile)
{
    // One data byte needs 1 + 22 bytes, which fits in a 4 by 3 picture holding 36 bytes at 3 bytes
    // per pixel.
    const Geometry geometry = geometryFor(1);
    EXPECT_EQ(geometry.width, 4);
    EXPECT_EQ(geometry.rows, 3);
    const std::optional<Bytes> pixels = pixelArrayFor({0x41});
    ASSERT_TRUE(pixels.has_value());
    // The layout is 15 marker bytes, a 3-byte big-endian length (00 00 01), the data byte 0x41,
    // and a 4-byte sum of the data (00 00 00 41). The remaining bytes up to 36 are filled with
    // 255.
    Bytes expected = {0xFF, 0xFE, 0xFD, 0x00, 0x01, 0x02, 0xFC, 0xFB, 0xFA, 0x03, 0x04, 0x05,
                      0xF9, 0xF8, 0xF7, 0x00, 0x00, 0x01, 0x41, 0x00, 0x00, 0x00, 0x41};
    expected.resize(36, 255);
    EXPECT_EQ(*pixels, expected);
}

TEST(modBmpDataStore, PictureSizes)
{
    const struct {
        std::size_t bytes;
        int width;
        int rows;
    } cases[] = {{1, 4, 3}, {124688, 208, 200}, {2, 4, 3}, {100, 8, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Geometry geometry = geometryFor(c.bytes);
        EXPECT_EQ(geometry.width, c.width);
        EXPECT_EQ(geometry.rows, c.rows);
        EXPECT_EQ(geometry.width % 4, 0);
        // Room for the header, the data and the check value.
        EXPECT_GE(std::size_t(geometry.width * geometry.rows * 3), c.bytes + 22);
    }
}

TEST(modBmpDataStore, LengthIsBigEndianAndTheSumFollowsTheData)
{
    const Bytes data(70000, 2);
    const std::optional<Bytes> pixels = pixelArrayFor(data);
    ASSERT_TRUE(pixels.has_value());
    // 70000 is 0x011170, stored at bytes 15 to 17 with the high byte first.
    EXPECT_EQ((*pixels)[15], 0x01);
    EXPECT_EQ((*pixels)[16], 0x11);
    EXPECT_EQ((*pixels)[17], 0x70);
    // 140000 = 0x000222E0
    const Bytes sum(pixels->begin() + 18 + 70000, pixels->begin() + 22 + 70000);
    EXPECT_EQ(sum, (Bytes{0x00, 0x02, 0x22, 0xE0}));
    // The first byte after the 4-byte sum is padding, filled with 255.
    EXPECT_EQ((*pixels)[22 + 70000], 255);
}

TEST(modBmpDataStore, PictureRoundTripsByteForByte)
{
    for (std::size_t count : {std::size_t(1), std::size_t(3), std::size_t(57), std::size_t(4096),
                              std::size_t(124688)}) {
        SCOPED_TRACE(count);
        const Bytes data = randomBytes(count, unsigned(count));
        const std::optional<Packed> packed = pBmpDataBuild(data);
        ASSERT_TRUE(packed.has_value());
        EXPECT_EQ(packed->picture.width(), packed->info.width);
        EXPECT_EQ(packed->picture.height(), packed->info.height);
        Info info;
        // Through an ordinary 32-bit picture, as a clipboard or a file would hand it back.
        const QImage copy = packed->picture.convertToFormat(QImage::Format_RGB32);
        const std::optional<Bytes> back = unpackPicture(copy, &info);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, data);
        EXPECT_EQ(info.crcCheck, CheckStatus::Ok);
        EXPECT_EQ(info.dataBytes, int(count));
    }
}

TEST(modBmpDataStore, BottomLeftPixelHoldsTheFirstBytes)
{
    const std::optional<Packed> packed = pBmpDataBuild({7});
    ASSERT_TRUE(packed.has_value());
    // Blue FF, green FE, red FD: the first marker word.
    EXPECT_EQ(packed->picture.pixel(0, packed->picture.height() - 1), qRgb(0xFD, 0xFE, 0xFF));
}

TEST(modBmpDataStore, NothingToPackAndTooMuchToPack)
{
    // Empty data gives no picture, and one byte over kMaxDataBytes is refused.
    EXPECT_FALSE(pBmpDataBuild({}).has_value());
    EXPECT_FALSE(pixelArrayFor(Bytes(kMaxDataBytes + 1, 1)).has_value());
}

TEST(modBmpDataStore, DamagedPicturesAreRejectedOrFlagged)
{
    const Bytes data = randomBytes(500, 3);
    Bytes pixels = *pixelArrayFor(data);

    Bytes badMarker = pixels;
    // Byte 4 lies inside the marker, so changing it makes the unpacker refuse the picture
    // outright.
    badMarker[4] ^= 1;
    EXPECT_FALSE(unpackPixelArray(badMarker).has_value());

    Bytes tooLong = pixels;
    tooLong[15] = 0x7F; // a length far past the pixels
    EXPECT_FALSE(unpackPixelArray(tooLong).has_value());

    // Only 20 bytes cannot hold the 22 bytes of marker, length and sum, and a null picture has no
    // pixels at all.
    EXPECT_FALSE(unpackPixelArray(Bytes(pixels.begin(), pixels.begin() + 20)).has_value());
    EXPECT_FALSE(unpackPicture(QImage()).has_value());

    Bytes changed = pixels;
    // Changing a data byte still unpacks, but the check is flagged as Error and the two sums
    // differ.
    changed[100] ^= 0x10;
    Info info;
    ASSERT_TRUE(unpackPixelArray(changed, &info).has_value());
    EXPECT_EQ(info.crcCheck, CheckStatus::Error);
    EXPECT_NE(info.crcCalculated, info.crcEmbedded);
}

TEST(modBmpDataStore, SumWrapsInsteadOfOverflowing)
{
    // Past 2^31 the sum keeps counting in 32 bits: 8,500,000 bytes of 255.
    const Bytes data(8'500'000, 255);
    Info info;
    const std::optional<Bytes> back = unpackPixelArray(*pixelArrayFor(data), &info);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(info.crcCheck, CheckStatus::Ok);
    EXPECT_EQ(info.crcCalculated, 8'500'000u * 255u);
}

TEST(modBmpDataStore, HexAndInfoText)
{
    // Always six uppercase hex digits. 16777216 is 0x1000000 and needs seven, so the result is
    // empty.
    EXPECT_EQ(pHex6(4096), "001000");
    EXPECT_EQ(pHex6(0xABCDEF), "ABCDEF");
    EXPECT_EQ(pHex6(16777216), "");

    Info info;
    info.width = 4;
    info.height = 3;
    info.widthBytes = 12;
    info.dataBytes = 1;
    info.crcEmbedded = 0x41;
    info.crcCalculated = 0x42;
    info.crcCheck = CheckStatus::Error;
    // BitsPixel is always 24 and HeaderCheck is NA here. Both check values are printed as "$"
    // followed by their six-digit hex text.
    EXPECT_EQ(pInfoText("Bitmap Create", info),
              "Bitmap Create\r\n"
              " Width:       4\r\n"
              " Height:      3\r\n"
              " BitsPixel:   24\r\n"
              " WidthBytes:  12\r\n"
              " DataBytes:   1\r\n"
              " HeaderCheck: NA\r\n"
              " CRCCheck:    ERROR\r\n"
              " CRC(embed.): $000041\r\n"
              " CRC(calc.):  $000042");
}
