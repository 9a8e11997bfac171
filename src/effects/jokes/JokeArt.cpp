// The banner and item pictures. Everything is shapes and gradients; no text is drawn, so the
// pictures read the same in every font.
#include "effects/jokes/JokeArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace JokeArt {

namespace {

// Draws a four-pointed star. Each quarter is a quadratic curve from one tip to the next, with the
// centre as its control point, so the sides bow inward. The size is the distance from the centre
// to each tip.
void sparkle(QPainter& p, QPointF at, double size)
{
    QPainterPath star;
    star.moveTo(at.x(), at.y() - size);
    star.quadTo(at, QPointF(at.x() + size, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() + size));
    star.quadTo(at, QPointF(at.x() - size, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() - size));
    // The alpha of 230 lets the background show faintly through the white.
    p.fillPath(star, QColor(255, 255, 255, 230));
}

// Draws a head that fills the given rectangle. An antenna rises 8 pixels above its top and ends in
// a red knob. The two eyes sit at 30% and 70% of the width and 40% of the height, with a mouth arc
// below them.
void robot(QPainter& p, QRectF head)
{
    p.setPen(QPen(QColor(40, 40, 90), 2));
    p.setBrush(QColor(225, 230, 245));
    p.drawRoundedRect(head, 10, 10);
    p.drawLine(QPointF(head.center().x(), head.top()), QPointF(head.center().x(), head.top() - 8));
    p.setBrush(QColor(255, 90, 90));
    p.drawEllipse(QPointF(head.center().x(), head.top() - 10), 4, 4);
    p.setBrush(QColor(60, 200, 255));
    p.drawEllipse(QPointF(head.left() + head.width() * 0.3, head.top() + head.height() * 0.4), 6, 6);
    p.drawEllipse(QPointF(head.left() + head.width() * 0.7, head.top() + head.height() * 0.4), 6, 6);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The span
    // from 200 to 340 degrees is therefore the lower part of the ellipse, which draws a smile.
    p.drawArc(QRectF(head.left() + head.width() * 0.3, head.top() + head.height() * 0.5,
                     head.width() * 0.4, head.height() * 0.3),
              200 * 16, 140 * 16);
}

// Draws the heart as two mirrored halves, each made of two cubic curves. The path starts at the
// point at 85% of the height, rises to a lobe top at 15%, and dips to 32% in the middle. A pale
// ellipse on the left lobe is the highlight.
void heart(QPainter& p, QRectF cell)
{
    const double x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    QPainterPath path;
    path.moveTo(x + w / 2, y + h * 0.85);
    path.cubicTo(x + w * 0.05, y + h * 0.55, x + w * 0.05, y + h * 0.15, x + w * 0.3, y + h * 0.15);
    path.cubicTo(x + w * 0.42, y + h * 0.15, x + w / 2, y + h * 0.25, x + w / 2, y + h * 0.32);
    path.cubicTo(x + w / 2, y + h * 0.25, x + w * 0.58, y + h * 0.15, x + w * 0.7, y + h * 0.15);
    path.cubicTo(x + w * 0.95, y + h * 0.15, x + w * 0.95, y + h * 0.55, x + w / 2, y + h * 0.85);
    p.setPen(QPen(QColor(120, 0, 20), 2));
    p.setBrush(QColor(230, 30, 60));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 170));
    p.drawEllipse(QPointF(x + w * 0.3, y + h * 0.32), w * 0.07, h * 0.06);
}

// Draws the bottle in painting order, so overlaps matter. The neck spans 12% to 37% of the height,
// and the body, starting at 30%, covers its lower end. The cork, drawn after both, covers the
// neck's top. The pen-less highlight comes last.
void potion(QPainter& p, QRectF cell)
{
    const double x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    p.setPen(QPen(QColor(30, 60, 40), 2));
    p.setBrush(QColor(200, 230, 255));
    p.drawRect(QRectF(x + w * 0.4, y + h * 0.12, w * 0.2, h * 0.25));
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QRectF(x + w * 0.18, y + h * 0.3, w * 0.64, h * 0.6));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(x + w * 0.36, y + h * 0.05, w * 0.28, h * 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 255, 210));
    p.drawEllipse(QPointF(x + w * 0.38, y + h * 0.5), w * 0.06, h * 0.08);
}

// Builds the outline from the top point at 8% of the height. Straight edges run to the corners at
// 15% and 85% of the width, then straight down to half height. Two curves then meet at the tip at
// 93%. A pale cross is stroked over the fill.
void shield(QPainter& p, QRectF cell)
{
    const double x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    QPainterPath path;
    path.moveTo(x + w / 2, y + h * 0.08);
    path.lineTo(x + w * 0.85, y + h * 0.2);
    path.lineTo(x + w * 0.85, y + h * 0.5);
    path.cubicTo(x + w * 0.85, y + h * 0.72, x + w * 0.65, y + h * 0.85, x + w / 2, y + h * 0.93);
    path.cubicTo(x + w * 0.35, y + h * 0.85, x + w * 0.15, y + h * 0.72, x + w * 0.15, y + h * 0.5);
    path.lineTo(x + w * 0.15, y + h * 0.2);
    path.closeSubpath();
    p.setPen(QPen(QColor(10, 40, 90), 2));
    p.setBrush(QColor(0, 100, 195));
    p.drawPath(path);
    p.setPen(QPen(QColor(200, 225, 255), 3));
    p.drawLine(QPointF(x + w / 2, y + h * 0.25), QPointF(x + w / 2, y + h * 0.75));
    p.drawLine(QPointF(x + w * 0.3, y + h * 0.45), QPointF(x + w * 0.7, y + h * 0.45));
}

} // namespace

// RGB32 has no alpha, so the gradient has to cover the whole image. It runs diagonally from blue
// at the top left, through violet at 60%, to pink at the bottom right.
QImage assistantBanner()
{
    QImage banner(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
    QPainter p(&banner);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, kBannerWidth, kBannerHeight);
    sky.setColorAt(0, QColor(40, 70, 200));
    sky.setColorAt(0.6, QColor(120, 60, 200));
    sky.setColorAt(1, QColor(220, 80, 170));
    p.fillRect(banner.rect(), sky);
    robot(p, QRectF(30, 22, 56, 48));
    const QPointF stars[] = {{130, 24}, {170, 58}, {215, 30}, {262, 62}, {300, 22}, {330, 50}};
    // The star sizes cycle 6, 8, 10, 12 and then back to 6, because only a size above 10 resets.
    // The six stars therefore get sizes 6, 8, 10, 12, 6 and 8.
    double size = 6;
    for (QPointF at : stars) {
        sparkle(p, at, size);
        size = size > 10 ? 6 : size + 2;
    }
    return banner;
}

QImage healthItems()
{
    // A new QImage holds undefined pixels, so the strip is filled transparent before the shapes go
    // into the cells at x 0, 48 and 96.
    QImage items(3 * kItemSize, kItemSize, QImage::Format_ARGB32);
    items.fill(Qt::transparent);
    QPainter p(&items);
    p.setRenderHint(QPainter::Antialiasing);
    heart(p, QRectF(0, 0, kItemSize, kItemSize));
    potion(p, QRectF(kItemSize, 0, kItemSize, kItemSize));
    shield(p, QRectF(2 * kItemSize, 0, kItemSize, kItemSize));
    return items;
}

} // namespace JokeArt
