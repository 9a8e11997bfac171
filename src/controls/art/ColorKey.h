// Pictures with a key colour: the pixels of that colour are where the picture is transparent.
// The control sheets name their key colour; the effects' artwork is painted on black.
#pragma once

#include <QImage>
#include <QRegion>

// The picture with every pixel of exactly `key` made fully transparent.
QImage withColorKey(const QImage& picture, QRgb key = qRgb(0, 0, 0));
// The region of the pixels that are not `key`: the shape of a window showing the picture.
QRegion opaqueRegion(const QImage& picture, QRgb key = qRgb(0, 0, 0));
