// Key-colour transparency for the artwork sheets.
#include "effects/art/ColorKey.h"

#include <QBitmap>

QImage withColorKey(const QImage& picture, QRgb key)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so a pixel matches the key whatever its alpha.
    const QRgb keyRgb = key & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // A matching pixel becomes 0, which is transparent black.
            if ((row[x] & 0xFFFFFF) == keyRgb)
                row[x] = 0;
        }
    }
    return out;
}

QRegion opaqueRegion(const QImage& picture, QRgb key)
{
    // RGB32 pixels carry alpha 0xFF, so the key gets it too in order to compare equal.
    // MaskOutColor leaves key pixels out of the mask, and the region covers the rest.
    const QImage mask = picture.convertToFormat(QImage::Format_RGB32)
                            .createMaskFromColor(key | 0xFF000000, Qt::MaskOutColor);
    return QRegion(QBitmap::fromImage(mask));
}
