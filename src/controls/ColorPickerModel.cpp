// The colour picker's colour state and where each new colour comes from.
#include "controls/ColorPickerModel.h"

#include "common/modColorConversions.h"

#include <QColor>

namespace {
// Hues in degrees for block columns 1 to 7; column 0 holds the greys, so there is one entry fewer
// than there are columns.
constexpr int BlockHues[ColorPickerBlocks::Columns - 1] = {0, 30, 60, 120, 180, 240, 300};
constexpr float BlockSat = 0.9f;
} // namespace

QRect ColorPickerBlocks::blockRect(int column, int row)
{
    return QRect(column * Pitch.width() + 1, row * Pitch.height() + 1, Pitch.width() - 1,
                 Pitch.height() - 1);
}

Color ColorPickerBlocks::blockColor(int column, int row)
{
    if (column == 0) {
        // Greys fall evenly from 255 in row 0 to 0 in the last row. Row 3 gives 255 - 765 / 6 =
        // 128. The 0 is swapped for BlackBlock because a pure black pixel is read as a grid line.
        const int grey = 255 - (255 * row) / (Rows - 1);
        return grey == 0 ? Color(BlackBlock) : Color::fromRgb(grey, grey, grey);
    }
    // Lightness runs from 0.85 in the top row down to 0.15 in the bottom row.
    const float lightness = 0.85f - 0.7f * float(row) / float(Rows - 1);
    QColor c = QColor::fromHslF(BlockHues[column - 1] / 360.0f, BlockSat, lightness);
    return Color::fromRgb(c.red(), c.green(), c.blue());
}

void ColorPickerModel::pShow(int color, ColorPickerOwner* owner)
{
    m_open = true;
    m_owner = owner;
    m_returnToOwner = color >= 0;
    // takeColor does not call answer, so opening the picker never sends the starting colour back
    // to the owner.
    takeColor(color >= 0 ? Color(std::uint32_t(color)) : Color(0xFFFFFF));
}

bool ColorPickerModel::pClose()
{
    const bool wasOpen = m_open;
    m_open = false;
    m_owner = nullptr;
    return wasOpen;
}

void ColorPickerModel::takeColor(Color color)
{
    m_color = color;
    m_code = QLatin1Char('#') + modColorConversions::pColorToHex(color);
    modColorConversions::pColorToHSV(color, m_hsl[0], m_hsl[1], m_hsl[2], false);
}

void ColorPickerModel::answer()
{
    if (m_returnToOwner && m_owner)
        m_owner->pSetColor(m_code);
}

void ColorPickerModel::setColor(Color color)
{
    takeColor(color);
    answer();
}

void ColorPickerModel::pickBlock(Color pixel)
{
    Color picked = pixel;
    // A press on a grid line gives 0 or GridGrey, and that repeats the last block picked. The
    // BlackBlock pixel is turned into true black.
    if (pixel.value() == 0 || pixel.value() == ColorPickerBlocks::GridGrey)
        picked = m_lastBlock;
    else if (pixel.value() == ColorPickerBlocks::BlackBlock)
        picked = Color(0);
    // The resolved colour is kept, so a later press on a grid line repeats it, black included.
    m_lastBlock = picked;
    setColor(picked);
}

bool ColorPickerModel::typeCode(const QString& text)
{
    const auto color = modColorConversions::pHexToColor(text);
    // An unreadable code leaves the colour, its code and the values as they were, and nothing is
    // answered.
    if (!color)
        return false;
    setColor(*color);
    return true;
}

void ColorPickerModel::barChanged(int bar, int value)
{
    // Bar numbers outside 0..2 are ignored.
    if (bar < HueBar || bar > LumBar)
        return;
    m_hsl[size_t(bar)] = value;
    // The colour is rebuilt from all three stored values. The values are not derived again from
    // the new colour, so the moved bar keeps exactly the value it reported.
    modColorConversions::pHSVToColor(m_hsl[0], m_hsl[1], m_hsl[2], m_color);
    m_code = QLatin1Char('#') + modColorConversions::pColorToHex(m_color);
    answer();
}

QString ColorPickerModel::hslText(int bar) const
{
    // Zero-padded to three digits: 7 becomes "007".
    return QStringLiteral("%1").arg(m_hsl[size_t(bar)], 3, 10, QLatin1Char('0'));
}
