// The launcher's frame laid out: the title strip with its bezel corners and top tiles, the tiled
// edges and corners on the host, the places of the buttons, and the rounded window shape.
#pragma once

#include "controls/frame/FramePieces.h"

#include <QRegion>

struct LoaderFrame {
    int width = 0;
    int height = 0;
    BlitList strip; // in the strip's coordinates (the strip shows its top 28 rows)
    BlitList edges; // in the host's coordinates
    QPoint rowPos;
    QPoint stayOnTopPos;
    QPoint checkPos;
    QPoint menuPos;
    QRegion shape;
};

// Tiles along the top and bottom, and along each side.
int loaderTopTiles(int width);
int loaderSideTiles(int height);

LoaderFrame layOutLoader(int width, int height, int rowWidth, const art::ArtStyle& style);

// A rectangle width x height with corners rounded by `radius`, as a window's shape.
QRegion roundWindowRegion(int width, int height, int radius);
