// The menu pictures: each index names a shape and its colour, painted flat at the picture's size.
#include "shell/menus/MenuIcons.h"

#include "shell/menus/MenuIconShapes.h"

#include <QPainter>

namespace MenuIcons {

namespace {

// The pictures the menus use, by index; the others of the set are plain coloured tiles.
Look lookOf(int index)
{
    // Several indices may share one look: 14 and 15 both draw pages, and 16, 17 and 37 draw the
    // clipboard. The count field is set only for the line shapes.
    switch (index) {
    case 0: return {Shape::Cross, kRed};
    case 1: return {Shape::Window, kBlue};
    case 3: return {Shape::Folder, kYellow};
    case 4: return {Shape::Disk, kBlue};
    case 5: return {Shape::DiskPen, kBlue};
    case 9: return {Shape::Page, kGrey};
    case 10: return {Shape::ZoomIn, kBlue};
    case 11: return {Shape::ZoomOut, kBlue};
    case 12: return {Shape::ZoomReset, kBlue};
    case 13: return {Shape::Scissors, kDark};
    case 14:
    case 15: return {Shape::Pages, kBlue};
    case 16:
    case 17:
    case 37: return {Shape::Clipboard, kOrange};
    case 19: return {Shape::Magnifier, kDark};
    case 20: return {Shape::ArrowLeft, kGreen};
    case 21: return {Shape::Screen, kGreen};
    case 24: return {Shape::ArrowRight, kGreen};
    case 25: return {Shape::Gear, kGrey};
    case 33: return {Shape::House, kRed};
    case 34: return {Shape::Plug, kGrey};
    case 35: return {Shape::Stop, kRed};
    case 38: return {Shape::Screen, kGrey};
    case 41: return {Shape::Bars, kGreen};
    case 50: return {Shape::PageCross, kRed};
    case 56: return {Shape::Lines, kBlue, 4};
    case 59: return {Shape::UndoArrow, kBlue};
    case 61: return {Shape::Note, kPurple};
    case 62: return {Shape::Crowd, kOrange};
    case 64: return {Shape::Palette, kYellow};
    case 66: return {Shape::Speaker, kDark};
    case 67: return {Shape::SpeakerWave, kDark};
    case 68: return {Shape::Rain, kGreen};
    case 69: return {Shape::LinesPlus, kBlue, 1};
    case 70: return {Shape::LinesPlus, kBlue, 2};
    case 71: return {Shape::LinesPlus, kBlue, 3};
    case 72: return {Shape::Rainbow, kRed};
    case 73: return {Shape::Cheese, kYellow};
    case 74: return {Shape::Info, kBlue};
    case 75: return {Shape::Question, kBlue};
    case 76: return {Shape::Tree, kYellow};
    case 77: return {Shape::Eject, kBlue};
    case 78: return {Shape::Cassette, kDark};
    case 79: return {Shape::Robot, kGrey};
    case 80: return {Shape::Heart, kRed};
    case 81: return {Shape::PageSearch, kGrey};
    case 82: return {Shape::Duck, kYellow};
    case 83: return {Shape::PaletteGear, kYellow};
    // Any index without its own case becomes a plain tile whose hue steps by 37 degrees. For
    // example, index 6 gets hue 222 and index 40 gets hue 40.
    default: return {Shape::Plain, QColor::fromHsv(index * 37 % 360, 140, 200).rgb()};
    }
}

} // namespace

// 41 pictures are 13 x 13; the rest are larger, a few a little smaller.
QSize size(int index)
{
    // An index outside the set gives an empty size, which picture turns into a null image.
    if (index < 0 || index >= kCount)
        return {};
    if (index < 41)
        return {13, 13};
    if (index == 41 || index == 56)
        return {11, 12};
    if (index == 79 || index == 82)
        return {18, 20};
    return {16, 16};
}

QImage picture(int index)
{
    const QSize pixels = size(index);
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not set, so it is cleared to transparent before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset and the width less one put 1 px outlines on pixel centres. A 13 x 13
    // picture paints into 0.5 to 12.5 on each axis.
    paintShape(painter, QRectF(0.5, 0.5, pixels.width() - 1.0, pixels.height() - 1.0),
               lookOf(index));
    return image;
}

} // namespace MenuIcons
