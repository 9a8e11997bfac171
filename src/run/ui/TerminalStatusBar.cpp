// Drawing of the terminal's status line, and the terminal font.
#include "run/ui/TerminalStatusBar.h"

#include "platform/QtColor.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

TerminalStatusBar::TerminalStatusBar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TerminalStatusBar::pStatusBarDraw(const TerminalCore::StatusLine& line)
{
    m_line = line;
    update();
}

QString TerminalStatusBar::text() const
{
    QStringList texts;
    for (const TerminalCore::StatusText& item : m_line.texts)
        texts << item.text;
    return texts.join(QLatin1Char(' '));
}

void TerminalStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(15, 15, 15));
    painter.fillRect(m_line.area, toQColor(m_line.background));
    for (const TerminalCore::StatusText& item : m_line.texts) {
        QFont font(item.fontFace);
        font.setPixelSize(12);
        font.setBold(item.bold);
        painter.setFont(font);
        painter.setPen(toQColor(item.colour));
        const QFontMetrics metrics(font);
        painter.drawText(item.x, metrics.ascent(), item.text);
    }
}

QFont terminalFont(int fontHeight)
{
    QFont font(QString::fromLatin1(clsTermText::kFontFace));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(std::max(1, fontHeight));
    return font;
}

clsTermText::CharSize terminalCharSize(int fontHeight)
{
    const QFontMetrics metrics(terminalFont(fontHeight));
    return {metrics.horizontalAdvance(QLatin1Char('0')), metrics.height()};
}
