// The health bar's drawing: background, the icons and troughs, the filled parts with their
// values, and the shine over the filled parts.
#include "effects/healthbar/HealthBarArt.h"

#include "controls/art/ColorKey.h"
#include "effects/healthbar/HealthBarModel.h"
#include "platform/QtColor.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace HealthBarArt {

namespace {

// The source rectangles of the two icons inside iconSheet's 38 × 21 picture.
const QRect kShieldIcon(0, 0, 18, 21);
const QRect kCrossIcon(19, 0, 19, 21);

void drawShield(QPainter& p)
{
    // The outline runs from the top point (9, 0) over the shoulders down to y 10, then curves to
    // the tip at (9, 20) and back up on the left side.
    QPainterPath path;
    path.moveTo(9, 0);
    path.lineTo(17, 3);
    path.lineTo(17, 10);
    path.cubicTo(17, 15, 13, 18, 9, 20);
    path.cubicTo(5, 18, 1, 15, 1, 10);
    path.lineTo(1, 3);
    path.closeSubpath();
    p.fillPath(path, Qt::white);
    // A darker band across keeps the shield readable as a shield at this size.
    p.fillRect(QRect(4, 7, 11, 2), QColor(0, 0, 0));
}

void drawCross(QPainter& p)
{
    // A 7-wide upright and a 17-wide crossbar, placed in the cell that starts at x 19.
    p.fillRect(QRect(19 + 6, 2, 7, 17), Qt::white);
    p.fillRect(QRect(19 + 1, 7, 17, 7), Qt::white);
}

void drawBar(QPainter& p, int x, int y, int w, int h, int s, Color color)
{
    const auto points = HealthBarModel::barPolygon(x, y, w, h, s);
    // Pen and brush share the colour, so the one-pixel outline blends into the fill.
    p.setPen(QPen(toQColor(color), 1));
    p.setBrush(toQColor(color));
    p.drawPolygon(points.data(), int(points.size()));
}

const QImage& keyedIcons()
{
    // The keyed copy is built on the first call and kept for every later pass; its black turns
    // transparent.
    static const QImage icons = withColorKey(iconSheet());
    return icons;
}

QFont captionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// The filled part, unless it blinks off in this pass, and the value beside the bar.
void drawFill(QPainter& p, const HealthBarModel::Bar& bar, const Color* color, int captionDy)
{
    // The fill starts at the trough's corner shifted by DX and DY, that is (-2, -2), and is 2
    // pixels narrower and lower. A full health fill of 250 × 25 at (54, 27) is drawn as 248 × 23
    // at (52, 25). A null colour skips only the fill; the value is still drawn.
    if (color)
        drawBar(p, bar.X + bar.DX, bar.Y + bar.DY, bar.FillW + bar.DX, bar.H + bar.DY,
                bar.Slant, *color);
    const QFontMetrics metrics(p.font());
    p.setPen(Qt::white);
    // The text starts 3 pixels right of the trough's top-right corner. Adding the ascent turns the
    // top offset into a baseline.
    p.drawText(bar.X + bar.W + 3, bar.Y + captionDy + metrics.ascent(), bar.Caption);
}

} // namespace

QImage iconSheet()
{
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    drawShield(p);
    drawCross(p);
    return sheet;
}

void paint(QPainter& p, const HealthBarModel& model)
{
    using Bar = HealthBarModel::Bar;
    const Bar& shield = model.bar(HealthBarModel::Shield);
    const Bar& health = model.bar(HealthBarModel::Health);
    // The background covers the whole picture first, so nothing from the previous pass remains.
    p.fillRect(0, 0, HealthBarModel::kWidth, HealthBarModel::kHeight,
               toQColor(HealthBarModel::kBackColor));
    // The icons sit left of their bars; the keyed copy lets the background show around them.
    p.drawImage(QPoint(shield.X - 30, shield.Y - 3), keyedIcons(), kShieldIcon);
    drawBar(p, shield.X, shield.Y, shield.W, shield.H, shield.Slant, HealthBarModel::kTroughColor);
    p.drawImage(QPoint(health.X - 31, health.Y - 1), keyedIcons(), kCrossIcon);
    drawBar(p, health.X, health.Y, health.W, health.H, health.Slant, HealthBarModel::kTroughColor);
    p.setFont(captionFont());
    // The fills are drawn after the troughs, so they cover them. The shield fill always shows; the
    // health fill is skipped on the blink's off passes.
    drawFill(p, shield, &shield.BarColor, 1);
    const Color healthColor = model.healthFillColor();
    drawFill(p, health, model.healthFillShown() ? &healthColor : nullptr, 2);
    // The shine is drawn last, over the fills. It sits ShinePos pixels from the fill's left edge
    // and is drawn only while shineWidth is above 0.
    for (int index : {HealthBarModel::Shield, HealthBarModel::Health}) {
        const Bar& bar = model.bar(index);
        const int width = model.shineWidth(index);
        if (width > 0)
            drawBar(p, bar.X + bar.DX + bar.ShinePos, bar.Y + bar.DY, width + bar.DX,
                    bar.H + bar.DY, bar.Slant, bar.GlowColor);
    }
}

} // namespace HealthBarArt
