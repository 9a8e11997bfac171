// The shapes the menu pictures are drawn from, and their colours.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace MenuIcons {

enum class Shape {
    Plain,
    Cross,
    Window,
    Folder,
    Disk,
    DiskPen,
    Page,
    PageCross,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Scissors,
    Pages,
    Clipboard,
    Magnifier,
    ArrowLeft,
    ArrowRight,
    Screen,
    Gear,
    House,
    Plug,
    Stop,
    Bars,
    Lines,
    UndoArrow,
    Note,
    Crowd,
    Palette,
    Speaker,
    SpeakerWave,
    Rain,
    LinesPlus,
    Rainbow,
    Cheese,
    Info,
    Question,
    Tree,
    Eject,
    Cassette,
    Robot,
    Heart,
    PageSearch,
    Duck,
    PaletteGear,
};

struct Look {
    Shape shape;
    QRgb color;
    int count = 0; // lines or marks, where a shape has a number of them
};

inline constexpr QRgb kRed = 0xd03030, kBlue = 0x3060c0, kGreen = 0x30a040, kYellow = 0xe0b030;
inline constexpr QRgb kGrey = 0x707070, kDark = 0x303030, kPurple = 0x8040b0, kOrange = 0xe07020;

// Draws a picture's shape in its colour into the area (the picture less half a pixel all round).
void paintShape(QPainter& painter, const QRectF& area, const Look& look);

} // namespace MenuIcons
