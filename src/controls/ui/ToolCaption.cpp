// Drawing of the plain caption strip.
#include "controls/ui/ToolCaption.h"

#include <QPainter>
#include <QWidget>

void drawToolCaption(QPainter& p, const QWidget& window, const QString& caption)
{
    const int width = window.width();
    p.fillRect(window.rect(), QColor(0xE8, 0xE8, 0xE4));
    // The dark band stops one row short of ToolCaptionHeight, so its bottom row keeps the light
    // background as a line.
    p.fillRect(QRect(0, 0, width, ToolCaptionHeight - 1), QColor(0x34, 0x4C, 0x74));
    p.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    // The text box starts 6 pixels in and ends 24 pixels short of the right edge.
    p.drawText(QRect(6, 0, width - 30, ToolCaptionHeight - 1), Qt::AlignVCenter | Qt::AlignLeft,
               caption);
}
