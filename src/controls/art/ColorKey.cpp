// Key-colour transparency for the artwork sheets.
#include "controls/art/ColorKey.h"

QImage withColorKey(const QImage& picture, QRgb key)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == keyRgb)
                row[x] = 0;
        }
    }
    return out;
}

// Row by row, each run of pixels that are not the key becomes one rectangle of the region.
QRegion opaqueRegion(const QImage& picture, QRgb key)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb keyRgb = key & 0xFFFFFF;
    QRegion region;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int x = 0;
        while (x < rgb.width()) {
            while (x < rgb.width() && (row[x] & 0xFFFFFF) == keyRgb)
                ++x;
            const int start = x;
            while (x < rgb.width() && (row[x] & 0xFFFFFF) != keyRgb)
                ++x;
            if (x > start)
                region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}
