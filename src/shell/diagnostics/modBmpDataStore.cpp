// Packing and unpacking of the bitmap data store. The check value is the byte sum kept in 32
// bits; a sum past 32 bits wraps rather than overflow.
#include "shell/diagnostics/modBmpDataStore.h"

#include <array>
#include <cmath>
#include <cstring>

namespace modBmpDataStore {

namespace {

// Five marker words that open every packed picture.
constexpr std::array<std::uint8_t, 15> kMarkers = {0xFF, 0xFE, 0xFD, 0x00, 0x01, 0x02, 0xFC, 0xFB,
                                                   0xFA, 0x03, 0x04, 0x05, 0xF9, 0xF8, 0xF7};
// 15 marker bytes followed by a 3-byte data length.
constexpr std::size_t kHeaderBytes = 18; // markers and the three length bytes
// The byte sum is stored after the data as 4 bytes, most significant first.
constexpr std::size_t kCheckBytes = 4;
constexpr int kBytesPerPixel = 3;

// Unsigned arithmetic, so the sum wraps modulo 2^32.
std::uint32_t byteSum(const std::uint8_t* data, std::size_t count)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += data[i];
    return sum;
}

// Reads count bytes most significant first. The caller must keep position + count inside bytes,
// and count at most 4.
std::uint32_t readBigEndian(const Bytes& bytes, std::size_t position, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value << 8 | bytes[position + i];
    return value;
}

QString statusText(CheckStatus status)
{
    switch (status) {
    case CheckStatus::Ok: return QStringLiteral(" OK");
    case CheckStatus::Error: return QStringLiteral(" ERROR");
    // NotChecked falls through to " NA".
    default: return QStringLiteral(" NA");
    }
}

// A number as the info text writes it: a leading blank where a minus sign would stand.
QString signedNumber(long long value)
{
    // 5 becomes " 5" and -5 becomes "-5", so the numbers line up in a column.
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

} // namespace

// The header (18 bytes) and check (4 bytes) add 22 bytes; dividing by 3 bytes per pixel and adding
// 1 gives enough pixels. Width is the multiple of 4 above the square root, so each row is 12·k
// bytes and needs no bitmap padding. Example with 100 bytes: cells 122/3+1 = 41, root 6, width
// (6+4)&~3 = 8, rows 41/8+1 = 6. That gives 48 pixels, or 144 bytes, which holds 122.
Geometry geometryFor(std::size_t dataBytes)
{
    const std::size_t cells = (dataBytes + 22) / 3 + 1;
    const auto root = static_cast<int>(std::lround(std::sqrt(double(cells))));
    const int width = (root + 4) & ~3;
    return {width, int(cells / std::size_t(width)) + 1};
}

void pWrite3(Bytes& Buffer, std::size_t& Position, std::uint32_t Value)
{
    Buffer[Position] = std::uint8_t(Value >> 16);
    Buffer[Position + 1] = std::uint8_t(Value >> 8);
    Buffer[Position + 2] = std::uint8_t(Value);
    Position += 3;
}

// Layout: markers, length, data, sum, and then filler. For 100 data bytes in 144: bytes 0–14 are
// markers, 15–17 the length, 18–117 the data, 118–121 the sum, and 122–143 are 255.
std::optional<Bytes> pixelArrayFor(const Bytes& Data)
{
    // The length field is three bytes, so larger data cannot be described.
    if (Data.empty() || Data.size() > kMaxDataBytes)
        return std::nullopt;
    const Geometry geometry = geometryFor(Data.size());
    // Unused bytes start as 255, so leftover pixels are white.
    Bytes pixels(std::size_t(geometry.width) * std::size_t(geometry.rows) * kBytesPerPixel, 255);
    std::copy(kMarkers.begin(), kMarkers.end(), pixels.begin());
    std::size_t position = kMarkers.size();
    pWrite3(pixels, position, std::uint32_t(Data.size()));
    std::copy(Data.begin(), Data.end(), pixels.begin() + std::ptrdiff_t(position));
    position += Data.size();
    const std::uint32_t sum = byteSum(Data.data(), Data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        pixels[position++] = std::uint8_t(sum >> shift);
    return pixels;
}

std::optional<Packed> pBmpDataBuild(const Bytes& Data)
{
    const std::optional<Bytes> pixels = pixelArrayFor(Data);
    if (!pixels)
        return std::nullopt;
    // Uses the same geometry as pixelArrayFor, so the array holds exactly width × rows × 3 bytes
    // for the copy below.
    const Geometry geometry = geometryFor(Data.size());
    // BGR888 keeps each pixel's bytes in the array's order: blue, green, red.
    QImage picture(geometry.width, geometry.rows, QImage::Format_BGR888);
    const std::size_t rowBytes = std::size_t(geometry.width) * kBytesPerPixel;
    for (int row = 0; row < geometry.rows; ++row) {
        // The array runs from the bottom row up.
        std::memcpy(picture.scanLine(geometry.rows - 1 - row), pixels->data() + row * rowBytes,
                    rowBytes);
    }
    Info info;
    info.width = geometry.width;
    info.height = geometry.rows;
    info.widthBytes = int(rowBytes);
    info.dataBytes = int(Data.size());
    // Both sums come from the data just packed. The check statuses stay NotChecked, so the info
    // text shows NA for them.
    info.crcCalculated = info.crcEmbedded = byteSum(Data.data(), Data.size());
    return Packed{picture, info};
}

// A wrong sum does not stop the unpacking. The data is still returned, and only Info records the
// mismatch. Missing markers, a zero length, or a length that runs past the array give nothing.
std::optional<Bytes> unpackPixelArray(const Bytes& Pixels, Info* info)
{
    if (Pixels.size() < kHeaderBytes + kCheckBytes
        || !std::equal(kMarkers.begin(), kMarkers.end(), Pixels.begin()))
        return std::nullopt;
    const std::size_t count = readBigEndian(Pixels, kMarkers.size(), 3);
    // Example: a 144-byte array with length 100 needs 18 + 100 + 4 = 122 bytes, so it passes.
    if (count == 0 || kHeaderBytes + count + kCheckBytes > Pixels.size())
        return std::nullopt;
    const std::uint32_t calculated = byteSum(Pixels.data() + kHeaderBytes, count);
    const std::uint32_t embedded = readBigEndian(Pixels, kHeaderBytes + count, kCheckBytes);
    if (info != nullptr) {
        info->dataBytes = int(count);
        // HeaderCheck is only set once the markers and the length have both passed.
        info->headerCheck = CheckStatus::Ok;
        info->crcCheck = calculated == embedded ? CheckStatus::Ok : CheckStatus::Error;
        info->crcCalculated = calculated;
        info->crcEmbedded = embedded;
    }
    return Bytes(Pixels.begin() + kHeaderBytes, Pixels.begin() + std::ptrdiff_t(kHeaderBytes + count));
}

// Converts any loaded format to BGR888 and reads scan lines bottom up, mirroring pBmpDataBuild.
// The data comes back only if every pixel byte survived unchanged, since even one changed marker
// byte fails the header.
std::optional<Bytes> unpackPicture(const QImage& Picture, Info* info)
{
    if (Picture.isNull())
        return std::nullopt;
    const QImage picture = Picture.convertToFormat(QImage::Format_BGR888);
    const std::size_t rowBytes = std::size_t(picture.width()) * kBytesPerPixel;
    Bytes pixels(rowBytes * std::size_t(picture.height()));
    for (int row = 0; row < picture.height(); ++row) {
        std::memcpy(pixels.data() + row * rowBytes, picture.constScanLine(picture.height() - 1 - row),
                    rowBytes);
    }
    std::optional<Bytes> data = unpackPixelArray(pixels, info);
    // The size fields are filled only when data was found.
    if (data && info != nullptr) {
        info->width = picture.width();
        info->height = picture.height();
        info->widthBytes = int(rowBytes);
    }
    return data;
}

QString pInfoText(const QString& Title, const Info& info)
{
    const QStringList lines = {
        Title,
        QStringLiteral(" Width:      ") + signedNumber(info.width),
        QStringLiteral(" Height:     ") + signedNumber(info.height),
        QStringLiteral(" BitsPixel:  ") + signedNumber(info.bitsPixel),
        QStringLiteral(" WidthBytes: ") + signedNumber(info.widthBytes),
        QStringLiteral(" DataBytes:  ") + signedNumber(info.dataBytes),
        QStringLiteral(" HeaderCheck:") + statusText(info.headerCheck),
        QStringLiteral(" CRCCheck:   ") + statusText(info.crcCheck),
        QStringLiteral(" CRC(embed.): $") + pHex6(info.crcEmbedded),
        QStringLiteral(" CRC(calc.):  $") + pHex6(info.crcCalculated),
    };
    return lines.join(QStringLiteral("\r\n"));
}

// Example: 255 gives "0000FF". The sum is 32 bits, so any sum above FFFFFF shows as an empty CRC
// field.
QString pHex6(std::uint32_t Value)
{
    if (Value > 0xFFFFFF)
        return QString();
    return QStringLiteral("%1").arg(Value, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace modBmpDataStore
