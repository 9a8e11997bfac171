// Drawing of the terminal's status line, and the terminal font.
#include "run/ui/TerminalStatusBar.h"

#include "common/QtTextMeasure.h"
#include "platform/QtColor.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

TerminalStatusBar::TerminalStatusBar(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle first, so Qt does not need to erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TerminalStatusBar::pStatusBarDraw(const TerminalCore::StatusLine& line)
{
    // The line is copied; update only schedules a repaint, so several calls before the next paint
    // draw once.
    m_line = line;
    update();
}

QString TerminalStatusBar::text() const
{
    QStringList texts;
    for (const TerminalCore::StatusText& item : m_line.texts)
        texts << item.text;
    // With no texts, this returns an empty string.
    return texts.join(QLatin1Char(' '));
}

namespace {

// This is the least space between the end of one text and the start of the next.
constexpr int kTextGap = 6;

// The font the window's measure fitted the line with, so the texts end where it said.
QFont statusFont(const TerminalCore::StatusText& item)
{
    return measuredFont(item.fontFace, TerminalCore::kStatusFontHeight, item.bold);
}

} // namespace

std::vector<int> TerminalStatusBar::textPositions() const
{
    std::vector<int> positions;
    int end = 0;
    for (const TerminalCore::StatusText& item : m_line.texts) {
        // The first text always sits at its own x; a later one is pushed right when needed.
        // Example: a text ending at 80, then one at x 70, gives max(70, 86) = 86.
        const int x = positions.empty() ? item.x : std::max(item.x, end + kTextGap);
        positions.push_back(x);
        // Ends are measured in the same font as paintEvent draws in, so the positions match the
        // drawn widths.
        end = x + QFontMetrics(statusFont(item)).horizontalAdvance(item.text);
    }
    return positions;
}

void TerminalStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole widget is darkened first, then only the line's area gets its background colour.
    painter.fillRect(rect(), QColor(15, 15, 15));
    painter.fillRect(m_line.area, toQColor(m_line.background));
    const std::vector<int> positions = textPositions();
    for (std::size_t i = 0; i < m_line.texts.size(); ++i) {
        const TerminalCore::StatusText& item = m_line.texts[i];
        const QFont font = statusFont(item);
        painter.setFont(font);
        if (item.backed) {
            const int width = QFontMetrics(font).horizontalAdvance(item.text);
            // The dark box reaches 3 px beyond the text on each side and stays 1 px inside the
            // area at the top and bottom.
            painter.fillRect(QRect(positions[i] - 3, m_line.area.top() + 1, width + 6,
                                   m_line.area.height() - 2),
                             QColor(15, 15, 15));
        }
        painter.setPen(toQColor(item.colour));
        // The baseline is the font's ascent, so each text's top is at the widget's y 0.
        painter.drawText(positions[i], QFontMetrics(font).ascent(), item.text);
    }
}

QFont terminalFont(int fontHeight)
{
    QFont font(QString::fromLatin1(clsTermText::kFontFace));
    font.setStyleHint(QFont::Monospace);
    // A height of 0 or less is raised to 1 pixel.
    font.setPixelSize(std::max(1, fontHeight));
    return font;
}

clsTermText::CharSize terminalCharSize(int fontHeight)
{
    // The advance as the painter lays the text out, fractions of a pixel included.
    const QFont font = terminalFont(fontHeight);
    // The width is fractional, from QFontMetricsF; the height is whole pixels, from QFontMetrics.
    return {QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')), QFontMetrics(font).height()};
}
