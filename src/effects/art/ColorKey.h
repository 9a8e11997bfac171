// Pictures with a key colour: the effects' artwork is painted on black, and black is where the
// picture is transparent, as the sheets of the windows that show them say.
#pragma once

#include <QImage>
#include <QRegion>

// The picture with every pixel of exactly `key` made fully transparent.
QImage withColorKey(const QImage& picture, QRgb key = qRgb(0, 0, 0));
// The region of the pixels that are not `key`: the shape of a window showing the picture.
QRegion opaqueRegion(const QImage& picture, QRgb key = qRgb(0, 0, 0));
