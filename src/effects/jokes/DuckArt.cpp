// A yellow rubber duck seen from the front, with an orange bill that opens in six steps. No
// pixel of the duck is pure black, which is the window's transparent colour.
#include "effects/jokes/DuckArt.h"

#include <QPainter>
#include <QPainterPath>

namespace DuckArt {

namespace {

const QColor kYellow(255, 214, 40);
const QColor kShade(232, 170, 20);
const QColor kOutline(150, 90, 10);
const QColor kBill(255, 130, 20);
const QColor kBillEdge(190, 80, 10);
const QColor kMouth(120, 20, 30);
const QColor kEye(24, 24, 48);

void drawBill(QPainter& p, QRect cell, int frame)
{
    p.fillRect(cell, kYellow);
    const int open = 2 * frame; // the gap grows by two pixels a frame
    const int x = cell.x() + 3;
    const int w = kFrameWidth - 6;
    const int top = cell.y() + 2;
    p.setPen(QPen(kBillEdge, 1));
    if (open > 0) {
        p.setBrush(kMouth);
        p.drawRoundedRect(QRect(x + 6, top + 8, w - 12, open + 6), 4, 4);
    }
    p.setBrush(kBill);
    p.drawRoundedRect(QRect(x, top, w, 12), 6, 6);           // the upper bill
    p.drawRoundedRect(QRect(x + 4, top + 12 + open, w - 8, 8), 4, 4); // the lower bill
    p.setPen(QPen(kBillEdge, 2));
    p.drawPoint(x + w / 2 - 6, top + 4); // nostrils
    p.drawPoint(x + w / 2 + 6, top + 4);
}

} // namespace

QRect frameRect(int frame)
{
    const int column = frame < 4 ? 0 : 1;
    const int row = frame < 4 ? frame : frame - 4;
    return QRect(column * (kFrameWidth + 1), row * (kFrameHeight + 1), kFrameWidth,
                 kFrameHeight);
}

QImage billSheet()
{
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < 7; ++frame)
        drawBill(p, frameRect(frame), frame);
    return sheet;
}

QImage duck()
{
    QImage picture(kDuckWidth, kDuckHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    // Hard edges: a soft edge would blend into the black key and leave a dark fringe.
    p.setPen(QPen(kOutline, 2));
    p.setBrush(kYellow);
    p.drawEllipse(QPoint(124, 96), 16, 12);   // the tail
    p.drawEllipse(QPoint(71, 118), 66, 31);   // the body
    p.setPen(Qt::NoPen);
    p.setBrush(kShade);
    p.drawEllipse(QPoint(100, 120), 26, 14);  // a wing
    p.setPen(QPen(kOutline, 2));
    p.setBrush(kYellow);
    p.drawEllipse(QPoint(72, 58), 49, 49);    // the head
    p.setPen(Qt::NoPen);
    p.setBrush(kEye);
    p.drawEllipse(QPoint(54, 40), 7, 8);
    p.drawEllipse(QPoint(90, 40), 7, 8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(56, 37), 2, 2);
    p.drawEllipse(QPoint(92, 37), 2, 2);
    p.end();
    return duckWithBill(picture, billSheet(), 0);
}

QImage duckWithBill(const QImage& duckPicture, const QImage& sheet, int frame)
{
    QImage out = duckPicture;
    QPainter p(&out);
    p.drawImage(kBillAt, sheet, frameRect(frame));
    return out;
}

} // namespace DuckArt
