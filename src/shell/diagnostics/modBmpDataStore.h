// The bitmap data store: any file packed into the pixel array of a bottom-up 24-bit bitmap,
// marked, length-prefixed and summed, so it can travel as a picture; and read back from one.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace modBmpDataStore {

using Bytes = std::vector<std::uint8_t>;

// The most bytes a picture can carry: the length is three bytes.
constexpr std::size_t kMaxDataBytes = 0xFFFFFF;

// Picture size for n data bytes (n at least 1): a near-square whose width is a multiple of 4.
struct Geometry {
    int width = 0;
    int rows = 0;
};
Geometry geometryFor(std::size_t dataBytes);

// Status of a check in the info text: not checked, passed, failed.
enum class CheckStatus { NotChecked = 0, Ok = 1, Error = 2 };

// Facts about a packed picture, as the info text shows them.
struct Info {
    int width = 0;
    int height = 0;
    int bitsPixel = 24;
    int widthBytes = 0;
    int dataBytes = 0;
    CheckStatus headerCheck = CheckStatus::NotChecked;
    CheckStatus crcCheck = CheckStatus::NotChecked;
    std::uint32_t crcCalculated = 0;
    std::uint32_t crcEmbedded = 0;
};

// Writes the low 24 bits of Value most significant first at Position and moves Position on by 3.
void pWrite3(Bytes& Buffer, std::size_t& Position, std::uint32_t Value);

// The pixel array for Data: byte 0 is the blue byte of the bottom-left pixel. Nothing for no
// data, or for more than kMaxDataBytes, whose length would not fit.
std::optional<Bytes> pixelArrayFor(const Bytes& Data);

// The packed picture (24-bit, width x rows) and its facts; nothing when the data cannot be packed.
struct Packed {
    QImage picture;
    Info info;
};
std::optional<Packed> pBmpDataBuild(const Bytes& Data);

// Reads the data back from a pixel array, or from a picture. Nothing when the markers are not
// there or the length runs past the pixels; Info tells whether the check value matched.
std::optional<Bytes> unpackPixelArray(const Bytes& Pixels, Info* info = nullptr);
std::optional<Bytes> unpackPicture(const QImage& Picture, Info* info = nullptr);

// The info text, CR LF between lines, under Title ("Bitmap Create").
QString pInfoText(const QString& Title, const Info& info);

// Six upper-case hexadecimal digits for 0..FFFFFF; an empty text for larger values.
QString pHex6(std::uint32_t Value);

} // namespace modBmpDataStore
